#pragma once

#include "game/ui_round/choice/choice_card.h"
#include "game/ui_round/choice/choice_panel.h"

class DeviceDataSO;

/// The card of one offered mining device.
class DeviceChooseContainer : public ChoiceCard {
public:
    Ref<DeviceDataSO> currentDeviceDataSO;
    Ref<Image> deviceIconImage;
    Ref<Text> deviceNameText;
    Ref<Text> deviceDescriptionText;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void ShowData();

private:
    void Pick() override;
};

/// Offers mining devices that the run has not gained and the profile has unlocked; the one picked works at once.
/// A chest opens the normal kind; the custom kind offers the devices of the profile's last level-up. It may be
/// dealt again as often as the player likes.
class DevicesChoosePanel : public ChoicePanel {
public:
    enum class DevicesChoosePanelType { normal, custom };

    static inline Ref<DevicesChoosePanel> instance;

    DevicesChoosePanelType thisDevicesChoosePanelType = DevicesChoosePanelType::normal;
    Ref<DeviceChooseContainer> containerPrefab;
    std::vector<Ref<DeviceChooseContainer>> containerList;
    int containersCount = 3;  ///< Lowered to what there is to offer.
    float gapDistance = 400;
    bool verticalSort = false;
    Ref<Image> treasureBoxImage;
    std::vector<std::string> customDevicesNameList;
    bool isRewardMiningDevice = false;

    void OnCreate() override { instance = this; }
    /// Cards that are being revealed hand the buttons over themselves, with the focus on a card.
    void OnStart() override {
        if (containerList.empty()) SubmitButtons();
    }

    /// Deals at once, without the chest.
    void OpenFast();
    void SpawnContainers() override;
    void RefreshButtonClick();
    void ChooseDeviceChooseContainer(DeviceChooseContainer& container);
    void CloseButtonClick();

private:
    std::vector<Ref<DeviceDataSO>> Offer();
};
