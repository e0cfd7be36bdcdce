/*
 * Builds the departure choice from the truck and tool assets and keeps the stored indexes, the
 * selection boxes and the preview models in step with it. Each time it is enabled, the panel reads
 * the saved choice, refreshes the unlock flags on the assets, deals new cards and lays them out. A
 * press on an unlocked truck card calls back into the panel, which stores the index, saves the
 * slot and moves the box.
 */
#include "game/ui_hub/departure/truck_select_panel.h"

#include "engine/anim/tween.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/mining_tool_data_so.h"
#include "game/core/data/truck_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/body/truck_animation.h"
#include "game/ui_hub/departure/mining_tool_select_container.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"

COMPONENT(TruckSelectPanel, PanelBase,
          FIELDS(containerPrefab, miningToolSelectContainerPrefab, containerList, miningToolSelectContainerList,
                 truckIndex, miningToolIndex, currentTruckSelectContainer, currentMiningToolSelectContainer,
                 truckSelectedBox, miningToolSelectedBox, rowCount, containerDistance, truckContainerPosY,
                 miningToolContainerPosY, truckAnimations, noMiningModeDescriptionPanel, previews, chosenTruckText),
          OPERATIONS(ChangeTruckIndex, ChangeMiningToolIndex));
COMPONENT(TruckSelectContainer, Component, FIELDS(truckDataSO, truckNameText, truckIconImage, truckRawImage),
          OPERATIONS(ButtonClickDown));

namespace {

// The flag is the kind, the capitalised name and "BluePrintGot" run together, so renaming an
// asset's truckName or miningToolName also changes which save flag unlocks it.
bool HasBluePrint(std::string_view kind, std::string_view name) {
    const std::string flag = fmt::format("{}{}BluePrintGot", kind, Capitalized(name));
    return BluePrintAndUnlockManager::instance->GetValueByString(flag) != 0;
}

struct Grid {
    int rowCount;
    float distance, trucksTop, toolsTop;
};
/// Held sideways, the cards stand as on a desktop: the trucks in a row above the tools.
constexpr Grid sidewaysGrid{4, 420, 250, -185};

// Copies a local position, so box and card need parents with the same coordinates. The box ends up
// 20 units wider and taller than the card.
void Surround(Image& box, const Node& card) {
    box.node->SetLocalPosition(card.LocalPosition());
    box.Rect().SetSize(AreaOf(card).Size() + 20.f);
}

}  // namespace

void TruckSelectPanel::OnEnable() {
    if (const auto offer = BuyMiningToolChildTypePanel::instance) offer->HidePanel();
    previews->SetActive(true);
    // The order matters from here: the cards read the unlock flags as they are spawned, and
    // PlaceCards ends by looking up both stored indexes in the filled lists.
    GetTruckIndexAndMiningToolIndex();
    InitTruckAndMiningToolData();
    SpawnContainers();
    SpawnMiningToolSelectContainers();
    PlaceCards();
    SetTruckSelectAnimation();
}

void TruckSelectPanel::OnLateFrame() {
    // PlaceCards updates sideways, so one turn of the canvas causes one new layout, not one per
    // frame.
    if (!CanvasTurnedFrom(*node, sideways)) return;
    PlaceCards();
}

void TruckSelectPanel::OnDisable() {
    if (previews) previews->SetActive(false);
    // A card under the pointer may have opened this introduction, so it is closed here without
    // waiting for that card's OnPointerExit.
    if (EffectCanvas::instance) EffectCanvas::instance->HideUpgradeIntroductionPanel();
}

void TruckSelectPanel::ChangeTruckIndex(int index) {
    truckIndex = index;
    // The setting is written before SaveSlot, so the slot is saved with the new choice already in
    // place.
    Service<Settings>().SetInt("truckIndex", index);
    DataPersistenceManager::SaveSlot();
    ShowCurrentSelectedBox();
    SetTruckSelectAnimation();
}

void TruckSelectPanel::ChangeMiningToolIndex(int index) {
    miningToolIndex = index;
    Service<Settings>().SetInt("miningToolIndex", index);
    DataPersistenceManager::SaveSlot();
    ShowCurrentSelectedBox();
}

void TruckSelectPanel::GetTruckIndexAndMiningToolIndex() {
    truckIndex = PlayerPrefsManager::StoredTruck();
    miningToolIndex = PlayerPrefsManager::StoredMiningTool();
}

void TruckSelectPanel::InitTruckAndMiningToolData() {
    // The result is kept on the asset itself, where ShowData, OnPointerEnter and ButtonClickDown
    // read it through truckDataSO.
    for (auto truck : LoadAll<TruckDataSO>("TruckDataSO")) truck->unlocked = HasBluePrint("truck", truck->truckName);
    for (auto tool : LoadAll<MiningToolDataSO>("MiningToolDataSO")) {
        tool->unlocked = HasBluePrint("miningTool", tool->miningToolName);
    }
}

template <class Card>
Ref<Card> TruckSelectPanel::Deal(Ref<Card> prefab, std::vector<Ref<Card>>& grid) {
    // The clone goes beside its prefab, under the same parent, and is switched on explicitly, so
    // the prefab can stay inactive as a template.
    const auto card = grid.emplace_back(Clone(prefab, prefab->node->Parent()));
    card->SetActive(true);
    return card;
}

void TruckSelectPanel::PlaceCards() {
    sideways = OnTurnedCanvas(*node);
    const Grid grid =
        sideways ? sidewaysGrid : Grid{rowCount, containerDistance, truckContainerPosY, miningToolContainerPosY};
    // Each grid's first row is at its top.
    const auto place = [&](const auto& cards, float top) {
        for (int index = 0; const auto& card : cards) {
            // The column is centred on zero and the row counts downwards. With 2 cards to a row, a
            // distance of 700 and a top of 1500, index 3 gives the cell (0.5, -1) and so the
            // position (350, 800).
            const Vec2 cell(index % grid.rowCount - (grid.rowCount - 1) * 0.5f, -(index / grid.rowCount));
            card->node->SetLocalPosition({Vec2(0, top) + cell * grid.distance, 0});
            ++index;
        }
    };
    place(containerList, grid.trucksTop);
    place(miningToolSelectContainerList, grid.toolsTop);
    // The boxes hold copies of the card positions, so they must be set again after every layout.
    ShowCurrentSelectedBox();
}

void TruckSelectPanel::SpawnContainers() {
    // The exchange empties the list before the old nodes are destroyed, so Deal then fills it from
    // index 0.
    for (auto card : std::exchange(containerList, {})) card->node->DestroyNow();
    for (auto truck : LoadAll<TruckDataSO>("TruckDataSO")) {
        const auto card = Deal(containerPrefab, containerList);
        card->node->name = truck->truckName;
        card->truckDataSO = truck;
        card->ShowData();
    }
}

void TruckSelectPanel::SpawnMiningToolSelectContainers() {
    for (auto card : std::exchange(miningToolSelectContainerList, {})) card->node->DestroyNow();
    const bool mining = SpaceMainCanvas::instance->planetIndex != SpaceMainCanvas::timeCrackIndex;
    noMiningModeDescriptionPanel->SetActive(!mining);
    // In the time crack the tool list stays empty; ShowCurrentSelectedBox takes that as the sign
    // to hide the tool box.
    if (!mining) return;
    for (auto tool : LoadAll<MiningToolDataSO>("MiningToolDataSO")) {
        const auto card = Deal(miningToolSelectContainerPrefab, miningToolSelectContainerList);
        card->node->name = tool->miningToolNameFixed;
        card->miningToolDataSO = tool;
        card->ShowData();
    }
}

void TruckSelectPanel::ShowCurrentSelectedBox() {
    // The index is a position in the list, while a pressed card passes its asset's truckIndex, so
    // the assets must load in the order of their truckIndex. An index outside the list makes at()
    // throw.
    currentTruckSelectContainer = containerList.at(truckIndex);
    Surround(*truckSelectedBox, *currentTruckSelectContainer->node);
    chosenTruckText->text = currentTruckSelectContainer->Description();

    // The list is tested before the lookup because a stored tool index has no card to point to
    // when no tools are dealt.
    miningToolSelectedBox->SetActive(!miningToolSelectContainerList.empty());
    if (miningToolSelectContainerList.empty()) return;
    currentMiningToolSelectContainer = miningToolSelectContainerList.at(miningToolIndex);
    Surround(*miningToolSelectedBox, *currentMiningToolSelectContainer->node);
}

void TruckSelectPanel::SetTruckSelectAnimation() {
    for (int i = 0; auto model : truckAnimations) {
        // The position in truckAnimations is compared with truckIndex, so the models must be
        // listed in truck index order. Only the chosen one gets its move speed.
        i++ == truckIndex ? model->SetMoveSpeedToOne() : model->SetMoveSpeedToZero();
    }
}

void TruckSelectContainer::OnPointerEnter(const PointerEvent&) {
    constexpr float raised = 1.05f;
    TweenScale(node, raised, 0.1f).RealTime();
    // A locked card still grows under the pointer but keeps its description to itself.
    if (!truckDataSO->unlocked) return;
    // The introduction is placed one and a half card widths to the right of the card's own
    // position.
    const Vec3 beside = node->LocalPosition() + Vec3(1.5f * AreaOf(*node).Size().x, 0, 0);
    EffectCanvas::instance->ShowUpgradeIntroductionPanelFor(*node, beside, Description(), raised);
}

void TruckSelectContainer::OnPointerExit(const PointerEvent&) {
    TweenScale(node, 1, 0.1f).RealTime();
    EffectCanvas::instance->HideUpgradeIntroductionPanel();
}

void TruckSelectContainer::ShowData() {
    const TruckDataSO& truck = *truckDataSO;
    truckNameText->text = truck.unlocked ? LocalisationSystem::Pick(truck.truckName, truck.truckNameCH)
                                         : LocalisationSystem::GetUILocalisedValue("locked");
    truckIconImage->sprite = truck.truckIcon;
    truckRawImage->texture = truck.truckRenderTexture;
    // A locked truck is tinted black in both images, and its name above gives way to the "locked"
    // text.
    truckIconImage->color = truckRawImage->color = truck.unlocked ? Color::white : Color::black;
}

void TruckSelectContainer::ButtonClickDown() {
    if (truckDataSO->unlocked) GetInParents<TruckSelectPanel>()->ChangeTruckIndex(truckDataSO->truckIndex);
}

std::string TruckSelectContainer::Description() const {
    return LocalisationSystem::Pick(truckDataSO->truckDescription, truckDataSO->truckDescriptionCH);
}
