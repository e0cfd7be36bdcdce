#pragma once

#include "game/ui_round/panels/panel_base.h"

class Image;
class MiningToolSelectContainer;
class Text;
class TruckAnimation;
class TruckDataSO;
class TruckSelectContainer;

/// The choice of truck and mining tool before a run. Its cards are dealt anew each time it is shown, and every choice
/// is saved at once.
class TruckSelectPanel : public PanelBase {
public:
    Ref<TruckSelectContainer> containerPrefab;
    Ref<MiningToolSelectContainer> miningToolSelectContainerPrefab;
    std::vector<Ref<TruckSelectContainer>> containerList;
    std::vector<Ref<MiningToolSelectContainer>> miningToolSelectContainerList;
    int truckIndex = 0;
    int miningToolIndex = 0;
    Ref<TruckSelectContainer> currentTruckSelectContainer;
    Ref<MiningToolSelectContainer> currentMiningToolSelectContainer;
    Ref<Image> truckSelectedBox, miningToolSelectedBox;
    int rowCount = 2;  ///< Cards in a row.
    float containerDistance = 700;
    float truckContainerPosY = 1500;
    float miningToolContainerPosY = -300;
    std::vector<Ref<TruckAnimation>> truckAnimations;  ///< The models that the cards' cameras film.
    Ref<Node> noMiningModeDescriptionPanel;
    Ref<Node> previews;  ///< Holds those models and cameras, which run only while the panel shows.
    Ref<Text> chosenTruckText;

    void OnEnable() override;
    void OnDisable() override;

    void ChangeTruckIndex(int index);
    void ChangeMiningToolIndex(int index);

private:
    void GetTruckIndexAndMiningToolIndex();
    void InitTruckAndMiningToolData();
    void SpawnContainers();
    void SpawnMiningToolSelectContainers();
    /// Adds a copy of the template to a grid whose first row is at that height.
    template <class Card>
    Ref<Card> Deal(Ref<Card> prefab, std::vector<Ref<Card>>& grid, float top);
    void ShowCurrentSelectedBox();
    void SetTruckSelectAnimation();
};

class TruckSelectContainer : public Component {
public:
    Ref<TruckDataSO> truckDataSO;
    Ref<Text> truckNameText;
    Ref<Image> truckIconImage, truckRawImage;

    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void ShowData();
    void ButtonClickDown();
    std::string Description() const;
};
