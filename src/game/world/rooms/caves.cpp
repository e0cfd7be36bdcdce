/*
 * Moves the robot between the tunnels and a cave interior, and prepares that interior for the
 * level. SetCavePos picks and fills the interior while it is hidden; ShowCave and HideCave later
 * switch it together with its ambient sound and fade the music the opposite way. The entrance and
 * exit triggers only report the robot's crossing to GameManager. Each doorway holds a flag that a
 * crossing spends and that stepping off sets again, so the robot is not sent straight back.
 */
#include "game/world/rooms/caves.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"

COMPONENT(CaveExit, Component, FIELDS(canExit));
COMPONENT(Cave, Component, FIELDS(caveExit, trinketPos, technologyPos, moneyPos),
          OPERATIONS(FixCavePosByExit, SpawnTreasure));
COMPONENT(CaveEntrance, Component, FIELDS(canEnter));
COMPONENT(CaveManager, Component, FIELDS(caveEntrance, currentCave, caves, caveEnvironmentAudio),
          OPERATIONS(ShowCave, HideCave));

namespace {

bool IsRobot(Collider& other) { return static_cast<bool>(other.Get<MinerRobot>()); }

/// The trinket of each of the first five planets.
int TrinketOfLevel(int level) {
    const BluePrintAndUnlockManager& finds = *BluePrintAndUnlockManager::instance;
    const int flags[] = {finds.firstPlanetTrinkGot, finds.secondPlanetTrinkGot, finds.thirdPlanetTrinkGot,
                         finds.fourthPlanetTrinkGot, finds.fifthPlanetTrinkGot};
    // A level outside 0 to 4 has no flag and counts as not found, so CaveHoldsTechnology is true
    // for it.
    return level >= 0 && level < std::ssize(flags) ? flags[level] : 0;
}

}  // namespace

bool CaveHoldsTechnology() {
    BluePrintAndUnlockManager& finds = *BluePrintAndUnlockManager::instance;
    // On level 2 with thirdPlanetTrinkGot at 1 and no artifact blueprint left this is false, and
    // SpawnTreasure places a relic box instead.
    return TrinketOfLevel(GameManager::instance->currentLevelIndex) != 1 || finds.HasArtifactBluePrintLeft();
}

void CaveExit::OnTriggerEnter(Collider& other) {
    // The robot test comes first, so another collider cannot spend the flag.
    if (!IsRobot(other) || !std::exchange(canExit, false)) return;
    GameManager::instance->ExitCave(Position());
}

void CaveExit::OnTriggerExit(Collider& other) {
    if (IsRobot(other)) canExit = true;
}

// With the interior at (10, -500) and its exit at local (3, -2), the interior moves to (7, -498)
// and the exit lands on (10, -500). This takes the exit to be a direct child of an unrotated,
// unscaled interior. A second call would shift it again.
void Cave::FixCavePosByExit() { node->Move(-caveExit->node->LocalPosition()); }

void Cave::SpawnTreasure() {
    const auto place = [this](std::string_view path, Ref<Node> marker) {
        // Parented to the interior, so the chests are hidden and shown with it.
        Spawn(fmt::format("Prefab/treasureMinerals/{}", path), marker->Position(), node);
    };
    place("box_trinket", trinketPos);
    place(CaveHoldsTechnology() ? "box_technology" : "box_relic", technologyPos);
    place("box_treasure", moneyPos);
}

void CaveEntrance::OnTriggerEnter(Collider& other) {
    if (!IsRobot(other) || !std::exchange(canEnter, false)) return;
    Log("enter cave");
    GameManager::instance->EnterCave(Position());
    CaveManager::instance->caveEntrance = this;
}

void CaveEntrance::OnTriggerExit(Collider& other) {
    // Being carried down also takes the robot off the trigger; the minerInCave test keeps that
    // from arming the doorway while the robot is below.
    if (IsRobot(other) && !GameManager::instance->minerInCave && !canEnter) canEnter = true;
}

void CaveManager::SetCavePos(Vec3 pos) {
    for (Ref<Cave> cave : caves) cave->SetActive(false);
    // The later planets have no cave of their own, and borrow the first.
    const int level = GameManager::instance->currentLevelIndex;
    // Levels 1 to 3 use their own entry if the list reaches that far: with 3 caves, level 2 takes
    // the third and level 3 falls back to the first. An empty list makes at() throw.
    currentCave = caves.at(level > 0 && level < std::min<int>(4, std::ssize(caves)) ? level : 0);
    currentCave->SetPosition(pos);
    // Must follow SetPosition, because it shifts the interior relative to where that put it.
    currentCave->FixCavePosByExit();
    currentCave->SpawnTreasure();
}

void CaveManager::ShowCave() {
    currentCave->SetActive(true);
    caveEnvironmentAudio->SetActive(true);
    caveEnvironmentAudio->SetPosition(currentCave->Position());
    BGMPlayerManager::instance->AllBGMFadeOut();
}

void CaveManager::HideCave() {
    currentCave->SetActive(false);
    caveEnvironmentAudio->SetActive(false);
    BGMPlayerManager::instance->AllBGMFadeIn();
}
