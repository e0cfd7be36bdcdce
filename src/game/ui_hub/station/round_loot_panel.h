#pragma once

#include "engine/scene/component.h"

class Image;
class SpaceMainCanvas;
class Sprite;

/// What the last run brought home: a row for its diamonds, and one for each kind of find.
class RoundLootPanel : public Component {
public:
    Ref<SpaceMainCanvas> spaceMainCanvas;
    Ref<Image> relicContainerPrefab, deviceContainerPrefab, bluePrintContainerPrefab;  ///< Each inside its row.
    std::vector<Ref<Image>> relicContainerList, deviceContainerList, bluePrintContainerList;
    std::vector<Ref<Image>> rootContainerlList;  ///< The rows shown.
    Ref<Image> diamondLootContainer, relicLootContainer, deviceLootContainer, bluePrintLootContainer;

    void OnStart() override;
    void OnDisable() override;

    void ConfirmButton();

private:
    void ShowDiamondLoot();
    void ShowRelicContainers();
    void ShowDeviceContainers();
    void ShowBluePrintContainers();
    /// One icon for each find, beside the kind's template, which stays hidden.
    static std::vector<Ref<Image>> SpawnIcons(Ref<Image> prefab, const std::vector<Ref<Sprite>>& icons);
    /// Shows the rows that have something to show, centred one above the other.
    void CheckLootContainers();
    /// Centres a row's icons, and shrinks them together if they would not fit in it.
    static void SortList(const std::vector<Ref<Image>>& icons, Ref<Image> row);
    Routine FadeIn();
};
