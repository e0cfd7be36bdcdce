/*
 * Plays the flight to the chosen planet and then loads the run. PlanetsManager reads the stored
 * level, shows that planet alone and moves the shared target node onto its landing point.
 * LandingShip steers at that node step by step until it arrives or the player skips, and the
 * camera trails the ship. The target therefore has to be placed before the ship's steps mean
 * anything.
 */
#include "game/core/landing/landing_scene.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/ui_round/tutorial/tips_data_manager.h"

COMPONENT(PlanetsManager, Component, FIELDS(planets, planetLandingPos, landingShipTargetPos, levelIndex));
COMPONENT(LandingShip, Component, FIELDS(landingShipTargetPos, landingSpeed, landingCompleted, speedDown),
          OPERATIONS(GoToPlanet));
COMPONENT(LandingSceneMainCam, Component, FIELDS(offset));

void PlanetsManager::OnCreate() { levelIndex = PlayerPrefsManager::StoredLevel(); }

void PlanetsManager::OnStart() {
    for (const auto& planet : planets) planet->SetActive(false);
    // Both lists are indexed by the same level, and at() throws if either has no entry for it.
    planets.at(levelIndex)->SetActive(true);
    landingShipTargetPos->SetPosition(planetLandingPos.at(levelIndex)->Position());
}

void LandingShip::OnStart() {
    if (const auto tips = TipsDataManager::instance) tips->ShowSkipAnimationInSpace();
}

void LandingShip::OnFrame() {
    if (Input::Down(Key::Space) || Input::Down(InputButton::Fire1)) GoToPlanet();
}

void LandingShip::OnStep() {
    if (landingCompleted) return;
    const Vec3 target = landingShipTargetPos->Position();
    const Vec3 direction = Normalized(target - Position());
    node->Move(direction * (Time::Delta() * landingSpeed));
    // A zero direction has no angle, so a ship exactly on its target keeps its heading.
    if (direction != Vec3()) node->SetAngle(AngleOf(direction));
    // Braking takes 0.35 off the speed per second and stops near 1, so the ship never stalls short
    // of the target: from 3 down to 1 takes about 5.7 seconds.
    if (speedDown && landingSpeed > 1) landingSpeed -= Time::Delta() * 0.35f;

    const float distance = Distance(target, Position());
    if (distance < 1) {
        landingCompleted = true;
        GoToPlanet();
    } else if (distance < 10) {
        speedDown = true;
    }
}

void LandingShip::GoToPlanet() { LoadScene("Planet"); }

// The ship sets its instance in OnCreate, so it can be read here.
void LandingSceneMainCam::OnStart() { offset = Position() - LandingShip::instance->Position(); }

// Closes 5% of the remaining gap per step, so the camera eases in: with the ship at rest, a gap of
// 10 becomes 9.5, then 9.025.
void LandingSceneMainCam::OnStep() { node->Move((LandingShip::instance->Position() + offset - Position()) * 0.05f); }
