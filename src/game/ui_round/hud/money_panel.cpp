/*
 * Rolls the gold counter toward its target frame by frame, while the diamonds are written at once.
 * UpdateText sets only the gold's target, and OnFrame calls RollGold until the shown amount agrees
 * with it. On a planet UpdateText also refreshes the relic hints, which count on the new target
 * being set first.
 */
#include "game/ui_round/hud/money_panel.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/relics/relic_manager.h"

COMPONENT(MoneyPanel, Component,
          FIELDS(coinsCountText, diamondCountText, targetCoinsInterestText, coinsOverTimePayText,
                 diamondOverTimePayText, goldCountCurrent, goldCountTarget, normalDiamondCount, redDiamondCount,
                 greenDiamondCount, blueDiamondCount));

namespace {

void ShowHint(Ref<Text> label, int amount, bool shown) {
    if (!label) return;
    // Pops only when the label goes from hidden to shown, so this must be tested before SetActive
    // below. Real time lets it play during a pause.
    if (shown && !label->node->ActiveSelf()) {
        label->node->SetLocalScale(10);
        TweenScale(label, 1, 0.5f).RealTime();
    }
    label->SetActive(shown);
    label->text = fmt::format("+{}", amount);
}

}  // namespace

void MoneyPanel::OnFrame() {
    if (goldCountCurrent != goldCountTarget) RollGold();
    Node& label = *coinsCountText->node;
    // Takes off a tenth of the excess each frame: a jump to 2.5 is drawn at 2.35 in the same
    // frame.
    label.SetLocalScale(Lerp(label.LocalScale().x, 1, 0.1f));
}

void MoneyPanel::RollGold() {
    // Widened to 64 bits so that the difference of two distant ints cannot overflow, and a lambda
    // so that it is measured afresh after each step.
    const auto gap = [this] { return int64_t{goldCountTarget} - goldCountCurrent; };
    if (gap() < 0) {
        // A gap of -250 closes by 100 twice, then by 10 down to -10, then by ones, so it never
        // passes the target.
        goldCountCurrent -= gap() < -100 ? 100 : gap() < -10 ? 10 : 1;
    } else {
        if (gap() > 100) {
            goldCountCurrent += 100;
            coinsCountText->node->SetLocalScale(2.5f);
        }
        // Comes on top of the 100 above: a gap of 250 shrinks by 110 in one frame, and 101 closes
        // exactly. A gap of zero would still add 1, which is why OnFrame compares first.
        goldCountCurrent += gap() > 10 ? 10 : 1;
    }
    UpdateGoldText();
}

void MoneyPanel::UpdateGoldText() { coinsCountText->text = std::to_string(goldCountCurrent); }

void MoneyPanel::UpdateText(int goldCount, int diamondCount, int diamondTemporaryCount) {
    const GameScene scene = GameManager::instance->thisGameScene;
    goldCountTarget = goldCount;
    normalDiamondCount = diamondCount;
    diamondCountText->text = std::to_string(scene == GameScene::Space ? diamondCount : diamondTemporaryCount);
    if (scene == GameScene::Planet) UpdateRelicHints();
}

void MoneyPanel::UpdateRelicHints() {
    const RelicManager& relics = *RelicManager::instance;
    if (relics.piggyBankCount > 0) {
        // Reckoned from the target and not from the rolling amount: 0.05 of 240 gold shows "+12".
        // Interest of 0 is shown, while a pay of 0 below is hidden.
        const int interest = RoundToInt(relics.piggyBankPercentValue * goldCountTarget);
        ShowHint(targetCoinsInterestText, interest, interest >= 0);
    }
    if (relics.overTimePayCount > 0) {
        const int pay = relics.TargetOverTimePayCount();
        ShowHint(coinsOverTimePayText, pay, pay > 0);
        ShowHint(diamondOverTimePayText, pay, pay > 0);
    }
}

void MoneyPanel::UpdateSpecialDiamondText(int redDiamond, int greenDiamond, int blueDiamond) {
    redDiamondCount = redDiamond;
    greenDiamondCount = greenDiamond;
    blueDiamondCount = blueDiamond;
}
