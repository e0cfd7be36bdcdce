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
    /// Lines up the icons, and shows the row if there are any.
    std::vector<Ref<Image>> FillRow(Ref<Image> row, Ref<Image> prefab, const std::vector<Ref<Sprite>>& icons);
    Routine FadeIn();
};
