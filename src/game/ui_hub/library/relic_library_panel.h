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
    void OnPointerEnter(const PointerEvent&) override { ShowDescription(); }
    void OnPointerExit(const PointerEvent&) override;
    /// The same, for a pad or keys, which press the card in place of pointing at it.
    void ShowDescription();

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
    int containerRowCount = 15;  ///< Upright on a phone; held sideways, `sidewaysRowCount`.

    void OnEnable() override { SpawnContainers(); }
    /// A card read with a pad has no pointer to leave it: its description goes with the library.
    void OnDisable() override;
    void OnLateFrame() override;

    void SpawnContainers();

private:
    /// Held sideways, on a canvas that turns, the rows are longer.
    static constexpr int sidewaysRowCount = 13;
    bool sideways = false;  ///< How the cards stand now.
};

/// The hub button that opens the library, marked when the last run found relics.
class RelicLibraryButton : public Component {
public:
    Ref<Image> exclamationMark;

    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
    void ButtonClickDown();
};
