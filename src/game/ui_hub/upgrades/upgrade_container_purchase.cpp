// What a row's next level costs, and what buying it does.

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/mining/devices/devices_manager.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/labs/labs.h"
#include "game/progression/money/free_upgrade_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/money/money_spent_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/relics/relic_display_panel.h"

namespace {

// Applied to the table price in the hub, before the level formula. A listed override replaces the
// result, so this factor doesn't touch it.
constexpr float hubPriceFactor = 2.5f;

// A draw below windfallChance wins: with a chance of 0.1, 0.05 wins and 0.1 doesn't. Without the
// relic no number is drawn. The relic panel may be absent and is then skipped.
void RollWindfall(const std::string& stem) {
    const RelicManager& relics = *RelicManager::instance;
    if (relics.windfallCount <= 0 || Random::Value() >= relics.windfallChance) return;
    if (RelicDisplayPanel::instance) RelicDisplayPanel::instance->RelicContainerShake("windfallCount");
    FreeUpgradeManager::instance->AddFreeUpgrade(stem);
    AudioManager::instance->PlayGameSound("freeUpgrade");
}

// Called once the levels have gone up, so that each system reads the new ones. Weapons and devices
// may be absent; the robot, the truck's life and the truck are used without a check.
void ReloadWhatUpgradesAffect() {
    if (WeaponsManager::instance) WeaponsManager::instance->GetWeapons();
    if (DevicesManager::instance) DevicesManager::instance->UpdateData();
    MinerRobot::instance->LoadData();
    TruckLife::instance->UpdateSlider();
    MinerTruck::instance->LoadData();
}

}  // namespace

void UpgradeContainer::GetData() {
    DataManager& tables = *DataManager::instance;
    // For the stem truckRepair the key becomes truckRepairEfficiencyValue, the same one that the
    // truckRepairEfficiency row reads with its plain Value suffix.
    currentValue = tables.GetValueByString(upgradeDetail + (IsRepair() ? "EfficiencyValue" : "Value"));
    nextLevelValue = tables.GetValueByString(upgradeDetail + "NextValue");
    currentLevel = tables.GetLevelByString(upgradeDetail + "Level");
    currentLevelPermanent = tables.GetLevelByString(upgradeDetail + "LevelPermanent");
    dataFixValue = WeaponsDataFixManager::instance->GetDataFixValueBtString(upgradeDetail);

    const bool inSpace = UpgradePanel::instance->upgradeInSpace;
    price = tables.GetPriceByString(upgradeDetail + "Price");
    if (inSpace) price = RoundToInt(price * hubPriceFactor);
    // The price grows with the level held. From a table price of 20 at level 1, a run asks 20 * 2
    // * 0.3 + 4 = 16; the hub first makes it 50 and asks 50 * 2 * 0.3 + 4 = 34.
    price = RoundToInt(float(price * (currentLevel + 1)) * 0.3f + 4);
    GetRedDiamondNeedCount();
    priceOriginal = price;
    if (!inSpace) ApplyRunDiscounts();
}

// Also settles the price: one listed on the open page for this level, if above zero, replaces the
// formula's. So it has to run before priceOriginal is taken and before the discounts.
void UpgradeContainer::GetRedDiamondNeedCount() {
    redDiamondPrice = greenDiamondPrice = blueDiamondPrice = 0;
    const int listed =
        UpgradePanel::instance->currentUpgradePanelDataSO->GetOverridePrice(upgradeDetailEN, currentLevel);
    if (listed > 0) price = listed;
}

// Each step works on what the one before left, so the order changes the result. From 100, a coupon
// of 0.25 takes 25, and the half-price step takes half of 75 rounded up, 38, which leaves 37 and a
// priceReduction of 63.
void UpgradeContainer::ApplyRunDiscounts() {
    const RelicManager& relics = *RelicManager::instance;
    const auto reduce = [this](int amount) {
        price -= amount;
        priceReduction += amount;
    };
    priceReduction = 0;
    if (relics.discountCouponCount > 0) reduce(CeilToInt(relics.discountCouponDiscountPercentValue * price));
    if (relics.discountTodayThisWaveActive) reduce(CeilToInt(price * 0.5f));
    // Compared with the price as already discounted: with 30 as the highest price, 45 is covered
    // and 46 isn't.
    sevenTimePass =
        relics.sevenTimePassActive && UpgradeDataManager::instance->thisRoundUpgradeMaxPrice * 1.5f >= price;
    if (sevenTimePass) reduce(price);

    // This cut is kept in priceReduceBaseValue and isn't added to priceReduction. It can take the
    // price below zero until the clamp at the end.
    if (DataManager::instance->truckUpgradePriceReduceLevel > 0) {
        priceReduceBaseValue = RoundToInt(DataManager::instance->truckUpgradePriceReduceValue);
        price -= priceReduceBaseValue;
    }

    const int ceiling = TruncateToInt(relics.priceCeilingMaxPrice);
    priceCeiling = relics.priceCeilingCount > 0 && price > ceiling;
    if (priceCeiling) reduce(price - ceiling);
    const bool devicePage = UpgradePanel::instance->currentUpgradePanelDataSO->thisUpgradePanelDataSOType ==
                            UpgradePanelDataSO::UpgradePanelDataSOType::Device;
    if (devicePage && relics.engineerCertificateCount > 0) {
        reduce(TruncateToInt(relics.engineerCertificateDevicePriceReduction));
    }

    // Added after the reductions, so the price ceiling doesn't cap it; a free upgrade still brings
    // the sum to zero.
    if (IsRepair()) price += TruckLife::instance->truckRepairedTime;
    freeUpgrade = FreeUpgradeManager::instance->CheckIfContainerUpgrade(upgradeDetail);
    price = freeUpgrade ? 0 : std::max(price, 0);
}

void UpgradeContainer::ButtonClickDown() {
    EnsureStarted();
    if (Maxed()) return;
    const bool bought = UpgradePanel::instance->upgradeInSpace ? BuyWithDiamonds() : BuyWithGold();
    bought ? MoneyEnoughEffect() : MoneyNotEnoughEffect();
}

// The price is spent and entered in the ledger before ShowNewLevel, whose GetData overwrites it
// with the next level's. SaveSlot follows the payment and both permanent saves.
bool UpgradeContainer::BuyWithDiamonds() {
    MoneyManager& money = *MoneyManager::instance;
    if (money.diamondCount < price) return false;
    money.SpentDiamond(price);
    money.SpentSpecialDiamond(redDiamondPrice, greenDiamondPrice, blueDiamondPrice);
    MoneySpentManager::instance->SpentDiamond(price);

    DataManager::instance->UpdateLevel(upgradeDetail + "Level");
    DataManager::instance->SaveAllLevelsPermanent();
    LabDataManager::instance->SaveAllLevelsPermanent();
    DataPersistenceManager::SaveSlot();
    ShowNewLevel();
    if (LabsManager::instance) LabsManager::instance->UpdateLabsData();
    return true;
}

bool UpgradeContainer::BuyWithGold() {
    const DebugManager& switches = *DebugManager::instance;
    if (MoneyManager::instance->goldCount < price && !switches.unLimitedMoney) return false;
    MoneyManager::instance->SpentGold(price);
    if (UpgradeDataManager::instance) UpgradeDataManager::instance->CheckMaxPrice(price);
    RollWindfall(upgradeDetail);

    // With superUpgrade, the price of one level buys the rest: at level 3 of 10, seven levels.
    const int levels = switches.superUpgrade ? maxLevel - currentLevel : 1;
    for (int i = 0; i < levels; ++i) DataManager::instance->UpdateLevel(upgradeDetail + "Level");
    // The flag dates from the last GetData, so a windfall just won on a paid level isn't used up
    // here. ShowNewLevel then asks afresh whether the next level is free.
    if (freeUpgrade) FreeUpgradeManager::instance->RemoveFreeUpgrade(upgradeDetail);
    ShowNewLevel();

    ReloadWhatUpgradesAffect();
    UpgradeEvent();
    if (RelicManager::instance->whetstoneCount > 0) RelicManager::instance->UpdateWhetstoneDamage();
    return true;
}

void UpgradeContainer::ShowNewLevel() {
    GetData();
    ShowLevelPoints();
    ShowData();
    PunchScale(iconImage, 0.3f, 0.25f).RealTime();
}

// Runs once for each gold purchase, even when superUpgrade bought several levels at once. Hub
// purchases don't come here.
void UpgradeContainer::UpgradeEvent() {
    RelicManager& relics = *RelicManager::instance;
    if (relics.sevenTimePassCount > 0)
        relics.sevenTimePassActive ? relics.UpgradeTimeReset() : relics.UpgradeTimePlusOne();
    if (relics.giveawayCount > 0) relics.GiveawayUpgradeTimePlusOne();
    UpgradePanel::instance->UpgradeTimePlusOne();

    if (IsRepair()) TruckLife::instance->BuyRepair();
    if (upgradeDetail == "miningBagSize") MinerRobotBag::instance->LoadData();
    // The repair row shows this one's value.
    if (upgradeDetail == "truckRepairEfficiency") UpgradePanel::instance->RefreshAllContainers();
    if (!GameManager::instance->InTutorial() && RoundDataManager::instance)
        RoundDataManager::instance->UpgradeTimePlusOne();
}

// The shakes last 0.1 seconds and RotationBack follows at 0.2, when they are over. Both use real
// time, so a slowed or stopped game clock doesn't hold them up.
void UpgradeContainer::Jolt(std::string_view sound) {
    ShakeRotation(node, 0.1f, 10, 10, 20).RealTime();
    ShakeScale(node, 0.1f, 0.035f, 5, 10).RealTime();
    After(0.2f, &UpgradeContainer::RotationBack, Clock::Real);
    AudioManager::instance->PlayGameSound(sound);
}

void UpgradeContainer::RotationBack() {
    node->SetLocalAngle(0);
    node->SetLocalScale(1);
}
