/*
 * Holds the counts and effects of the rainbow table, which RelicManager reaches through
 * `instance`.
 */
#pragma once

#include "game/progression/relics/relic_holder.h"

/// The run's rainbow relics.
class RelicRainbowManager : public RelicHolder {
public:
    static inline Ref<RelicRainbowManager> instance;

    RAINBOW_RELICS(DECLARE_RELIC)

    void OnCreate() override { instance = this; }
    void SetData() override;
};
