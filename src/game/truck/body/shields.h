#pragma once

// What stands around the truck: its hit zone, and the displays of relics and ranges.

#include "engine/scene/component.h"

class LineRenderer;
class SpriteRenderer;

/// The dome that shots and meteors hit: a trigger circle as large as the truck's model.
class TrunkShield : public Component {
public:
    static inline Ref<TrunkShield> instance;

    float shieldSize = 3;
    Ref<SpriteRenderer> shieldSpriteRenderer;

    void OnCreate() override { instance = this; }

    void TruckShieldHitted(float damageValue = 1) { TruckShieldHitted(damageValue, Position()); }
    void TruckShieldHitted(float damageValue, Vec3 pos);
    void SetShield(float size);
    void HideShield();
    void ShowShield();
};

/// The ripple where the shield was hit.
class TruckHittedWaveEffect : public Component {
public:
    void OnStart() override;
};

/// A ring for each iron-shield relic.
class IronShieldDisplayer : public Component {
public:
    static inline Ref<IronShieldDisplayer> instance;

    Ref<SpriteRenderer> shieldPrefab;
    std::vector<Ref<SpriteRenderer>> shieldList;

    void OnCreate() override { instance = this; }
    void SpawnShields();
};

/// The fan of spikes that shows the spikes relic.
class TruckSpikesRoot : public Component {
public:
    static inline Ref<TruckSpikesRoot> instance;

    Ref<Node> spikePrefab;
    std::vector<Ref<Node>> spikesList;

    void OnCreate() override { instance = this; }
    void SpawnSpikes();
};

/// The half ring at the weapons' range, and another at the range that the run began with once the two differ.
class TruckRangeManager : public Component {
public:
    static inline Ref<TruckRangeManager> instance;

    Ref<LineRenderer> rangeLine, baseRangeLine;
    float baseRadius = 0;

    void OnCreate() override { instance = this; }
    void OnStart() override { After(0.1f, &TruckRangeManager::ShowRange); }
    void ShowRange();
    void HideRange();
};

/// The half ring in the ground within which the robot works faster; drawn only for a truck that has that buff.
class NearByTruckBuff : public Component {
public:
    Ref<LineRenderer> rangeLine;
    float rangeRadius = 0;

    void OnStart() override;
};
