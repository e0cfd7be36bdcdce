/*
 * Keeps the small counters and bonuses picked up along the way and passes changes on at once. A
 * new strength or speed makes the robot reload its data, a scroll redraws the panel, and a trinket
 * triggers its effect on upgrades, money or the truck's life. LabsDataTemporary works the other
 * way round: it copies the lab values when LoadData is called, and later changes in the labs do
 * not reach it until the next call.
 */
#include "game/core/levels/run_holders.h"

#include "engine/scene/scene.h"
#include "game/core/levels/data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/truck_life.h"
#include "game/ui_round/relics/scroll_panel.h"

COMPONENT(CharacterDataManager, Component, FIELDS(strengthValue, speedValue, luckyValue),
          OPERATIONS(AddStrength, AddSpeed, AddLucky));
// Ordered at -899, one place after the -900 declared for level tables, so tables using that order
// come first and have their values ready to copy.
COMPONENT(LabsDataTemporary, Component, ORDER(DataManagerBase::order + 1), OPERATIONS(LoadData),
          FIELDS(monsterResearchLifeMuitiplier, monsterResearchDiamondDropChance, monsterResearchRelicDropChance,
                 planetResearchMineralQuality, planetResearchTileDropCoinChance));
COMPONENT(ScrollDataManager, Component, FIELDS(scrollLifeCount, scrollUpgradeCount, scrollDamageCount),
          OPERATIONS(AddScroll, UseScroll, AddScrollLife, AddScrollUpgrade));
COMPONENT(TrinketDataManager, Component, FIELDS(chocolateCount, goldenAppleCount, durianCount, waterMelonCount),
          OPERATIONS(GetTrinket));
COMPONENT(UpgradeDataManager, Component, FIELDS(thisRoundUpgradeMaxPrice));

void CharacterDataManager::AddStrength(float value) {
    strengthValue += value;
    // The sum is changed first, so the reload can see it. With no robot the bonus is simply kept.
    if (MinerRobot::instance) MinerRobot::instance->LoadData();
}

void CharacterDataManager::AddSpeed(float value) {
    speedValue += value;
    if (MinerRobot::instance) MinerRobot::instance->LoadData();
}

void LabsDataTemporary::LoadData() {
    const LabDataManager& labs = *LabDataManager::instance;
    // The lab value is a bonus on top of 1: 0 leaves life unchanged, and 0.2 becomes a factor of
    // 1.2. The chances below are copied as they are.
    monsterResearchLifeMuitiplier = labs.monsterResearchLifeMultiplierValue + 1;
    monsterResearchDiamondDropChance = labs.monsterResearchDiamondDropChanceValue;
    monsterResearchRelicDropChance = labs.monsterResearchRelicDropChanceValue;
    planetResearchMineralQuality = labs.planetResearchMineralQualityValue;
    planetResearchTileDropCoinChance = labs.planetResearchTileDropCoinChanceValue;
}

// The change is signed, so one method serves both gaining and using a scroll. An unknown name
// alters no count but still redraws the panel.
void ScrollDataManager::ChangeCount(std::string_view name, int change) {
    if (name == "life") scrollLifeCount += change;
    if (name == "upgradeAllLevel") scrollUpgradeCount += change;
    if (name == "power") scrollDamageCount += change;
    RenderPanel();
}

void ScrollDataManager::RenderPanel() {
    const auto panel = ScrollPanel::instance;
    // Without a panel the counts are kept all the same, and the next redraw with one shows them.
    if (!panel) return;
    panel->RenderScroll("life", scrollLifeCount);
    panel->RenderScroll("upgradeAllLevel", scrollUpgradeCount);
    panel->RenderScroll("power", scrollDamageCount);
    // Comes last, once the three counts on the panel are up to date.
    panel->CheckAllContainers();
}

void TrinketDataManager::GetTrinket(const std::string& name) {
    // The name must match a field, as "durian" does durianCount; otherwise nothing is counted. The
    // count rises before the effects below, so they can already include the new trinket.
    if (int* count = FieldOf<int>(*this, name + "Count")) ++*count;
    // Gives the current candidates a free purchase each rather than raising their levels directly.
    if (name == "chocolate") DataManager::instance->UpgradeAllLevelValue();
    if (name == "goldenApple") MoneyManager::instance->DoubleCurrentMoney();
    if (name == "waterMelon") {
        TruckLife::instance->LoadData();  // Each melon makes the truck's life larger at once.
        // Comes after LoadData so that the refill reaches the enlarged maximum and not the old
        // one.
        TruckLife::instance->RestoreFullLife();
    }
}
