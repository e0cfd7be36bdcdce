/*
 * Keeps a centred grid of relic icons in step with the counts it is told, and answers the pointer
 * on each of them. DisplaySingleRelic finds an icon by its counter name or clones a new one, then
 * has the icon refresh itself. The first Refresh looks up the relic's data and keeps it. Hovering
 * and the debug clicks read that data, so an icon has to be refreshed before the pointer can reach
 * it.
 */
#include "game/ui_round/relics/relic_display_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/holders.h"
#include "game/core/settings/debug_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/ui_round/effects/effect_canvas.h"

COMPONENT(RelicDisplayContainer, Component,
          FIELDS(relicName, relicCount, relicIconImage, countContainer, currentRelicDataSO));
COMPONENT(RelicDisplayPanel, Component, FIELDS(containerPrefab, containerList, bgImage, gapDistance, iconsPerRow));

void RelicDisplayContainer::Refresh() {
    // A single copy shows no number. The text is written even while its container is hidden, which
    // is why the search includes inactive children.
    countContainer->SetActive(relicCount > 1);
    countContainer->GetInChildren<Text>(Inactive::Include)->text = std::to_string(relicCount);
    // The assets are searched once for an icon. Later refreshes change only the number, as the
    // sprite and colour are set already.
    if (currentRelicDataSO) return;
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
        // The icon named "anchorCount" belongs to the asset whose key is "anchor".
        if (relic->relicName + "Count" == relicName) currentRelicDataSO = relic;
    }
    const ColorManager& colors = *ColorManager::instance;
    relicIconImage->sprite = currentRelicDataSO->relicIcon;
    Get<Image>()->color =
        currentRelicDataSO->ByRarity(colors.relicNormalColor, colors.relicGoldenColor, colors.relicRainbowColor);
}

std::string RelicDisplayContainer::Description() const {
    std::string text = currentRelicDataSO->Description();
    for (const SpecialValueGroup& line : currentRelicDataSO->sperialValue) {
        // Read anew for each hover. In percent mode a value of 0.25 is formatted as 25 and
        // followed by "%".
        const float value = RelicManager::instance->GetValueByString(line.specialValueValue);
        text += fmt::format("\n\n{}:{}", LocalisationSystem::Pick(line.specialValueHeadEN, line.specialValueHead),
                            line.percentMode ? FormatNumber(value * 100) + "%" : FormatNumber(value));
    }
    return text;
}

void RelicDisplayContainer::OnPointerEnter(const PointerEvent&) {
    EffectCanvas::instance->ShowDescriptionPanelFor(*node, Position(), currentRelicDataSO->Title(), Description());
}

void RelicDisplayContainer::OnPointerExit(const PointerEvent&) { EffectCanvas::instance->HideDescriptionPanel(); }

void RelicDisplayContainer::OnPointerDown(const PointerEvent&) {
    if (!DebugManager::instance->relicTest) return;
    // The manager is given the bare key from the data, not the counter name that the icon carries.
    if (!Input::Down(MouseButton::Right)) return RelicManager::instance->AddRelic(currentRelicDataSO->relicName);
    RelicManager::instance->RemoveRelic(currentRelicDataSO->relicName);
    // At a count of 0 DisplaySingleRelic has taken this icon off the bar, so the description is
    // put away here instead of waiting for the pointer to leave.
    if (relicCount == 0) EffectCanvas::instance->HideDescriptionPanel();
}

void RelicDisplayContainer::Shake(float seconds, float scaleRandomness) {
    ShakeRotation(node, seconds, 50, 50, 20).RealTime();
    ShakeScale(node, seconds, 1, 10, scaleRandomness).RealTime();
}

void RelicDisplayPanel::OnCreate() {
    instance = this;
    bgImage = Get<Image>();
    containerPrefab->SetActive(false);
    RefreshContainerPos();
}

Ref<RelicDisplayContainer> RelicDisplayPanel::Icon(std::string_view relicName) const {
    const auto icon = std::ranges::find_if(containerList, [&](auto shown) { return shown->relicName == relicName; });
    return icon == containerList.end() ? nullptr : *icon;
}

void RelicDisplayPanel::DisplaySingleRelic(const std::string& relicName, int count) {
    auto icon = Icon(relicName);
    if (!icon) {
        if (count == 0) return;
        icon = containerList.emplace_back(Clone(containerPrefab, containerPrefab->node->Parent()));
        icon->relicName = relicName;
        icon->SetActive(true);
        RefreshContainerPos();
    }
    icon->relicCount = count;
    icon->Refresh();
    // The count is stored before this point, so OnPointerDown can see the 0 afterwards. The local
    // reference keeps the icon at hand once the list has dropped it.
    if (count != 0) return;
    std::erase(containerList, icon);
    icon->node->Destroy();
}

void RelicDisplayPanel::RefreshContainerPos() {
    constexpr float border = 6;
    const int icons = std::ssize(containerList);
    // Columns, then rows rounded up: 12 icons at 10 to a row give 10 by 2. Icon 11 is in column 1
    // of row 1, which is (-3.5, 0.5) from the centre, or (-210, -30) at a gap of 60.
    const Vec2 grid(std::min(icons, iconsPerRow), (icons + iconsPerRow - 1) / iconsPerRow);
    for (int i = 0; i < icons; ++i) {
        const Vec2 cell = Vec2(i % iconsPerRow, i / iconsPerRow) - (grid - 1.f) / 2.f;
        containerList[i]->node->SetLocalPosition({cell.x * gapDistance, -cell.y * gapDistance, 0});
    }
    // Without icons the border alone would still leave a 12 by 12 square, so the image is switched
    // off.
    bgImage->SetEnabled(icons > 0);
    bgImage->Rect().SetSize(grid * gapDistance + 2 * border);
}

Vec3 RelicDisplayPanel::GetRelicContainerPos(std::string_view relicName) const {
    const auto icon = Icon(relicName);
    return icon ? icon->Position() : Vec3();
}

void RelicDisplayPanel::RelicContainerShake(std::string_view relicName) {
    if (const auto icon = Icon(relicName)) icon->ContainerShake();
}

void RelicDisplayPanel::RelicContainerShakeFast(std::string_view relicName) {
    if (const auto icon = Icon(relicName)) icon->ContainerShakeFast();
}
