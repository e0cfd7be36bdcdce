#pragma once

#include "game/progression/relics/relic_holder.h"

/// The run's relics that let shots inflict states, and the chance of each: `bulletStunedChance`, ...
class WeaponsStateDataManager : public RelicHolder {
public:
    static inline Ref<WeaponsStateDataManager> instance;

    WEAPON_STATE_RELICS(DECLARE_RELIC)

    void OnCreate() override { instance = this; }
    void SetData() override;
};
