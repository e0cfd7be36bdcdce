/*
 * Moves a displayed experience toward a target frame by frame, and turns the thresholds it passes
 * into levels and rewards. OnCreate starts both values at the profile's total and climbs to the
 * matching level; AddTargetExperience then opens a gap, which OnFrame closes while settleing
 * holds. A reward that brings up a card clears that flag, and the card's end sets it again through
 * SettleBack. SkipToTarget covers the same way in one call.
 */
#include "game/ui_round/summary/player_data_file_experience_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_round/summary/unlock_new_stuff_panel.h"

COMPONENT(PlayerDataFileExperiencePanel, Component,
          FIELDS(slider, levelText, sliderValueText, playerCurrentExperience, playerTargetExperience, currentLevel,
                 currentLevelExperience, nextLevelExperience, settleing),
          OVERLOAD(AddTargetExperience, float), OPERATIONS(SettleBack));

void PlayerDataFileExperiencePanel::OnCreate() {
    instance = this;
    playerCurrentExperience = playerTargetExperience = PlayerRoundManager::instance->playerExperienceTotal;
    // Needs the experience set above, since LevelIsFull compares it with the next threshold.
    SetStartLevel();
    UpdateLevelText();
}

void PlayerDataFileExperiencePanel::OnFrame() {
    if (!settleing) return;
    if (playerCurrentExperience < playerTargetExperience) {
        // It stops at the total: a level reached only by overshooting would be granted again after the next run.
        const float step = slider->maxValue * 0.05f + 0.1f;
        playerCurrentExperience = std::min(playerCurrentExperience + step, playerTargetExperience);
        if (LevelIsFull()) {
            // The level rises first, because the reward is asked for by the level just reached.
            LevelUp();
            CheckUnlockNewStuff();
        }
        UpdateSlider();
    }
    // Out of reach while a card holds the filling, because of the return at the top.
    if (GameManager::instance->consoleActive && Input::Down(Key::P)) AddTargetExperience();
}

void PlayerDataFileExperiencePanel::AddTargetExperience(float value) {
    playerTargetExperience += value;
    PlayerRoundManager::instance->UpdatePlayerExperienceValue();
}

void PlayerDataFileExperiencePanel::AddTargetExperience() {
    AddTargetExperience(Random::Value() * 2 + 3 + currentLevel);
}

void PlayerDataFileExperiencePanel::SetStartLevel() {
    constexpr int mostLevels = 100;
    // Each LevelUp raises the threshold, which ends the loop. An experience of 20 passes 3, 9 and
    // 19 but not 33, so it gives level 3; exactly 19 would stay at level 2.
    for (int i = 0; i < mostLevels && LevelIsFull(); ++i) LevelUp();
    UpdateSlider();
}

void PlayerDataFileExperiencePanel::SkipToTarget() {
    constexpr int mostLevels = 100;
    // Must come before the rewards: an inactive panel makes no cards, so none can hide the summary
    // or wait for a press.
    UnlockNewStuffPanel::instance->SetActive(false);
    playerCurrentExperience = playerTargetExperience;
    for (int i = 0; i < mostLevels && LevelIsFull(); ++i) {
        LevelUp();
        RelicUnlockManager::instance->UnlockNextRelic(currentLevel);
    }
    UpdateSlider();
}

void PlayerDataFileExperiencePanel::LevelUp() {
    ++currentLevel;
    GetLevelExperience();
    UpdateLevelText();
}

void PlayerDataFileExperiencePanel::CheckUnlockNewStuff() {
    RelicUnlockManager::instance->UnlockNextRelic(currentLevel);
    // Asked only after the unlock, which may have added a card. Without one the filling must go on
    // by itself, as no card would call SettleBack.
    settleing = !UnlockNewStuffPanel::instance->ShowsCard();
    AudioManager::instance->PlayClip("Audio/unlockRelicClip");
    PunchScale(levelText, 0.4f, 0.4f).RealTime();
}

void PlayerDataFileExperiencePanel::GetLevelExperience() {
    // Level 2 runs from 9 to 19, so its bar covers 10 points; each level is 4 points wider than
    // the one before.
    const auto startOf = [](int level) { return float(2 * level * level + 1); };
    currentLevelExperience = startOf(currentLevel);
    nextLevelExperience = startOf(currentLevel + 1);
}

void PlayerDataFileExperiencePanel::UpdateLevelText() { levelText->text = fmt::format("LV: {}", currentLevel); }

void PlayerDataFileExperiencePanel::UpdateSlider() {
    // Level 0 begins at 1, so an experience of 0 would otherwise give a negative bar.
    const float progress = std::max(playerCurrentExperience - currentLevelExperience, 0.f);
    const float width = nextLevelExperience - currentLevelExperience;
    slider->value = progress / width;
    sliderValueText->text = FormatNumber(progress, "#.#") + "/" + FormatNumber(width);
}
