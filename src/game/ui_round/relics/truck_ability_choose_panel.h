#pragma once

#include "game/ui_round/choice/choice_panel.h"
#include "game/ui_round/panels/container_base.h"

class TruckAbilityDataSO;

/// The card of an ability. For one that the truck has already, it compares this level with the next.
class TruckAbilityChooseContainer : public ContainerBase {
public:
    Ref<TruckAbilityDataSO> currentTruckAbilityDataSO;
    int currentAbilityLevel = 0;
    Ref<Text> titleText, descriptionText, specialValueText, currentLevelText;
    Ref<Image> iconImage;

    void PointDown() override;
    void ButtonClickDown() { PointDown(); }

    void SetTruckAbilityDataSO(Ref<TruckAbilityDataSO> ability);
    void ShowContainer();
};

/// The choice among three abilities for the truck, all shown at once.
class TruckAbilityChoosePanel : public ChoicePanel {
public:
    static inline Ref<TruckAbilityChoosePanel> instance;  ///< The newest.

    std::vector<Ref<TruckAbilityChooseContainer>> containerList;
    Ref<TruckAbilityChooseContainer> containerPrefab;
    int refreshLastTime = 0;  ///< Refreshes left.
    Ref<Image> refreshButtonImage;
    Ref<Text> refreshButtonText;
    float distanceBetweenContainers = 200;
    bool sortVertical = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void LoadData() { refreshLastTime = RefreshCount(); }
    void ShowRefreshButtonText();
    void SpawnContainers() override;
    void SortContainers() { LineUp(distanceBetweenContainers, sortVertical); }
    void RefreshButton();
    void ChooseTruckAbilittyContainer(TruckAbilityChooseContainer& container);

private:
    static constexpr int offered = 3;
};
