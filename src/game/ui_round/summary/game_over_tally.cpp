// The summary's tally: a bar of the diamonds found, from which those lost break off.

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_round/summary/game_over_panel.h"

namespace {

// Length at a scale of 1: a share of 0.25 puts the end 125 to the right of the bar's own position.
constexpr float barWidth = 500;
constexpr float countSeconds = 1.5f;

// Read afresh at each step, so the money manager must keep the run's counts until the last step
// has played.
int Got() { return MoneyManager::instance->thisRoundDiamondGot; }
int Lost() { return MoneyManager::instance->thisRoundDiamondLost; }

}  // namespace

void GameOverPanel::SetTitle() {
    const auto pick = LocalisationSystem::Pick;
    // Cleared first, so that a state other than the two below leaves no stale title.
    titleText->text = reachedWaveText->text = "";
    if (GameManager::instance->thisGameState == GameState::BackToSpace) {
        titleText->text = pick("safe return and take back all diamonds", "成功返航，带着所有钻石");
        reachedWaveText->text = pick("reached wave : ", "抵达波次 ：");
    } else if (GameManager::instance->thisGameState == GameState::GameOver) {
        titleText->text = pick("truck destroyed,lost part diamnd", "矿车被毁，失去部分钻石");
        reachedWaveText->text = pick("reached wave :", "抵达波数 ：");
    }
}

void GameOverPanel::RenderData() {
    diamondGotCountText->text = fmt::format("diamond got :{}", Got());
    diamondLostCountText->text = fmt::format("diamond lost :{}", Lost());
    historyBestText->text =
        fmt::format("{}({})", historyBestDiamondCount, LocalisationSystem::GetUILocalisedValue("histroyBest"));
}

void GameOverPanel::RenderSlider() {
    // Starting from 0 lets a replay grow anew. TallyEnd reads the bar's position and not its
    // scale, so this does not shift the text.
    diamondGotSliderValue->node->SetLocalScale({0, 1, 1});
    currentCountText->node->SetLocalPosition(TallyEnd(0));
    TweenScale(diamondGotSliderValue, {TallyShare(Got()), 1, 1}, countSeconds);
    CountTallyTo(Got());
}

void GameOverPanel::RenderLostDiamondSlider() {
    // With 80 found, 30 lost and 100 filling the bar, the lost piece starts at 250, where the main
    // bar shrinks back to 0.5. It takes 0.3 itself, so the two still add up to 0.8.
    diamondLostSliderValue->node->SetLocalPosition(TallyEnd(Got() - Lost()));
    TweenScale(diamondLostSliderValue, {TallyShare(Lost()), 1, 1}, 0.1f);
    TweenScale(diamondGotSliderValue, {TallyShare(Got() - Lost()), 1, 1}, 0.1f);
}

void GameOverPanel::LostSliderFadeOut() {
    TweenMoveY(diamondLostSliderValue, diamondLostSliderValue->Position().y - historyBestFakeCount, 1);
    TweenFade(diamondLostSliderValue, 0, 1);
    CountTallyTo(Got() - Lost());
}

// The offset is in the space of the bar's parent, which the count text and the lost piece must
// share to meet the bar's end.
Vec3 GameOverPanel::TallyEnd(int diamonds) const {
    return diamondGotSliderValue->node->LocalPosition() + Vec3(barWidth * TallyShare(diamonds), 0, 0);
}

// The number changes at once; only its place is animated, over the same time as the bar's growth
// in RenderSlider.
void GameOverPanel::CountTallyTo(int diamonds) {
    TweenLocalMove(currentCountText, TallyEnd(diamonds), countSeconds);
    currentCountText->text = fmt::format("{}({})", diamonds, LocalisationSystem::GetUILocalisedValue("thisRoundGot"));
}
