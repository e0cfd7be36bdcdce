/*
 * Sums up a finished run in rows that pop up one after another, then turns the run into
 * experience. OnStart spawns the experience panel, ends the round, builds the rows and starts the
 * reveal, whose last step hands the experience over. The reveal can be cut short, so OnEnable
 * starts it again and Settle does without it. `experienceHandedOver` makes sure that the
 * experience is added once, whichever way it comes.
 */
#include "game/ui_round/summary/game_over_panel.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_round/summary/player_data_file_experience_panel.h"

COMPONENT(GameOverPanel, PanelBase,
          FIELDS(diamondGotCountText, diamondLostCountText, diamondGotSliderValue, diamondLostSliderValue,
                 currentCountText, titleText, reachedWaveText, historyBestText, planetFiveWaveSlider,
                 historyBestDiamondCount, historyBestFakeCount, dataTextPrefab, dataTextList, yposIdle, yposDistance,
                 outcomeIcon, experiencePrefab),
          OPERATIONS(RestartButtonClick, BackToSpaceButtonClick, SetTitle, RenderData, RenderSlider,
                     RenderLostDiamondSlider, LostSliderFadeOut));

namespace {

constexpr int endlessLevel = 5;

struct Counter {
    std::string_view key, chinese, icon;
};
constexpr Counter counters[] = {
    {"roundIndex", "探险次数", "icons/rocket"},   {"goldGot", "金币获取", "icons/gold"},
    {"diamondGot", "钻石获取", "icons/diamond"},  {"diamondLost", "钻石丢失", "icons/shield"},
    {"waveReached", "波次抵达", "icons/flag"},    {"monstersKilled", "怪物击杀", "icons/skull"},
    {"roundLastTime", "持续时间", "icons/clock"},
};

// The key serves both as the name of the value and as the English label. Lost diamonds are
// coloured: green for none, reddish brown otherwise, with a hint on how to bring all of them home.
std::string RowText(const Counter& counter) {
    const float value = RoundDataManager::instance->GetValueByString(counter.key);
    std::string text = LocalisationSystem::Pick(counter.key, counter.chinese) + ": " + FormatNumber(value);
    if (counter.key != "diamondLost") return text;
    if (value <= 0) return "<color=#008000ff>" + text + "</color>";
    return "<color=#a52a2aff>" + text + "<size=20> (在矿车被毁前安全返航能带回全部钻石)</size></color>";
}

// Monsters, diamonds and tiles count a twentieth each, waves a half, and 1 is given for any run.
// 40 monsters, 20 diamonds, 100 tiles and wave 6 make 2 + 1 + 1 + 5 + 3 = 12.
float ExperienceOf(const RoundDataManager& run) {
    const auto twentieth = [](int count) { return count * 0.1f * 0.5f; };
    return twentieth(run.monstersKilled) + 1 + twentieth(run.diamondGot) + twentieth(run.tilesDestroyedCount) +
           run.waveReached * 0.5f;
}

}  // namespace

// Before OnStart has built the rows there is nothing to resume, and the first reveal is left to
// it.
void GameOverPanel::OnEnable() {
    // Coming back from behind a card or the pause window, which also cuts the reveal short.
    if (dataTextList.empty()) return;
    if (!experienceHandedOver) Run(ShowAllDataText());
    for (auto button : node->GetAllInChildren<ControllerInteractiveButton>()) button->SetEnabled(true);
    SubmitButtons();
}

void GameOverPanel::OnStart() {
    // Spawned ahead of the reveal, which ends by adding to this panel. Moving to the front then
    // keeps the summary above it.
    Spawn(experiencePrefab, node->Parent());
    node->MoveToFront();
    // The round is ended before GetAllData, so the rows show the figures as RoundEnd leaves them.
    RoundDataManager::instance->RoundEnd();
    GetAllData();
    SortAllDataText();
    Run(ShowAllDataText());
    SubmitButtons();
    AudioManager::instance->PlayGameSound(GameManager::instance->thisGameState == GameState::GameOver ? "defeat"
                                                                                                      : "victory");
}

void GameOverPanel::GetAllData() {
    // In a state other than these two, the title and icon stay as they were set up.
    const GameState state = GameManager::instance->thisGameState;
    if (state == GameState::BackToSpace) {
        titleText->text =
            LocalisationSystem::Pick("successfully returned,bring back all ores", "成功返回，带回所有钻石");
    } else if (state == GameState::GameOver) {
        titleText->text =
            LocalisationSystem::Pick("the minecart was destroyed,losing some diamonds", "矿车被毁，失去部分钻石");
        outcomeIcon->sprite = Load<Sprite>("icons/skull");
    }
    for (const Counter& counter : counters) {
        const auto row = Clone(dataTextPrefab, node);
        row->text = RowText(counter);
        row->node->Find("icon")->Get<Image>()->sprite = Load<Sprite>(counter.icon);
        row->SetActive(true);
        dataTextList.push_back(row);
    }
}

void GameOverPanel::SortAllDataText() {
    // Rows run downwards: from 200 with a distance of 50 they stand at 200, 150, 100 and so on.
    for (int i = 0; auto row : dataTextList) row->node->SetLocalPosition({0, yposIdle - yposDistance * i++, 0});
}

Routine GameOverPanel::ShowAllDataText() {
    // All rows are hidden first, so a reveal that starts over does not show those from the earlier
    // attempt.
    for (auto row : dataTextList) row->node->SetLocalScale(0);
    for (auto row : dataTextList) {
        TweenScale(row, 1, 0.15f).RealTime();
        AudioManager::instance->PlayGameSound("tick");
        co_await Seconds(0.1f);
    }
    ShowEndlessProgress();
    HandOverExperience();
}

void GameOverPanel::ShowEndlessProgress() {
    const bool endless = GameManager::instance->currentLevelIndex == endlessLevel;
    planetFiveWaveSlider->SetActive(endless);
    if (!endless) return;
    const int wave = RoundDataManager::instance->waveReached;
    // The bar glides to the wave reached, while the label shows the final number at once.
    TweenField(planetFiveWaveSlider, &Slider::value, wave, 0.5f).RealTime();
    planetFiveWaveSlider->GetInChildren<Text>()->text = fmt::format("{}/100", wave);
}

void GameOverPanel::HandOverExperience() {
    // Both the end of a reveal and Settle come here, and only the first call adds anything.
    if (std::exchange(experienceHandedOver, true)) return;
    PlayerDataFileExperiencePanel::instance->AddTargetExperience(ExperienceOf(*RoundDataManager::instance));
}

// Finishes the summary without waiting for the reveal. The panel must have started, since OnStart
// spawns the experience panel used here, and the save comes last so that it follows the full gain.
void GameOverPanel::Settle() {
    EnsureStarted();
    HandOverExperience();
    PlayerDataFileExperiencePanel::instance->SkipToTarget();
    DataPersistenceManager::SaveSlot();
}

void GameOverPanel::RestartButtonClick() { GameManager::instance->GameRestartButtonClick(); }

void GameOverPanel::BackToSpaceButtonClick() {
    ControllerSelectPanel::instance->ClearButtons();
    GameManager::instance->BackToSpaceScene();
}
