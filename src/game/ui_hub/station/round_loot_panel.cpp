/*
 * Lays out the loot of the last run as centred rows of icons and reveals them one after another.
 * OnStart writes the diamond count and clones an icon for each find listed in RelicUnlockManager;
 * CheckLootContainers then picks and places the rows, and FadeIn animates them. The order matters,
 * because CheckLootContainers reads the icon lists and FadeIn reads the row list built from them.
 * ConfirmButton ends the panel and returns control to SpaceMainCanvas.
 */
#include "game/ui_hub/station/round_loot_panel.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/blue_print_data_so.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_hub/station/space_main_canvas.h"

COMPONENT(RoundLootPanel, Component,
          FIELDS(spaceMainCanvas, relicContainerPrefab, deviceContainerPrefab, bluePrintContainerPrefab,
                 relicContainerList, deviceContainerList, bluePrintContainerList, rootContainerlList,
                 diamondLootContainer, relicLootContainer, deviceLootContainer, bluePrintLootContainer),
          OPERATIONS(ConfirmButton));

namespace {

constexpr float rowGap = 200;
constexpr float iconGap = 125;

/// Where the item of that index lies in a centred line.
float Centred(int index, int count, float gap) { return (index - (count - 1) * 0.5f) * gap; }

// The member pointer names the icon field, so one function serves relics, devices and blueprints.
// Each asset is dereferenced, so the list must not hold a null one.
template <class Asset>
std::vector<Ref<Sprite>> IconsOf(const std::vector<Ref<Asset>>& assets, Ref<Sprite> Asset::*icon) {
    std::vector<Ref<Sprite>> icons;
    icons.reserve(assets.size());
    for (auto asset : assets) icons.push_back(*asset.*icon);
    return icons;
}

}  // namespace

void RoundLootPanel::OnStart() {
    ShowDiamondLoot();
    ShowRelicContainers();
    ShowDeviceContainers();
    ShowBluePrintContainers();
    CheckLootContainers();
    Run(FadeIn());
}

void RoundLootPanel::OnDisable() {
    // A conversation hides the hub for a while, which may cut the fade-in short.
    node->SetLocalScale(1);
    // FadeIn sets the rows to scale 0 before it grows them one by one. A row it had not reached
    // would otherwise stay invisible.
    for (auto row : rootContainerlList) {
        if (row) row->node->SetLocalScale(1);
    }
}

void RoundLootPanel::ConfirmButton() {
    // This loot is what SpaceMainCanvas::OnStart tests to decide whether to open the panel, so it
    // is cleared once the player has confirmed it.
    RelicUnlockManager::instance->ClearRoundLoot();
    spaceMainCanvas->ShowRoundLootPanelOver();
}

void RoundLootPanel::ShowDiamondLoot() {
    diamondLootContainer->GetInChildren<Text>()->text = fmt::format(
        "{}: {}", LocalisationSystem::GetUILocalisedValue("diamondGot"), MoneyManager::instance->diamondTemporaryCount);
}

void RoundLootPanel::ShowRelicContainers() {
    const auto& relics = RelicUnlockManager::instance->roundLootRelicDataSOList;
    relicContainerList = SpawnIcons(relicContainerPrefab, IconsOf(relics, &RelicDataSO::relicIcon));
}

void RoundLootPanel::ShowDeviceContainers() {
    const auto& devices = RelicUnlockManager::instance->roundLootDeviceDataSOList;
    deviceContainerList = SpawnIcons(deviceContainerPrefab, IconsOf(devices, &DeviceDataSO::deviceIcon));
}

void RoundLootPanel::ShowBluePrintContainers() {
    const auto& bluePrints = RelicUnlockManager::instance->roundLootBluePrintDataSOList;
    bluePrintContainerList = SpawnIcons(bluePrintContainerPrefab, IconsOf(bluePrints, &BluePrintDataSO::bluePrintIcon));
}

std::vector<Ref<Image>> RoundLootPanel::SpawnIcons(Ref<Image> prefab, const std::vector<Ref<Sprite>>& icons) {
    std::vector<Ref<Image>> images;
    for (auto icon : icons) {
        // The clone gets the template's parent, so SortList can place all icons in one coordinate
        // space. As the template is hidden, each clone has to be activated.
        const auto image = images.emplace_back(Clone(prefab, prefab->node->Parent()));
        image->sprite = icon;
        image->SetActive(true);
    }
    return images;
}

void RoundLootPanel::CheckLootContainers() {
    // The diamond row is always listed, and first, so it stands at the top even when nothing else
    // was found.
    rootContainerlList = {diamondLootContainer};
    const std::pair<Ref<Image>, const std::vector<Ref<Image>>&> kinds[] = {
        {relicLootContainer, relicContainerList},
        {deviceLootContainer, deviceContainerList},
        {bluePrintLootContainer, bluePrintContainerList}};
    for (const auto& [row, icons] : kinds) {
        row->SetActive(!icons.empty());
        // SortList calls front() on the icons, so an empty list must not reach it.
        if (icons.empty()) continue;
        SortList(icons, row);
        rootContainerlList.push_back(row);
    }
    const int rows = std::ssize(rootContainerlList);
    // Negated so that earlier rows get the larger y. With three rows Centred gives -200, 0 and
    // 200, so they lie at 200, 0 and -200; a lone diamond row lies at 0.
    for (int i = 0; i < rows; ++i) rootContainerlList[i]->node->SetLocalPosition({0, -Centred(i, rows, rowGap), 0});
}

void RoundLootPanel::SortList(const std::vector<Ref<Image>>& icons, Ref<Image> row) {
    const int count = std::ssize(icons);
    for (int i = 0; i < count; ++i) icons[i]->node->SetLocalPosition({Centred(i, count, iconGap), 0, 0});
    // Scales the icons' common parent, which keeps their spacing in proportion. The needed width
    // counts one gap beyond each outer centre: four icons need 125 * 5 = 625 units, so a row 500
    // wide shrinks them to 0.8. The cap of 1 keeps a short line from being enlarged.
    icons.front()->node->Parent()->SetLocalScale(std::min(1.f, row->Rect().Size().x / (iconGap * (count + 1))));
}

Routine RoundLootPanel::FadeIn() {
    node->SetLocalScale(0);
    co_await RealSeconds(1);
    AudioManager::instance->PlayClip("GameSounds/panelOpen");
    TweenScale(node, 1, 0.25f).RealTime();
    // The rows are zeroed before the routine next waits, so they do not appear at full size while
    // the panel itself grows.
    for (auto row : rootContainerlList) row->node->SetLocalScale(0);
    for (auto row : rootContainerlList) {
        AudioManager::instance->PlayClip("GameSounds/cardFlip");
        TweenScale(row, 1, 0.25f);
        // Shorter than a row's 0.25 second tween, so neighbouring rows overlap. With four rows the
        // last one starts 0.45 seconds after the first.
        co_await RealSeconds(0.15f);
    }
}
