/*
 * Lets the player switch between save slots or wipe the chosen one. A pressed card passes its slot
 * number to the panel, which repaints the cards, has DataPersistenceManager change slots and then
 * starts GameManager over on the loaded data. Wiping takes two steps, a question and a
 * confirmation, and ends in the same restart. Each card reads its own file into its own gameData,
 * apart from the progress in play, so a summary is only as fresh as its last ShowSummary.
 */
#include "game/ui_hub/menu/game_file_panel.h"

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"

COMPONENT(GameFilePanel, PanelBase,
          FIELDS(currentFileIndex, gameFileContainers, fileContainerDefaultColor, fileContainerHeightLightColor,
                 delateCurrentFileConfirmPanel, delateCurrentFileConfirmPanelOffset),
          OPERATIONS(ChooseGameFileContainer, DelateCurrentFile, DelateCurrentFileConfirmButton,
                     DelateCurrentFileCancelButton));
COMPONENT(GameFileContainer, Component,
          FIELDS(fileTitleText, fileTimeText, tileUnlockText, relicUnlockProgressText, delateFileButton,
                 currentFileIndex, gameFileName, gameFileNameDisplay),
          OPERATIONS(ButtonClickDown));

void GameFilePanel::OnEnable() {
    DataPersistenceManager::instance->SaveProgress();  // The cards read the files.
    currentFileIndex = Service<Settings>().GetIndex("fileIndex", DataPersistenceManager::slotCount);
    delateCurrentFileConfirmPanel->SetActive(false);
    SetContainersColor();
}

void GameFilePanel::ChooseGameFileContainer(int index) {
    currentFileIndex = index;
    SetContainersColor();
    DataPersistenceManager::instance->ChooseSlot(index);
    TakeUpLoadedSlot();
}

void GameFilePanel::SetContainersColor() {
    for (auto card : gameFileContainers) {
        // Matched by the card's own slot number, while the wiping methods use that number as a
        // position in gameFileContainers. The list must therefore hold the card of slot 0 first,
        // then slot 1, and so on.
        const bool chosen = card->currentFileIndex == currentFileIndex;
        card->Get<Image>()->color = chosen ? fileContainerHeightLightColor : fileContainerDefaultColor;
        card->Get<ControllerInteractiveButton>()->navigationButton = chosen;
        chosen ? card->ShowDelateFileButton() : card->HideDelateFileButton();
    }
}

void GameFilePanel::DelateCurrentFile() {
    const Node& card = *gameFileContainers[currentFileIndex]->node;
    delateCurrentFileConfirmPanel->SetActive(true);
    // The offset is taken in the chosen card's space, so the question appears beside whichever
    // card is marked.
    delateCurrentFileConfirmPanel->SetPosition(card.ToWorld(delateCurrentFileConfirmPanelOffset));
    SubmitButtons(delateCurrentFileConfirmPanel);
}

void GameFilePanel::DelateCurrentFileConfirmButton() {
    Log("delate current file");
    // These choices are kept in the settings, under keys such as "pickaxeChildTypeIndex", so they
    // are put back to 0 here as well as resetting the slot's data.
    for (const char* tool : {"pickaxe", "drill", "impact", "particle"}) {
        Service<Settings>().SetInt(fmt::format("{}ChildTypeIndex", tool), 0);
    }
    DataPersistenceManager::instance->ResetData();
    // Has to follow ResetData: the card last read its file when it was enabled and would otherwise
    // go on showing the old progress.
    gameFileContainers[currentFileIndex]->ShowSummary();
    TakeUpLoadedSlot();
}

void GameFilePanel::DelateCurrentFileCancelButton() {
    delateCurrentFileConfirmPanel->SetActive(false);
    SubmitButtons();
}

// Calls GameManager's OnStart by hand so that it starts again from the slot now loaded. Closing
// the question matters when another card is picked while it is open: confirming then would wipe
// the newly chosen slot instead of the one asked about.
void GameFilePanel::TakeUpLoadedSlot() {
    GameManager::instance->OnStart();
    DelateCurrentFileCancelButton();
}

void GameFileContainer::ButtonClickDown() { GameFilePanel::instance->ChooseGameFileContainer(currentFileIndex); }

void GameFileContainer::ShowSummary() {
    using Texts = LocalisationSystem;
    const FileDataHandler file{Service<Files>().Path(gameFileName)};
    gameData = file.LoadData();
    fileTitleText->text = Texts::GetUILocalisedValue(gameFileNameDisplay);
    // A slot counts as empty until its round count leaves 0, even if its file exists. The notice
    // of a damaged file is shown in this branch only, and the relic line is cleared because the
    // card may have shown a filled slot before.
    if (gameData.playerRoundTime == 0) {
        fileTimeText->text = Texts::GetUILocalisedValue("empty");
        tileUnlockText->text = file.WasSetAside() ? Texts::GetUILocalisedValue("slotDamaged") : "";
        relicUnlockProgressText->text.clear();
        return;
    }
    const auto& relics = gameData.unlockedRelicList.values;
    fileTimeText->text = fmt::format("{}: {}", Texts::Pick("game round", "游戏回合"), gameData.playerRoundTime);
    tileUnlockText->text =
        fmt::format("{}: {}", Texts::Pick("diamon got", "钻石剩余"), gameData.moneyDataList.Get("diamondCount"));
    // Counts the true entries against the whole list: true, false, true, true reads as 3/4.
    relicUnlockProgressText->text = fmt::format("{}: {}/{}", Texts::GetUILocalisedValue("unlockContent"),
                                                std::ranges::count(relics, true), relics.size());
}

void GameFileContainer::ShowDelateFileButton() { delateFileButton->SetActive(true); }

void GameFileContainer::HideDelateFileButton() { delateFileButton->SetActive(false); }
