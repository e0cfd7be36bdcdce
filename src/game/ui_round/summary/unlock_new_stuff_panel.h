#pragma once

#include "engine/scene/component.h"

class DeviceDataSO;
class Image;
class RelicDataSO;
class Text;
class UnlockNewStuffPanel;

/// The card of something newly unlocked. It hides the run's summary, and stays for seven seconds unless it is pressed.
class UnlockNewStuffContainer : public Component {
public:
    Ref<UnlockNewStuffPanel> unlockNewStuffPanel;
    Ref<RelicDataSO> currentRelicDataSO;
    Ref<DeviceDataSO> currentDeviceDataSO;
    Ref<Text> relicTitleText, relicDescriptionText;
    Ref<Image> relicIconImage;

    void OnCreate() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override { ShowContainerOver(); }

    void ShowContainer();
    /// Brings the summary back and lets the bar fill on.
    void ShowContainerOver();
    /// Shows the device, or else the relic.
    void ShowRelicData();
    void ShowDeviceData();
    void SetRelicDataSO(Ref<RelicDataSO> relic);
    void SetDeviceDataSO(Ref<DeviceDataSO> device);

private:
    bool over = false;
};

/// The stack of those cards, the newest at the bottom. While it is inactive it makes none.
class UnlockNewStuffPanel : public Component {
public:
    static inline Ref<UnlockNewStuffPanel> instance;

    std::vector<Ref<UnlockNewStuffContainer>> containerList;  ///< Newest first.
    Ref<UnlockNewStuffContainer> containerPrefab;             ///< Inactive.

    void OnCreate() override { instance = this; }

    void SpawnContainer(Ref<RelicDataSO> relicDataSO);
    void SpawnContainer(Ref<DeviceDataSO> deviceDataSO);
    bool ShowsCard() const { return !containerList.empty(); }

    void AddContainer(Ref<UnlockNewStuffContainer> card);
    void RemoveContainer(Ref<UnlockNewStuffContainer> card);
    void SortContainers();

private:
    Ref<UnlockNewStuffContainer> NewCard();
};
