#pragma once

#include "game/ui_round/choice/choice_card.h"
#include "game/ui_round/choice/choice_panel.h"

class TrinketDataSO;

class TrinketChooseContainer : public ChoiceCard {
public:
    Ref<TrinketDataSO> currentTrinketDataSO;
    Ref<Text> trinketNameText;
    Ref<Image> trinketIconImage;
    Ref<Text> trinketDescriptionText;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void ShowTrinkData();

private:
    void Pick() override;
};

/// The choice among three different trinkets. It can be neither refreshed nor declined.
class TrinketChoosePanel : public ChoicePanel {
public:
    std::vector<std::string> trinketNameList;  ///< Drawn, in the order of drawing.
    std::vector<Ref<TrinketDataSO>> trinketDataSOs;
    std::vector<Ref<TrinketDataSO>> chooseTrinketDataSOList;
    Ref<TrinketChooseContainer> containerPrefab;
    std::vector<Ref<TrinketChooseContainer>> containerList;
    Ref<Image> treasureBoxImage;
    bool sortVertical = false;

    void OnStart() override { SubmitButtons(); }

    void SpawnContainers() override { SpawnTrinketContainers(); }
    void SpawnTrinketContainers();
    /// From the right, or from the top.
    void SortContainers() { LineUp(-500, sortVertical, offered); }
    void ChooseOver();

private:
    static constexpr int offered = 3;
    static constexpr int draws = 100;

    void DrawNames();
};
