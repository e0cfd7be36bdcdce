#pragma once

#include "engine/scene/component.h"

/// Opens a run: flies down to the landing point and hands over to the truck. The player may skip the flight.
class PlanetLandingShip : public Component {
public:
    static inline Ref<PlanetLandingShip> instance;

    bool landingCompleted = false;
    Ref<Node> landingShipTargetPos;
    float landingSpeed = 0;
    bool speedDown = false;  ///< On the final approach.

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    /// Acts once.
    void LandingCompleted();
};

/// The fire of the landing. For a few seconds it burns the revealed tiles around it, and so works its way down.
class BurnGroundBullet : public Component {
public:
    void OnStart() override;
    void BurnArroundingTiles();
};
