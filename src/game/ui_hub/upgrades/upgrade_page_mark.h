#pragma once

#include "engine/scene/component.h"

class UpgradePanelDataSO;

/// A tab of the upgrade panel. It has the children "icon" and "label".
class UpgradePageMark : public Component {
public:
    Ref<UpgradePanelDataSO> currentUpgradePanelDataSO;

    void OnPointerDown(const PointerEvent&) override { ShowThisUpgradePanelDataSO(); }
    void ButtonClickDown();

    void ShowThisUpgradePanelDataSO();
    void SetChooseColor(bool chosen);
    void SetName(const UpgradePanelDataSO& page);
};
