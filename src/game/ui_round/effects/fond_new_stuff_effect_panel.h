#pragma once

#include "game/ui_round/panels/panel_base.h"

class BluePrintDataSO;
class Image;
class Text;

/// The card that announces a found blueprint. The game is paused until it is confirmed.
class FondNewStuffEffectContainer : public Component {
public:
    Ref<BluePrintDataSO> currentBluePrintDataSO;
    Ref<Image> newStuffIconImage;
    Ref<Text> newStuffNameText, newStuffTypeText, newStuffDescriptiobText;

    void ShowData();
    void ConfirmButtonClick();
};

class FondNewStuffEffectPanel : public PanelBase {
public:
    static inline Ref<FondNewStuffEffectPanel> instance;

    Ref<FondNewStuffEffectContainer> containerPrefab;
    std::vector<Ref<BluePrintDataSO>> bluePrintDataSOs;

    void OnCreate() override { instance = this; }
    /// A name without a card is skipped.
    void FondNewBluePrint(const std::string& name);
};
