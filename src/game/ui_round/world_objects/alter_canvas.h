#pragma once

#include "engine/scene/component.h"

class Altar;
class Image;
class Text;

/// The small window beside an altar while the robot stands before it. The game goes on meanwhile.
class AlterCanvas : public Component {
public:
    Ref<Altar> currentAltar;
    Ref<Text> donateResultText;
    Ref<Text> priceText;
    Ref<Image> alterPanel;  ///< What shrinks as it closes.

    /// Hands the donate button to keys and pads.
    void OnStart() override;
    void OnFrame() override;
    /// Ignored once it is closing.
    void DonateButton();
    void ShowDonateResult(const std::string& resultString);
    void ShowPrice(int price);
    /// Shrinks away and is gone a quarter of a second later.
    void LeaveAlter();

    bool Closing() const { return closing; }

private:
    bool closing = false;
};
