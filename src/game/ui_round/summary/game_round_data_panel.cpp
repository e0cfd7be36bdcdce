/*
 * Rebuilds the rows of the run history from the saved records and sizes the scroll area to hold
 * them. Each pass destroys the old rows, clones the template once per record, and lets the clone
 * write its own texts, so it can be repeated at will.
 */
#include "game/ui_round/summary/game_round_data_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/records/game_round_data_manager.h"

COMPONENT(RoundDataContainer, Component,
          FIELDS(roundIndexText, diamondGotText, diamondLostText, waveReachedText, monsterKilledText,
                 roundLastTimeText));
COMPONENT(GameRoundDataPanel, Component, FIELDS(containerList, containerPrefab, sortVertical, emptyNote),
          OPERATIONS(ShowAllGameRoundData));

void RoundDataContainer::ShowData(const RoundData& roundData) {
    roundIndexText->text = std::to_string(roundData.roundIndex);
    diamondGotText->text = std::to_string(roundData.diamondGot);
    diamondLostText->text = std::to_string(roundData.diamondLost);
    waveReachedText->text = std::to_string(roundData.waveReached);
    monsterKilledText->text = std::to_string(roundData.monsterKilled);
    roundLastTimeText->text = FormatNumber(roundData.roundLastTime) + "s";
}

void GameRoundDataPanel::ShowAllGameRoundData() {
    constexpr float spacing = 150;
    // The exchange empties the list before the new rows are made, as its size serves below as the
    // index of the next row.
    for (auto row : std::exchange(containerList, {})) row->node->Destroy();
    GameRoundDataManager::instance->ShowAllSavedRoundData();

    const Ref<Node> list = containerPrefab->node->Parent();
    const Vec3 step = sortVertical ? Vec3(0, -spacing, 0) : Vec3(spacing, 0, 0);
    for (const RoundData& run : GameRoundDataManager::instance->savedRoundDatas) {
        const auto row = Clone(containerPrefab, list);
        row->ShowData(run);
        // Placed before it is added: the first row keeps the template's place, and the third of a
        // vertical list lies 300 below it.
        row->node->SetLocalPosition(row->node->LocalPosition() + step * float(containerList.size()));
        row->SetActive(true);
        containerList.push_back(row);
    }
    // The extra quarter is a margin at the end: four rows take 4.25 * 150 = 637.5, times the
    // list's scale.
    list->GetInParents<ScrollView>()->content->size.y = (containerList.size() + 0.25f) * spacing * list->LocalScale().y;
    emptyNote->SetActive(containerList.empty());
}
