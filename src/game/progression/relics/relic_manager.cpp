/*
 * Keeps the normal and golden relics and passes each gain or loss on by name to two more holders,
 * so that callers need not know which table a relic is in. A gain first updates counts and
 * effects, then runs what the relic does at once, and last refreshes the asset counts and the
 * weapons. Relics that act later keep counters and flags here, which the wave and purchase methods
 * advance. Money goes out through pop-ups placed under the relic's icon.
 */
#include "game/progression/relics/relic_manager.h"

#include "engine/scene/scene.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/named_fields.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_markers.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/data/weapons_state_data_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/effects/overlays.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/ui_round/relics/relic_display_panel.h"
#include "game/world/tiles/tiles_manager.h"

COMPONENT(RelicManager, RelicHolder, ORDER(RelicManager::order), FIELDS(RELICS(RELIC_FIELDS)),
          FIELDS(aiLearningGunDamageAdditional, aiLearningSniperDamageAdditional, discountTodayThisWaveActive,
                 upgradeTimeThisGameRound, sevenTimePassActive, giveAwayIndex, insuranceActive, supplyBoxWaveIndex,
                 bestEmployeeAwardAddValueFixed, explorerMedalAddValueFixed, whetstoneUpgradeTime,
                 whetstoneAddValueFixed, goldenDaggerAddValueFixed, gotVelunBless),
          OPERATIONS(AddRelic, RemoveRelic, NewWaveBegin, NewWaveEnd, SpawnGoldenEgg, SpawnSupplyBox));

namespace {

// How many waves or purchases pass between two gifts, before each copy held takes one off.
constexpr int supplyBoxWaves = 5;
constexpr int sevenTimePassPurchases = 7;
constexpr int giveawayPurchases = 10;

// How far below the relic's icon a pay-out appears, in canvas units.
constexpr float firstPopUp = 60;
// The second pop-up sits 120 units below the first, so that gold and diamonds paid together do not
// cover each other.
constexpr float secondPopUp = 180;

enum class Money { Gold, Diamonds };

// Looks both instances up at each call. The callers use them unchecked, so both managers must
// exist by then.
std::array<Ref<RelicHolder>, 2> OtherHolders() {
    return {WeaponsStateDataManager::instance, RelicRainbowManager::instance};
}

int Gold() { return MoneyManager::instance->goldCount; }

void RefreshWeapons() {
    if (auto weapons = WeaponsManager::instance) weapons->WeaponsUpdateData();
}

void RefreshGuns() {
    if (auto weapons = WeaponsManager::instance) weapons->WeaponsGunsUpdateData();
}

void RefreshUpgradeRows() {
    if (UpgradePanel::instance) UpgradePanel::instance->RefreshAllContainers();
}

void ShakeIcon(const std::string& relicName) {
    if (const auto bar = RelicDisplayPanel::instance) bar->RelicContainerShake(relicName + "Count");
}

/// Shows a pop-up under the relic's icon, which credits the money a moment later.
void PayOut(const std::string& relicName, Money money, int count, float below = firstPopUp) {
    EffectCanvas& effects = *EffectCanvas::instance;
    const auto popUp = money == Money::Gold ? effects.SpawnNewAddMoneyUIEffect() : effects.SpawnNewAddDiamondUIEffect();
    const Vec3 icon = RelicDisplayPanel::instance->GetRelicContainerPos(relicName + "Count");
    popUp->node->SetLocalPosition(effects.node->ToLocal(icon) - Axis::up * below);
    popUp->SetCount(count);
    ShakeIcon(relicName);
}

void PayOutBoth(const std::string& relicName, int count) {
    PayOut(relicName, Money::Gold, count);
    PayOut(relicName, Money::Diamonds, count, secondPopUp);
}

}  // namespace

void RelicManager::OnStart() {
    SetData();
    // Writes zeros too, so an asset does not keep a count for a relic that is not held.
    CountCopiesInAssets();
}

void RelicManager::SetData() {
    RELICS(COMPUTE_RELIC);
    const auto save = DataPersistenceManager::instance;
    gotVelunBless = save && save->gameData.playerPrefsList.Get("gotVelunBless") == 1;
}

void RelicManager::AddRelic(const std::string& relicName) {
    for (auto holder : OtherHolders()) {
        holder->GetRelic(relicName);
        holder->DisplayRelics();
    }
    // True only for a relic of this class's own table, so the others have no one-time effect here
    // and do not reach the round's record. GetRelic has already recomputed the effects, and
    // DisplayRelics has updated the bar, before the effect runs: a tax refund needs both, the
    // value for its sum and the icon for its place.
    if (GetRelic(relicName)) {
        DisplayRelics();
        RunTakingEffect(relicName);
        if (RoundDataManager::instance) RoundDataManager::instance->RelicCountPlusOne();
    }
    CountCopiesInAssets();
    RefreshWeapons();
}

// Runs for every copy gained, not just the first. Names are compared as text, so a key renamed in
// the table must be renamed here as well.
void RelicManager::RunTakingEffect(std::string_view relicName) {
    if (relicName == "discountToday") discountTodayThisWaveActive = true;
    if (relicName == "goldenEgg") SpawnGoldenEgg();
    if (relicName == "insurance") insuranceActive = true;
    if (relicName == "taxRefund") TaxRefundWork();
    if (relicName == "piggyBank" || relicName == "overTimePay") MoneyManager::instance->UpdateCount();
    if (relicName == "sevenTimePass") {
        // Starts the counter at its limit, so the call below makes it 8, which is over 7 - 1 = 6
        // for a first copy, and the pass is active at once.
        upgradeTimeThisGameRound = sevenTimePassPurchases;
        UpgradeTimePlusOne();
    }
    if (relicName == "machineOil") MinerTruck::instance->LoadData();
    if (relicName == "energyShield") TruckLife::instance->NewWaveEnergyShieldRecharge();
    if (relicName == "truckSpikes") TruckSpikesRoot::instance->SpawnSpikes();
    if (relicName == "ironShield") IronShieldDisplayer::instance->SpawnShields();
    if (relicName == "radar" && MonsterManager::instance) MonsterManager::instance->LoadData();
    if (relicName == "telescope" && TelescopeRangeDisplayer::instance)
        TelescopeRangeDisplayer::instance->SpawnRangeLines();
}

void RelicManager::RemoveRelic(const std::string& relicName) {
    for (auto holder : OtherHolders()) {
        holder->RemoveRelic(relicName);
        holder->DisplayRelics();
    }
    // The qualifier is needed: a plain RemoveRelic would call this method again. One-time effects
    // are not undone.
    if (RelicHolder::RemoveRelic(relicName)) DisplayRelics();
    RefreshWeapons();
    CountCopiesInAssets();
}

int RelicManager::CopiesHeld(const std::string& relicName) {
    int copies = FieldOrZero<int>(*this, relicName + "Count");
    // A holder without the key adds 0, so the sum is the count from the one table that has it.
    for (auto holder : OtherHolders()) copies += FieldOrZero<int>(*holder, relicName + "Count");
    return copies;
}

void RelicManager::CountCopiesInAssets() {
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) relic->currentCount = CopiesHeld(relic->relicName);
}

int RelicManager::relicCount() {
    int total = 0;
    // Counts below 0 are taken as 0, so that they do not cancel relics held: 2 and -1 give 2, not
    // 1. The scan goes by name, so a new registered int field ending in "Count" would be added as
    // if it were a relic.
    ScanFields<int>(*this, "Count", [&](std::string_view, int count) { total += std::max(0, count); });
    return total;
}

float RelicManager::GetValueByString(const std::string& valueName) {
    // FieldOf tells a missing field from one that is 0, so an effect of 0 found here ends the
    // search. The base method is not virtual: called through a RelicHolder, it looks in that
    // holder alone.
    if (const float* value = FieldOf<float>(*this, valueName)) return *value;
    for (auto holder : OtherHolders()) {
        if (const float* value = FieldOf<float>(*holder, valueName)) return *value;
    }
    return 0;
}

void RelicManager::NewWaveBegin() {
    // The discount lasts until the next wave begins; the rows are redrawn only if it was active.
    if (std::exchange(discountTodayThisWaveActive, false)) RefreshUpgradeRows();
    // The index advances only while a copy is held. One copy brings a box every 5 - 1 = 4 waves,
    // two every 3, and four or more every wave.
    if (supplyBoxCount > 0 && ++supplyBoxWaveIndex >= supplyBoxWaves - supplyBoxCount) {
        supplyBoxWaveIndex = 0;
        SpawnSupplyBox();
    }
    RefreshWeapons();
}

void RelicManager::NewWaveEnd() { After(1, &RelicManager::NewWaveEndDelay); }

void RelicManager::NewWaveEndDelay() {
    if (overTimePayCount > 0) PayOutBoth("overTimePay", TargetOverTimePayCount());
    // The overtime pop-up has not credited its gold yet, so the share is taken from the gold held
    // before it. One copy with 200 gold pays 20.
    if (piggyBankCount > 0) PayOut("piggyBank", Money::Gold, RoundToInt(piggyBankPercentValue * Gold()));
}

int RelicManager::TargetOverTimePayCount() const {
    const int waveIndex = MonsterManager::instance ? MonsterManager::instance->waveIndex : 0;
    // The effect is 0.1 for each copy, so times 10 it is the number of copies: two copies at wave
    // index 4 pay 2 * 5 = 10. Rounding removes the float error.
    return RoundToInt(overTimePayValue * 10 * (waveIndex + 1));
}

void RelicManager::UpgradeTimePlusOne() {
    // Counting from 0 with one copy, six calls return here and the seventh activates the pass. The
    // counter is not cleared here but in UpgradeTimeReset.
    if (++upgradeTimeThisGameRound <= sevenTimePassPurchases - sevenTimePassCount) return;
    sevenTimePassActive = true;
    RefreshUpgradeRows();
    ShakeIcon("sevenTimePass");
}

void RelicManager::UpgradeTimeReset() {
    upgradeTimeThisGameRound = 0;
    sevenTimePassActive = false;
    RefreshUpgradeRows();
}

void RelicManager::GiveawayUpgradeTimePlusOne() {
    // With one copy this is 9: the tenth call drops the chest and sets the index back to 0. The
    // panel is given 9 + 1 as its full length, to count the free one too.
    const int paidPurchases = giveawayPurchases - giveawayCount;
    if (++giveAwayIndex > paidPurchases) {
        giveAwayIndex = 0;
        const Vec3 truck = MinerTruck::Where();
        // Five units toward the middle of the map's x axis, so a truck at x = 8 gets its chest at
        // x = 3.
        const Vec3 sky = truck + Vec3(truck.x > 0 ? -5 : 5, 5, 0);
        Spawn<TreasureMineral>("Prefab/treasureMinerals/TreasureMineral_relic", sky)->DropFromSky();
        ShakeIcon("giveaway");
    }
    if (const auto panel = GiveAwayProgressPanel::instance) panel->UpdateValue(giveAwayIndex, paidPurchases + 1);
}

void RelicManager::UpdateWhetstoneDamage() {
    // The increment comes first, so the first call already gives one full step; with one copy the
    // third gives 0.03. SetData leaves this field alone, so a changed effect shows from the next
    // call.
    whetstoneAddValueFixed = whetstoneAddValue * ++whetstoneUpgradeTime;
    RefreshWeapons();
}

void RelicManager::UpdateGoldenDaggerDamage() {
    Log("update golden dagger");
    // One step for every full 10 gold, plus one that is there even without gold: 255 gold and one
    // copy give (25 + 1) * 0.01 = 0.26.
    goldenDaggerAddValueFixed = (FloorToInt(Gold() * 0.1f) + 1) * goldenDaggerAddValue;
    RefreshWeapons();
}

void RelicManager::UpdateBestEmployeeValueFixed() {
    constexpr int tilesPerStep = 500;
    const int tilesDestroyed = TilesManager::instance ? TilesManager::instance->tilesDestroyedCount : 0;
    // The division is between integers, so only full steps count: 1200 tiles and one copy give (2
    // + 1) * 0.1 = 0.3.
    bestEmployeeAwardAddValueFixed = bestEmployeeAwardAddValue * (tilesDestroyed / tilesPerStep + 1);
    RefreshWeapons();
}

void RelicManager::UpdateExplorerMedalDepth() {
    const int maxDepth = MinerRobot::instance ? MinerRobot::instance->maxDepth : 0;
    // A depth of 35 gives 3 + 1 = 4 steps, or 0.4 with one copy.
    explorerMedalAddValueFixed = (FloorToInt(maxDepth * 0.1f) + 1) * explorerMedalAddValue;
}

void RelicManager::AILearningAddGunDamage() {
    // Adds to the earlier total, so each call counts the copies held at that moment and later
    // changes do not alter what was gained.
    aiLearningGunDamageAdditional += aiLearningAddValue * 0.1f;
    RefreshGuns();
}

void RelicManager::AILearningAddSniperDamage() {
    aiLearningSniperDamageAdditional += aiLearningAddValue * 5;
    RefreshGuns();
}

void RelicManager::TaxRefundWork() {
    // Uses the panel's own counter, not the field of the same name here, which a new pass
    // overwrites. A second copy with 6 on the panel pays 2 * 6 = 12.
    if (const auto panel = UpgradePanel::instance)
        PayOut("taxRefund", Money::Gold, RoundToInt(taxRefundValue * panel->upgradeTimeThisGameRound));
}

void RelicManager::InsuranceGot() {
    // Pays once, then waits for another copy to set the flag again. The sum grows with all copies
    // held: two give 20 gold and 20 diamonds.
    if (std::exchange(insuranceActive, false)) PayOutBoth("insurance", RoundToInt(insuranceValue * 10));
}

void RelicManager::FundsTransferWork() {
    // The gold only sets the sum and is not taken away here: one copy with 250 gold pays 25
    // diamonds.
    if (fundsTransferCount > 0) PayOut("fundsTransfer", Money::Diamonds, RoundToInt(fundsTransferValue * Gold()));
}

void RelicManager::SpawnGoldenEgg() { Spawn("Prefab/goldenEgg", MinerTruck::Where() + Vec3(-4, 0.15f, 0)); }

void RelicManager::SpawnSupplyBox() { Spawn("Prefab/supplyBox", MinerTruck::Where() + Vec3(-4, 10, 0)); }
