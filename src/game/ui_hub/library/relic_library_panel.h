#pragma once

// The hub's relic library: every relic as an icon card, grouped by rarity, the locked ones in black.

#include "engine/scene/component.h"

class Image;
class RelicDataSO;

class RelicInLibraryContainer : public Component {
public:
    Ref<RelicDataSO> currentRelicDataSO;
    Ref<Image> relicIconImage;
    bool remind = false;  ///< Unlocked since the player last looked.
    Ref<Image> remindMarkImage;

    /// Shows its name, description and unlock condition; hovering forgets the reminder for good.
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void SetRelicDataSO(Ref<RelicDataSO> relic);
    void CheckRemindMark();

private:
    void ShowRelic();
};

/// Builds its cards each time it opens, so relics unlocked meanwhile show in colour.
class RelicLibraryPanel : public Component {
public:
    Ref<RelicInLibraryContainer> containerPrefab;  ///< Placed where the first card goes.
    std::vector<Ref<RelicInLibraryContainer>> containerList;
    float containerGap = 100;
    int containerRowCount = 15;

    void OnEnable() override { SpawnContainers(); }

    void SpawnContainers();
};

/// The hub button that opens the library, marked when the last run found relics.
class RelicLibraryButton : public Component {
public:
    Ref<Image> exclamationMark;

    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
    void ButtonClickDown();
};
