/*
 * Registers the rainbow table's fields and recomputes the effects from their counts.
 */
#include "game/progression/relics/relic_rainbow_manager.h"

COMPONENT(RelicRainbowManager, RelicHolder, ORDER(RelicRainbowManager::order), FIELDS(RAINBOW_RELICS(RELIC_FIELDS)));

void RelicRainbowManager::SetData() { RAINBOW_RELICS(COMPUTE_RELIC); }
