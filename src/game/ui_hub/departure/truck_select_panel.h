#pragma once

#include "game/ui_round/panels/panel_base.h"

class Image;
class MiningToolSelectContainer;
class Text;
class TruckAnimation;
class TruckDataSO;
class TruckSelectContainer;

/// The choice of truck and mining tool before a run. Its cards are dealt anew each time it is shown, and every choice
/// is saved at once. On a phone held sideways, its canvas turns and the cards stand as on a desktop, four to a row.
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
    int rowCount = 2;  ///< Cards in a row, upright.
    float containerDistance = 700;
    float truckContainerPosY = 1500;
    float miningToolContainerPosY = -300;
    std::vector<Ref<TruckAnimation>> truckAnimations;  ///< The models that the cards' cameras film.
    Ref<Node> noMiningModeDescriptionPanel;
    Ref<Node> previews;  ///< Holds those models and cameras, which run only while the panel shows.
    Ref<Text> chosenTruckText;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ChangeTruckIndex(int index);
    void ChangeMiningToolIndex(int index);

private:
    void GetTruckIndexAndMiningToolIndex();
    void InitTruckAndMiningToolData();
    void SpawnContainers();
    void SpawnMiningToolSelectContainers();
    template <class Card>
    Ref<Card> Deal(Ref<Card> prefab, std::vector<Ref<Card>>& grid);
    /// Stands the cards in their grids, upright or sideways.
    void PlaceCards();
    void ShowCurrentSelectedBox();
    void SetTruckSelectAnimation();

    bool sideways = false;  ///< How the cards stand now.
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
