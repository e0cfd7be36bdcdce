#pragma once

#include "game/ui_round/panels/panel_base.h"

class Text;

/// The three gifts of the supply box that comes down with the truck. It pauses the game until one is taken.
class SupplyBoxOpenedOptionsPanel : public PanelBase {
public:
    Ref<Text> getRelicText, getMoneyText, getBluePrintText;

    void OnEnable() override;
    void OnStart() override { SubmitButtons(); }

    void GetRelicButtonClick();
    void GetMoneyButtonClick();
    void GetBluePrintButtonClick();

private:
    /// Closes the panel and resumes the game. False when it is closing already.
    bool FadeOut();

    bool closing = false;
};
