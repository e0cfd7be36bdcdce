/*
 * Flies the small ship in two legs, driven by thisShipState on each step. ShipShow sends it at
 * constant speed to a waiting point; ShipSetSail then aims it at the planet chosen on
 * SpaceMainCanvas and schedules the change to the planet scene. Both legs steer by targetPos, so
 * the planet is looked up once, at departure.
 */
#include "game/ui_hub/departure/space_child_ship.h"

#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/ui_hub/station/space_main_canvas.h"

COMPONENT(SpaceChildShip, Component, FIELDS(thisShipState, planets, targetPos, speed, cruiseJet, boostJet),
          OPERATIONS(ShipShow, ShipSetSail));

namespace {

constexpr Vec3 waitingPoint{0, -1, 0};
constexpr float cruiseSpeed = 1.5f;
constexpr float topSpeed = 5;

}  // namespace

void SpaceChildShip::OnStep() {
    const Vec3 way = targetPos - Position();
    if (thisShipState == ShipState::Show && glm::length(way) > 0.1f) {
        node->Move(Normalized(way) * Time::step * cruiseSpeed);
    } else if (thisShipState == ShipState::SetSail) {
        // Turning a twentieth of the remaining angle per step while moving along the nose bends
        // the path into a curve.
        node->SetRotation(glm::slerp(node->Rotation(), RotationZ(AngleOf(way)), 0.05f));
        if (speed < topSpeed) speed += Time::step;
        if (glm::length(way) > 1) node->Move(node->Right() * Time::step * speed);
    }
}

void SpaceChildShip::ShipShow() {
    thisShipState = ShipState::Show;
    targetPos = waitingPoint;
    cruiseJet->SetActive(true);
}

void SpaceChildShip::ShipSetSail() {
    SetPlanet();
    thisShipState = ShipState::SetSail;
    boostJet->SetActive(true);
    AudioManager::instance->PlayClip("Audio/Ship/takeOff");
    After(3, &SpaceChildShip::CloseToPlanet);
}

void SpaceChildShip::SetPlanet() { targetPos = planets.at(SpaceMainCanvas::instance->planetIndex)->Position(); }

void SpaceChildShip::CloseToPlanet() { GameManager::instance->GoToPlanetScene(); }
