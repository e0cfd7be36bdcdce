#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

/// One wave's node on the wave map, with its reward.
class WaveContainer : public Component {
public:
    enum class AwardType { Normal, Weapon };

    int waveIndex = 0;
    Ref<Text> waveIndexText;
    Ref<Button> collectButton;
    bool awardCollected = false;
    Ref<Node> moneyAwardRoot;
    Ref<Node> sperialAwardRoot;  ///< The weapon.
    int goldCount = 0;
    Ref<Text> goldCountText;
    bool awardShowing = false;
    float awardShowingTimer = 0;
    AwardType thisAwardType = AwardType::Normal;

    void OnFrame() override;

    /// Lays the reward out, not yet on offer.
    void SetReward();
    void ShowAward();
    /// Pays the gold, and calls for a weapon if the wave has one; once for each offer.
    void CollectButtonClick();

private:
    void LabelButton(Color color, const char* words);
};
