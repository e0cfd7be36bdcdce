/*
 * Registers and computes the state relics from one table, so both cover the same rows.
 */
#include "game/truck/data/weapons_state_data_manager.h"

COMPONENT(WeaponsStateDataManager, RelicHolder, ORDER(WeaponsStateDataManager::order),
          FIELDS(WEAPON_STATE_RELICS(RELIC_FIELDS)));

void WeaponsStateDataManager::SetData() { WEAPON_STATE_RELICS(COMPUTE_RELIC); }
