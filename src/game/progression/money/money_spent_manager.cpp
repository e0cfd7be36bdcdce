/*
 * Books diamond spending twice, in a total and in the field of the open upgrade page. The page's
 * field is found by name at run time, so page names must agree with the LEDGER_PAGES rows.
 */
#include "game/progression/money/money_spent_manager.h"

#include "engine/scene/scene.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/named_fields.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"

// The trailing parameters swallow extra columns that a row may bring along.
#define LEDGER_PAGE_FIELD(page, ...) page##SpentDiamond,

COMPONENT(MoneySpentManager, Component, FIELDS(totalSpentDiamond, LEDGER_PAGES(LEDGER_PAGE_FIELD)),
          OPERATIONS(SpentDiamond, ResetAllValues));

namespace {

/// The name of the field of the upgrade page that is open.
std::string OpenPageField() {
    const auto page = UpgradePanel::instance ? UpgradePanel::instance->currentUpgradePanelDataSO : nullptr;
    // A page named "mining" leads to the field miningSpentDiamond.
    return page ? page->pageName + "SpentDiamond" : "";
}

void RefreshSpentText() {
    if (UpgradePanel::instance) UpgradePanel::instance->UpdateCurrentPageSpentDiamondsCountText();
}

}  // namespace

void MoneySpentManager::OnCreate() { KeepFirst(instance, this); }

void MoneySpentManager::LoadData(const GameData& data) { LoadFields(*this, "SpentDiamond", data.diamondSpentList); }

void MoneySpentManager::SaveData(GameData& data) { SaveFields(*this, "SpentDiamond", data.diamondSpentList); }

void MoneySpentManager::SpentDiamond(int count) {
    totalSpentDiamond += count;
    // When no field is found, the purchase counts in the total alone.
    if (int* onPage = FieldOf<int>(*this, OpenPageField())) *onPage += count;
    RefreshSpentText();
}

int MoneySpentManager::GetCurrentUpgradePanelSpentDiamond() { return FieldOrZero<int>(*this, OpenPageField()); }

void MoneySpentManager::ResetAllValues() {
    // The total's name ends in the same words, so it is cleared, loaded and saved along with the
    // pages.
    ZeroFields(*this, "SpentDiamond");
    RefreshSpentText();
}
