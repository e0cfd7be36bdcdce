/*
 * Lets a developer change a run and its settings by pressing buttons. DebugCanvas switches between
 * the panels, while the small container components pass each press to the manager that owns the
 * device, blueprint or relic. DataSetPanel works apart from them: it loads three indexes from the
 * settings, clones a row of buttons for each, and on a press recolours the rows and writes the
 * indexes back. The relic grid is built from the relic assets, and its cards also show a
 * description under the pointer.
 */
#include "game/ui_hub/developer/debug_canvas.h"

#include "engine/assets/resources.h"
#include "engine/base/settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/presentation/holders.h"
#include "game/mining/devices/devices_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/truck_life.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/effects/fond_new_stuff_effect_panel.h"

COMPONENT(DebugCanvas, Component,
          FIELDS(devicesGetPanel, relicGetPanel, addMoneyPanel, findBluePrintPanel, dataSetPanel, buttonsRoot),
          OPERATIONS(FindDeviceButtonClick, FindRelicButtonClick, AddMoneyButtonClick, FindBluePrintButtonClick,
                     DataSetBuittonClick, HidePanels, CloseDevicesGetPanelButtonClick, CloseRelicGetPanelButtonClick,
                     CloseAddMoneyPanelButtonClick, CloseFindBluePrintPanelButtonClick, CloseDataSetPanelButtonClick,
                     TruckHittedButtonClick, ShowButtons));
COMPONENT(DataSetPanel, Component,
          FIELDS(levelChooseCountTotal, truckChooseCountTotal, miningToolChooseCountTotal, levelChooseButtonPrefab,
                 truckChooseButtonPrefab, miningToolChooseButtonPrefab, levelButtons, truckButtons, miningToolButtons,
                 buttonGap, currentLevelIndex, currentTruckIndex, currentMiningToolIndex),
          OPERATIONS(LevelChoose, TruckChoose, MiningToolChoose, LoadData, SaveData, InitButtons, SortButtons,
                     ShowButtons));
COMPONENT(DataChooseButton, ContainerBase, FIELDS(thisDataType, dataIndex, dataSetPanel));
COMPONENT(DebugDeviceStuffContainer, Component, FIELDS(deviceNameString, deviceIcon, deviceImage, currentDeviceDataSO));
COMPONENT(DebugFindBluePrintContainer, Component, FIELDS(bluePrintName, bluePrintIconSprite, bluePrintIconImage));
COMPONENT(DebugFindRelicPanel, Component, FIELDS(containerPrefab, containerList, containerGap, rowContainersCount),
          OPERATIONS(SpawnContainers));
COMPONENT(DebugRelicStuffContainer, Component, FIELDS(relicImage, currentRelicDataSO), OPERATIONS(FixIconSize));

namespace {

constexpr float truckHitDamage = 5;
// LoadData and SaveData address these by position: level, truck, tool. The last two are the same
// keys that TruckSelectPanel writes, so both places set the same choice.
constexpr const char* settingKeys[] = {"LevelIndex", "truckIndex", "miningToolIndex"};

}  // namespace

// Everything is hidden first, so opening one panel closes whichever other was open.
void DebugCanvas::ShowOnly(Ref<Node> panel) {
    HidePanels();
    panel->SetActive(true);
}

void DebugCanvas::HidePanels() {
    for (auto panel : {devicesGetPanel, relicGetPanel, addMoneyPanel, findBluePrintPanel}) panel->SetActive(false);
    if (dataSetPanel) dataSetPanel->SetActive(false);
}

void DebugCanvas::CloseRelicGetPanelButtonClick() {
    relicGetPanel->SetActive(false);
    // The pointer may still rest on a relic card when the panel closes, so the description that
    // the card opened is hidden as well.
    EffectCanvas::instance->HideDescriptionPanel();
}

void DebugCanvas::TruckHittedButtonClick() { TruckLife::instance->Hitted(truckHitDamage, node->Position()); }

void DataSetPanel::OnStart() {
    // The indexes must be loaded before ShowButtons colours the rows, and the buttons must exist
    // before SortButtons moves them.
    LoadData();
    InitButtons();
    SortButtons();
    ShowButtons();
}

// The reference is to one of the three index fields, which must change first: ShowButtons and
// SaveData both read the fields, not the argument. Since all three are written, LoadData must have
// filled them before the first choice.
void DataSetPanel::Choose(int& current, int index) {
    current = index;
    ShowButtons();
    SaveData();
}

void DataSetPanel::LoadData() {
    const Settings& settings = Service<Settings>();
    currentLevelIndex = settings.GetInt(settingKeys[0]);
    currentTruckIndex = settings.GetInt(settingKeys[1]);
    currentMiningToolIndex = settings.GetInt(settingKeys[2]);
}

void DataSetPanel::SaveData() {
    Settings& settings = Service<Settings>();
    settings.Together([&] {
        settings.SetInt(settingKeys[0], currentLevelIndex);
        settings.SetInt(settingKeys[1], currentTruckIndex);
        settings.SetInt(settingKeys[2], currentMiningToolIndex);
    });
}

void DataSetPanel::InitButtons() {
    using Type = DataChooseButton::DataType;
    // Rebuilds one row: the old buttons go, and count clones numbered from 0 take their place. The
    // number serves as node name, label and dataIndex alike.
    const auto fill = [this](Ref<Button> prefab, int count, std::vector<Ref<Button>>& row, Type type) {
        for (auto button : std::exchange(row, {})) button->node->DestroyNow();
        for (int i = 0; i < count; ++i) {
            const auto button = row.emplace_back(Clone(prefab, prefab->node->Parent()));
            button->SetActive(true);
            button->node->name = std::to_string(i);
            button->GetInChildren<Text>()->text = std::to_string(i);
            const auto chooser = button->Get<DataChooseButton>();
            chooser->thisDataType = type;
            chooser->dataIndex = i;
            // The button reports its press through this reference, so it must be set before the
            // button can be used.
            chooser->dataSetPanel = this;
        }
        // Only the numbered clones remain visible. A later rebuild still works, as each clone is
        // switched on by itself.
        prefab->SetActive(false);
    };
    fill(levelChooseButtonPrefab, levelChooseCountTotal, levelButtons, Type::Level);
    fill(truckChooseButtonPrefab, truckChooseCountTotal, truckButtons, Type::Truck);
    fill(miningToolChooseButtonPrefab, miningToolChooseCountTotal, miningToolButtons, Type::MiningTool);
}

void DataSetPanel::SortButtons() {
    for (const auto* row : {&levelButtons, &truckButtons, &miningToolButtons}) {
        // Move shifts each button from where it stands, and fresh clones share the prefab's place.
        // With a gap of 100, button 3 goes 300 to the right. A second call would add the offsets
        // again, so it belongs after each InitButtons, once.
        for (int i = 0; auto button : *row) button->node->Move({buttonGap * float(i++), 0, 0});
    }
}

void DataSetPanel::ShowButtons() {
    const std::pair<const std::vector<Ref<Button>>*, int> rows[] = {{&levelButtons, currentLevelIndex},
                                                                    {&truckButtons, currentTruckIndex},
                                                                    {&miningToolButtons, currentMiningToolIndex}};
    for (const auto& [row, current] : rows) {
        // The whole row is reset to white first, so the previously chosen button loses its green.
        for (auto button : *row) button->Get<Image>()->color = Color::white;
        // A stored index may lie outside the row, such as 5 in a row of 4 trucks; then no button
        // turns green. The test for a negative index comes before the cast to size_t, which would
        // turn it into a huge number.
        if (current >= 0 && current < std::ssize(*row)) (*row)[size_t(current)]->Get<Image>()->color = Color::green;
    }
}

void DataChooseButton::OnPointerDown(const PointerEvent& event) {
    ContainerBase::OnPointerDown(event);
    switch (thisDataType) {
        case DataType::Level: return dataSetPanel->LevelChoose(dataIndex);
        case DataType::Truck: return dataSetPanel->TruckChoose(dataIndex);
        case DataType::MiningTool: return dataSetPanel->MiningToolChoose(dataIndex);
    }
}

void DebugDeviceStuffContainer::OnStart() {
    // Without a data asset, the name and icon set on the component stay as they are, and a press
    // uses that name.
    if (!currentDeviceDataSO) return;
    deviceNameString = currentDeviceDataSO->deviceName;
    deviceIcon = currentDeviceDataSO->deviceIcon;
    deviceImage->sprite = deviceIcon;
}

void DebugDeviceStuffContainer::OnPointerDown(const PointerEvent&) {
    // The run gains this device.
    if (DevicesManager::instance) DevicesManager::instance->UnlockedNewDevice(deviceNameString);
}

void DebugFindBluePrintContainer::OnStart() {
    // With no sprite set, the image keeps the one it already has.
    if (bluePrintIconSprite) bluePrintIconImage->sprite = bluePrintIconSprite;
}

void DebugFindBluePrintContainer::OnPointerDown(const PointerEvent&) {
    BluePrintAndUnlockManager& blueprints = *BluePrintAndUnlockManager::instance;
    // These two names are commands, not blueprints: the manager picks what is found, and the
    // return skips the effect below, which needs a real blueprint name.
    if (bluePrintName == "next") return blueprints.FondNextBluePrint();
    if (bluePrintName == "nextBossBluePrint") return blueprints.FondNextBossBluePrint();
    blueprints.FondBluePrint(bluePrintName);
    FondNewStuffEffectPanel::instance->FondNewBluePrint(bluePrintName);
}

void DebugFindRelicPanel::SpawnContainers() {
    for (auto card : std::exchange(containerList, {})) card->node->DestroyNow();
    // The prefab is active while it is cloned, so the cards start active; it is switched off again
    // after the loop.
    containerPrefab->SetActive(true);
    const Vec3 origin = containerPrefab->node->LocalPosition();
    int index = 0;
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
        // Skipping before the index advances leaves no gap in the grid for a banned relic.
        if (relic->ban) continue;
        const auto card = containerList.emplace_back(Clone(containerPrefab, containerPrefab->node->Parent()));
        card->LoadRelicData(relic);
        // Integer division gives the row. With 6 to a row and a gap of 90, index 8 falls in column
        // 2 of row 1, which is 180 right of and 90 below the prefab.
        const Vec2 cell(index % rowContainersCount, index / rowContainersCount);
        card->node->SetLocalPosition(origin + Vec3(containerGap * cell.x, -containerGap * cell.y, 0));
        card->node->name = relic->relicName;
        ++index;
    }
    containerPrefab->SetActive(false);
}

void DebugRelicStuffContainer::LoadRelicData(Ref<RelicDataSO> relic) {
    currentRelicDataSO = relic;
    relicImage->sprite = relic->relicIcon;
    // A card may be filled before ColorManager has set its own instance, so it is looked up in the
    // scene and kept for the cards that follow.
    if (!ColorManager::instance) ColorManager::instance = FindInScene<ColorManager>();
    const ColorManager& colors = *ColorManager::instance;
    // The rarity colours the image on the card's own node; relicImage, which holds the icon, keeps
    // its colour.
    Get<Image>()->color = relic->ByRarity(colors.relicNormalColor, colors.relicGoldenColor, colors.relicRainbowColor);
}

void DebugRelicStuffContainer::OnPointerDown(const PointerEvent&) {
    RelicManager::AddRelicStatic(currentRelicDataSO->relicName);
}

void DebugRelicStuffContainer::OnPointerEnter(const PointerEvent&) {
    EffectCanvas::instance->ShowDescriptionPanel(Position(), currentRelicDataSO->relicNameCH,
                                                 currentRelicDataSO->relicDescriptionCH);
}

void DebugRelicStuffContainer::OnPointerExit(const PointerEvent&) { EffectCanvas::instance->HideDescriptionPanel(); }

void DebugRelicStuffContainer::FixIconSize() {
    // Leaves the icon 15 units smaller than the card in both width and height, whatever the card's
    // size.
    relicImage->Get<RectTransform>()->SetSize(Get<RectTransform>()->Size() - Vec2(15, 15));
}
