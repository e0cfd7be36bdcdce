#pragma once

#include "engine/scene/component.h"

/// The small ship that leaves the station for the chosen planet. Its nose is its x axis.
class SpaceChildShip : public Component {
public:
    enum class ShipState { Idle, Show, SetSail };

    static inline Ref<SpaceChildShip> instance;

    ShipState thisShipState = ShipState::Idle;
    std::vector<Ref<Node>> planets;  ///< By level index.
    Vec3 targetPos;
    float speed = 0;
    Ref<Node> cruiseJet, boostJet;  ///< Lit when it is shown, and when it sets sail.

    void OnCreate() override { instance = this; }
    void OnStep() override;

    /// Flies out under the planets and waits.
    void ShipShow();
    /// The run begins three seconds later, wherever the ship is by then.
    void ShipSetSail();

private:
    void SetPlanet();
    void CloseToPlanet();
};
