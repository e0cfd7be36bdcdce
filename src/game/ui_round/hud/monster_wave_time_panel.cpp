/*
 * Displays what the wave loop passes in and keeps no clock of its own. The slider's last value
 * doubles as the memory that tells when the warning is due. The developers' buttons are handed on
 * to the managers, and a new wave number reaches the labels only through RenderWaveIndexText.
 */
#include "game/ui_round/hud/monster_wave_time_panel.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster_manager.h"

COMPONENT(MonsterWaveTimePanel, Component,
          FIELDS(waveTimeSlider, waveIndex, waveIndexText, waveCountTotalText, needUpgradeTimeText, needUpgradeTime,
                 monsterWaveSliderRootPanel, allMonstersClearPanel, sliderValueImage, debugButtonsRoot),
          OPERATIONS(MonsterTimePauseButtonClick, WaveIndexPlusOne, WaveIndexPlusFifteen, GameRestartButtonClick));

namespace {
constexpr float warningLevel = 0.2f;
}

// The setting is read once, at the start.
void MonsterWaveTimePanel::OnStart() { debugButtonsRoot->SetActive(DebugManager::instance->showDebugFunctions); }

void MonsterWaveTimePanel::UpdateWaveTimeSlider(float percent) {
    // Compares the old value with the new, so it must come before SetValue. Going from 0.21 to
    // 0.19 warns, from 0.19 to 0.18 does not; once the bar has refilled above 0.2 it can warn
    // again.
    if (waveTimeSlider->value > warningLevel && percent <= warningLevel) {
        AudioManager::instance->PlayClip("Audio/Warning/waveComing");
        PunchScale(monsterWaveSliderRootPanel, 0.12f, 0.6f).RealTime();
    }
    waveTimeSlider->SetValue(percent);
}

void MonsterWaveTimePanel::RenderWaveIndexText(int index) {
    waveIndex = index;
    waveIndexText->text = std::to_string(index + 1);
    // Fetched only here, so this label is as fresh as the last wave number.
    needUpgradeTime = MonsterManager::instance->needUpgradeTime;
    needUpgradeTimeText->text = std::to_string(needUpgradeTime);
}

void MonsterWaveTimePanel::RenderWaveTotalText(int waveCountTotal) {
    if (waveCountTotalText) waveCountTotalText->text = fmt::format("/{}", waveCountTotal);
}

// Nothing in this class turns the bar back to its former colour.
void MonsterWaveTimePanel::BecomeBossWaveSlider() { sliderValueImage->color = Color::red; }

void MonsterWaveTimePanel::HideMonsterWaveAndShowAllMonsterClearPanel() {
    monsterWaveSliderRootPanel->SetActive(false);
    allMonstersClearPanel->SetActive(true);
}

void MonsterWaveTimePanel::MonsterTimePauseButtonClick() { MonsterManager::instance->MonsterTimePauseButton(); }

void MonsterWaveTimePanel::WaveIndexPlusOne() { MonsterManager::instance->WaveIndexPlusOne(); }

void MonsterWaveTimePanel::WaveIndexPlusFifteen() { MonsterManager::instance->WaveIndexPlusFifteen(); }

void MonsterWaveTimePanel::GameRestartButtonClick() { GameManager::instance->GameRestartButtonClick(); }
