#pragma once

// The developers' canvas in a run: panels that grant devices, relics, money and blueprints, a panel that sets the
// level, truck and tool that the next launch uses, and a button that hits the truck. Hidden unless the developer switch
// showDebugFunctions is on; it acts only through the operations that the game itself uses.

#include "game/ui_round/panels/container_base.h"

class Button;
class DataSetPanel;
class DeviceDataSO;
class Image;
class RelicDataSO;
class Sprite;

class DebugCanvas : public Component {
public:
    static inline Ref<DebugCanvas> instance;

    Ref<Node> devicesGetPanel, relicGetPanel, addMoneyPanel, findBluePrintPanel, dataSetPanel, buttonsRoot;

    void OnCreate() override { instance = this; }

    void FindDeviceButtonClick() { ShowOnly(devicesGetPanel); }
    void FindRelicButtonClick() { ShowOnly(relicGetPanel); }
    void AddMoneyButtonClick() { ShowOnly(addMoneyPanel); }
    void FindBluePrintButtonClick() { ShowOnly(findBluePrintPanel); }
    void DataSetBuittonClick() { ShowOnly(dataSetPanel); }
    void HidePanels();
    void CloseDevicesGetPanelButtonClick() { devicesGetPanel->SetActive(false); }
    void CloseRelicGetPanelButtonClick();
    void CloseAddMoneyPanelButtonClick() { addMoneyPanel->SetActive(false); }
    void CloseFindBluePrintPanelButtonClick() { findBluePrintPanel->SetActive(false); }
    void CloseDataSetPanelButtonClick() { dataSetPanel->SetActive(false); }
    /// The truck takes 5 damage.
    void TruckHittedButtonClick();
    void ShowButtons() { buttonsRoot->SetActive(true); }

private:
    void ShowOnly(Ref<Node> panel);
};

/// Three rows of numbered buttons that choose the level, truck and mining tool in the settings.
class DataSetPanel : public Component {
public:
    int levelChooseCountTotal = 6, truckChooseCountTotal = 4, miningToolChooseCountTotal = 4;
    Ref<Button> levelChooseButtonPrefab, truckChooseButtonPrefab, miningToolChooseButtonPrefab;
    std::vector<Ref<Button>> levelButtons, truckButtons, miningToolButtons;
    float buttonGap = 100;
    int currentLevelIndex = 0, currentTruckIndex = 0, currentMiningToolIndex = 0;

    void OnStart() override;

    void LevelChoose(int index) { Choose(currentLevelIndex, index); }
    void TruckChoose(int index) { Choose(currentTruckIndex, index); }
    void MiningToolChoose(int index) { Choose(currentMiningToolIndex, index); }
    void LoadData();
    /// Writes all three indexes, whichever one changed.
    void SaveData();
    void InitButtons();
    void SortButtons();
    void ShowButtons();

private:
    void Choose(int& current, int index);
};

class DataChooseButton : public ContainerBase {
public:
    enum class DataType { Level, Truck, MiningTool };

    DataType thisDataType = DataType::Level;
    int dataIndex = 0;
    Ref<DataSetPanel> dataSetPanel;

    void OnPointerDown(const PointerEvent& event) override;
};

class DebugDeviceStuffContainer : public Component {
public:
    std::string deviceNameString;
    Ref<Sprite> deviceIcon;
    Ref<Image> deviceImage;
    Ref<DeviceDataSO> currentDeviceDataSO;

    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
};

class DebugFindBluePrintContainer : public Component {
public:
    std::string bluePrintName;  ///< A blueprint, or "next" or "nextBossBluePrint".
    Ref<Sprite> bluePrintIconSprite;
    Ref<Image> bluePrintIconImage;

    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
};

class DebugRelicStuffContainer;

/// A grid of every relic that can be offered; a press adds one to the run.
class DebugFindRelicPanel : public Component {
public:
    Ref<DebugRelicStuffContainer> containerPrefab;
    std::vector<Ref<DebugRelicStuffContainer>> containerList;
    float containerGap = 90;
    int rowContainersCount = 6;

    /// Lays the grid out when the panel is first shown.
    void OnStart() override { SpawnContainers(); }

    void SpawnContainers();
};

class DebugRelicStuffContainer : public Component {
public:
    Ref<Image> relicImage;
    Ref<RelicDataSO> currentRelicDataSO;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void LoadRelicData(Ref<RelicDataSO> relic);
    void FixIconSize();
};
