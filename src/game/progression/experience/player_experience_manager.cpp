/*
 * Turns picked-up experience points into levels, and levels into relic choices. A point falls
 * until it reaches height 0, freezes there, and on contact with a shield collider destroys itself
 * and calls AddExperience(1). That call redraws the bar and, once the target is met, runs LevelUp,
 * which raises the target and schedules GetLevelUpReward for a second later. The bar is drawn only
 * on a level whose map data sets noMining.
 */
#include "game/progression/experience/player_experience_manager.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(PlayerExperienceManager, Component,
          FIELDS(level, targetLevelUpExperience, currentExperience, playerExperiencePanel),
          OPERATIONS(AddExperience, LevelUp, GetLevelUpReward, UpdateSliderPanel, AddLevelUpNeedExperience));
COMPONENT(PlayerExperiencePoint, Component, FIELDS(thisRigibody, hittedGround));

namespace {

constexpr float rewardWait = 0.1f;  ///< Of game time, which stands while the game is held.

bool OnLevelWithMining() {
    const auto level = GameManager::instance->currentLevelMapData();
    // With no map data the level counts as one with mining, which keeps the bar hidden.
    return !level || !level->noMining;
}

}  // namespace

void PlayerExperienceManager::OnStart() {
    if (MainCanvas::instance) playerExperiencePanel = MainCanvas::instance->playerExperiencePanel;
    After(0.1f, &PlayerExperienceManager::UpdateSliderPanel);
}

void PlayerExperienceManager::AddExperience(float value) {
    currentExperience += value;
    if (currentExperience >= float(targetLevelUpExperience)) {
        // The old target is deducted before LevelUp raises it, and the surplus carries over: 15.5
        // of 16 plus 1 leaves 0.5 toward the next target of 21.
        currentExperience -= float(targetLevelUpExperience);
        LevelUp();
    }
    UpdateSliderPanel();
}

void PlayerExperienceManager::LevelUp() {
    ++level;
    // Grows by a quarter plus one, rounded up: 16 gives 21, and 21 gives 27.25, so 28.
    targetLevelUpExperience = int(std::ceil(float(targetLevelUpExperience) * 1.25f + 1));
    if (MinerTruck::instance) Spawn("Effects/truckUpgradeEffect", MinerTruck::instance->Position())->DestroyAfter(5);
    AudioManager::instance->PlayClip("Audio/truckUpgradeAudio");
    After(1, &PlayerExperienceManager::GetLevelUpReward);
}

void PlayerExperienceManager::GetLevelUpReward() {
    // A chest or the wave's weapon may hold the game with its own choice: this one comes once that is closed.
    if (GameManager::instance->gamePausing) return After(rewardWait, &PlayerExperienceManager::GetLevelUpReward);
    GameManager::instance->RelicChooseBegin(0);
}

void PlayerExperienceManager::UpdateSliderPanel() {
    // The panel stays null when no canvas existed at the start; points and levels still count
    // without it.
    if (!playerExperiencePanel) return;
    const bool shown = !OnLevelWithMining();
    playerExperiencePanel->SetActive(shown);
    if (!shown) return;
    playerExperiencePanel->UpdateSliderValue(currentExperience / float(targetLevelUpExperience));
    playerExperiencePanel->UpdateSliderValueText(fmt::format("LV:{}", level));
}

void PlayerExperiencePoint::OnStart() { thisRigibody = Get<Body>(); }

void PlayerExperiencePoint::OnStep() {
    if (const auto truck = MinerTruck::instance) node->SetPosition(truck->FixPos(Position()));
    // The landing below runs once: from then on hittedGround ends the step right after the
    // position fix.
    if (hittedGround || Position().y > 0) return;
    thisRigibody->velocity = {};
    thisRigibody->gravityScale = 0;
    thisRigibody->Freeze(true);
    hittedGround = true;
}

void PlayerExperiencePoint::OnTriggerEnter(Collider& other) {
    // A truck may touch it with more than one shield collider in the same step: it pays once.
    if (collected || !other.Get<TrunkShield>()) return;
    collected = true;
    node->Destroy();
    AudioManager::instance->PlayClip("Audio/Pickup/experience", 0.6f);
    if (PlayerExperienceManager::instance) PlayerExperienceManager::instance->AddExperience(1);
}
