#pragma once

#include "engine/scene/component.h"

/// Scatters the nuggets and crystals that world objects give.
class AdditionalMoneySpawnManager : public Component {
public:
    static inline Ref<AdditionalMoneySpawnManager> instance;

    void OnCreate() override { instance = this; }

    /// Gold or diamond at even odds.
    void SpawnMinerals(Vec3 pos, int count);
    void SpawnCrystal(Vec3 pos, int count);
};
