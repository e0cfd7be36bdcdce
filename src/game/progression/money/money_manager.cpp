/*
 * Keeps gold, the run's diamonds and the banked diamonds in separate purses, and passes changes on
 * to the displays and the round's records. Diamonds found in a run gather in
 * diamondTemporaryCount, and a destroyed truck takes its share from there. The end of the run
 * marks the rest as owed; then either the Banking routine counts it into the bank in visible
 * steps, or FinishBanking moves what is left at once. Both go through Bank, so no diamond is paid
 * twice.
 */
#include "game/progression/money/money_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/named_fields.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/monsters/waves/wave_data_manager.h"
#include "game/progression/money/money_spent_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/hud/money_panel.h"

COMPONENT(MoneyManager, Component,
          FIELDS(goldCount, diamondCount, diamondTemporaryCount, diamondSpent, redDiamondCount, greenDiamondCount,
                 blueDiamondCount, thisRoundDiamondGot, thisRoundDiamondLost, historyDiamondGotBest),
          OPERATIONS(AddGold, SpentGold, DoubleCurrentMoney, AddTenHundredGold, AddDiamond, AddTenHundredDiamond,
                     AddDiamondInSpace, SpentDiamond, AddRedDiamond, AddGreenDiamond, AddBlueDiamond,
                     SpentSpecialDiamond, GetSpentDiamondsBack, EnterPlanetSceneResetData, ReloadPlanetSceneResetData,
                     LostPartTemporaryDiamond, BackToSpaceAndSaveDiamond, TurnTemporaryDiamondToDiamond,
                     CheckIfNewHistoryBest, ResetData, UpdateCount, SpawnGoldAndDiamonds, SpawnGold));

namespace {

// Two spellings, because the bank's field starts with a small letter while the colored ones carry
// a capital in mid-name. Gold and the run's diamonds match neither and stay out of the slot.
constexpr std::array savedFields{"diamondCount", "DiamondCount"};
constexpr float shareLostWithTruck = 0.25f;

/// Stops at the ends of int: a bank that golden apples keep doubling must not turn negative, nor an edited slot's
/// purse wrap round.
void Credit(int& purse, int count) { purse = TruncateToInt(static_cast<double>(purse) + count); }

}  // namespace

void MoneyManager::OnCreate() { KeepFirst(instance, this); }

void MoneyManager::LoadData(const GameData& data) {
    for (const char* pattern : savedFields) LoadFields(*this, pattern, data.moneyDataList);
}

void MoneyManager::SaveData(GameData& data) {
    for (const char* pattern : savedFields) SaveFields(*this, pattern, data.moneyDataList);
}

void MoneyManager::ForgetSlot() {
    // Banking must stop before the purses are zeroed: it has already fixed its number of steps,
    // and would go on crediting the bank from an empty purse.
    Stop(banking);
    owedToBank = false;
    ZeroFields(*this, "");
}

void MoneyManager::AddGold(int count) {
    Credit(goldCount, count);
    GoldChanged();
    // The wave is told the amount added, the round's record the balance after it.
    if (WaveDataManager::instance) WaveDataManager::instance->CurrentWaveAddMoney(count);
    if (RoundDataManager::instance) RoundDataManager::instance->SetGoldGot(goldCount);
}

void MoneyManager::SpentGold(int count) {
    Credit(goldCount, -count);
    GoldChanged();
    if (RoundDataManager::instance) RoundDataManager::instance->UpdateGoldCountSpent(count);
}

void MoneyManager::DoubleCurrentMoney() {
    Credit(goldCount, goldCount);
    Credit(diamondCount, diamondCount);
    GoldChanged();
}

void MoneyManager::GoldChanged() {
    UpdateCount();
    const auto relics = RelicManager::instance;
    // The golden dagger's damage is refreshed with each change of gold that comes through here,
    // but only while at least one is held.
    if (relics && relics->goldenDaggerCount > 0) relics->UpdateGoldenDaggerDamage();
}

void MoneyManager::AddDiamond(int count) {
    Credit(diamondTemporaryCount, count);
    thisRoundDiamondGot = diamondTemporaryCount;
    UpdateCount();
    if (RoundDataManager::instance) RoundDataManager::instance->SetDiamondGot(diamondTemporaryCount);
}

void MoneyManager::AddDiamondInSpace(int count) {
    Credit(diamondCount, count);
    UpdateCount();
}

void MoneyManager::SpentDiamond(int count) {
    Credit(diamondCount, -count);
    Credit(diamondSpent, count);
    UpdateCount();
}

// Adding is spending a negative amount: AddRedDiamond(3) spends -3, which credits 3.
void MoneyManager::AddRedDiamond(int count) { SpentSpecialDiamond(-count, 0, 0); }

void MoneyManager::AddGreenDiamond(int count) { SpentSpecialDiamond(0, -count, 0); }

void MoneyManager::AddBlueDiamond(int count) { SpentSpecialDiamond(0, 0, -count); }

void MoneyManager::SpentSpecialDiamond(int redDiamond, int greenDiamond, int blueDiamond) {
    Credit(redDiamondCount, -redDiamond);
    Credit(greenDiamondCount, -greenDiamond);
    Credit(blueDiamondCount, -blueDiamond);
    UpdateCount();
}

void MoneyManager::GetSpentDiamondsBack() {
    diamondSpent = 0;
    // The refund comes from the saved ledger, since diamondSpent covers only the time since
    // launch. The ledger must not be reset before this call.
    AddDiamondInSpace(MoneySpentManager::instance->totalSpentDiamond);
}

void MoneyManager::EnterPlanetSceneResetData() {
    thisRoundDiamondGot = thisRoundDiamondLost = 0;
    if (RoundDataManager::instance) RoundDataManager::instance->GetCurrentData();
}

void MoneyManager::ReloadPlanetSceneResetData() { goldCount = diamondTemporaryCount = 0; }

void MoneyManager::LostPartTemporaryDiamond() {
    // Recorded before the loss, so that got minus lost is what was kept.
    thisRoundDiamondGot = diamondTemporaryCount;
    // Rounded down in the player's favor: of 10 diamonds 2 are lost and 8 kept, and of 3 none is
    // lost.
    thisRoundDiamondLost = FloorToInt(diamondTemporaryCount * shareLostWithTruck);
    diamondTemporaryCount -= thisRoundDiamondLost;
    UpdateCount();
    if (RoundDataManager::instance) RoundDataManager::instance->SetDiamondLost(thisRoundDiamondLost);
}

void MoneyManager::BackToSpaceAndSaveDiamond() {
    goldCount = 0;
    owedToBank = true;
}

void MoneyManager::TurnTemporaryDiamondToDiamond() {
    owedToBank = true;
    // Ends a count still in progress, so that two routines never draw on the same purse.
    Stop(banking);
    banking = Run(Banking());
}

Routine MoneyManager::Banking() {
    co_await Seconds(1);
    // 2345 diamonds move as 2 thousands, 3 hundreds, 4 tens and 5 ones: 14 steps instead of 2345.
    // Larger sums only add steps of 1000.
    for (int unit = 1000; unit >= 1; unit /= 10) {
        // The number of steps is fixed before Bank starts lowering the purse; the remainder falls
        // to the next smaller unit.
        for (int steps = diamondTemporaryCount / unit; steps > 0; --steps) {
            Bank(unit);
            co_await Seconds(0.1f);
        }
        if (unit > 1) co_await Seconds(0.25f);
    }
    // Cleared only after the last unit, so FinishBanking can still take over at any point of the
    // count.
    owedToBank = false;
    DataPersistenceManager::SaveSlot();
}

void MoneyManager::FinishBanking() {
    // Tests and clears the debt in one go, which makes a second call do nothing.
    if (!std::exchange(owedToBank, false)) return;
    // The routine is stopped before the rest is banked, or its remaining steps would pay again.
    // What it has already moved has left the purse, so the total is the same.
    Stop(banking);
    Bank(diamondTemporaryCount);
}

void MoneyManager::Bank(int count) {
    diamondTemporaryCount -= count;
    AddDiamondInSpace(count);
}

void MoneyManager::CheckIfNewHistoryBest() const {
    const int kept = thisRoundDiamondGot - thisRoundDiamondLost;
    if (kept > historyDiamondGotBest) Service<Settings>().SetInt("HistoryDiamondGotBest", kept);
}

void MoneyManager::ResetData() {
    // ForgetSlot zeroes this field with the others, but it counts since launch and so outlives a
    // reset.
    const int spent = diamondSpent;
    ForgetSlot();
    diamondSpent = spent;
    Service<Settings>().SetInt("HistoryDiamondGotBest", 0);
}

void MoneyManager::UpdateCount() {
    // Either panel may be absent, so each is checked on its own.
    if (const auto panel = MoneyPanel::instance) {
        panel->UpdateText(goldCount, diamondCount, diamondTemporaryCount);
        panel->UpdateSpecialDiamondText(redDiamondCount, greenDiamondCount, blueDiamondCount);
    }
    if (UpgradePanel::instance) UpgradePanel::instance->UpdateAllContainersCanBuyColor();
}

void MoneyManager::SpawnGoldAndDiamonds(Vec3 pos, int count) {
    for (int i = 0; i < count; ++i) ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(pos)->SetRandomType();
}

void MoneyManager::SpawnGold(Vec3 pos, int count) {
    for (int i = 0; i < count; ++i) ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(pos)->SetTypeToGold();
}
