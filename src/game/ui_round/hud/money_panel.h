#pragma once

#include "engine/scene/component.h"

class Text;

/// The gold and diamond counters, and in a run what the relics would pay on top.
class MoneyPanel : public Component {
public:
    static inline Ref<MoneyPanel> instance;

    Ref<Text> coinsCountText;
    Ref<Text> diamondCountText;
    /// These three are optional.
    Ref<Text> targetCoinsInterestText, coinsOverTimePayText, diamondOverTimePayText;
    int goldCountCurrent = 0;  ///< Shown; it rolls toward the target.
    int goldCountTarget = 0;
    int normalDiamondCount = 0;
    int redDiamondCount = 0, greenDiamondCount = 0, blueDiamondCount = 0;

    void OnCreate() override { instance = this; }
    void OnFrame() override;

    /// The hub shows the banked diamonds, and a run its own.
    void UpdateText(int goldCount, int diamondCount, int diamondTemporaryCount);
    void UpdateSpecialDiamondText(int redDiamond, int greenDiamond, int blueDiamond);

private:
    void RollGold();
    void UpdateGoldText();
    void UpdateRelicHints();
};
