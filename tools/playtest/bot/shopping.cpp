#include "playtest/bot/shopping.h"

#include "engine/scene/scene.h"
#include "game/progression/trader/wandering_trader.h"
#include "game/truck/truck_life.h"
#include "game/truck/weapons/weapon_kinds.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr int mostBuysOnAPage = 12;
constexpr int mostDiamondsBought = 60;
constexpr float repairBelow = 0.8f;
constexpr float weaponAppeal = 2;
struct Liking {
    std::string_view stem;
    float appeal;
};
/// Beyond the guns: armour, insects with less life, and what brings more diamonds or richer ore.
constexpr Liking liked[] = {{"truckLifeMax", 1.5f},
                            {"truckDamageReduce", 1.5f},
                            {"monsterResearchLifeMultiplier", weaponAppeal},
                            {"diamondAutoSpawnerSpeed", 1.5f},
                            {"diamondAutoSpawnerCount", 1.5f},
                            {"planetResearchMineralQuality", 1.5f}};

bool IsRepair(const UpgradeContainer& row) { return row.upgradeDetail == "truckRepair"; }

/// Below that life it saves for the repair, which the tutorial does not sell.
bool Hurt() { return TruckLife::instance && TruckLife::instance->lifePercent() < repairBelow && !sight::InTutorial(); }

/// A hurt truck saves its gold for the repair.
bool Worth(const UpgradeContainer& row) {
    if (!row.moneyEnough) return false;
    return IsRepair(row) ? Hurt() : !Hurt() && row.currentLevel < row.maxLevel;
}

/// A beginner knows that the insects are the danger: guns first, then armour, then the rest.
float Appeal(const UpgradeContainer& row) {
    const std::string_view stem = row.upgradeDetail;
    if (const auto like = std::ranges::find(liked, stem, &Liking::stem); like != std::end(liked)) return like->appeal;
    const bool weapon = std::ranges::any_of(weaponKeys, [&](std::string_view key) { return stem.starts_with(key); });
    return weapon && (stem.ends_with("Damage") || stem.ends_with("Speed")) ? weaponAppeal : 1;
}

/// The row worth buying that a press reaches, of at least that appeal, and cheapest for its appeal.
Ref<UpgradeContainer> Choose(float appeal) {
    Ref<UpgradeContainer> best;
    const auto cost = [](const UpgradeContainer& row) { return float(row.price) / Appeal(row); };
    for (Ref<UpgradeContainer> row : UpgradePanel::instance->upgradeContainerList) {
        if (!row || !row->node->Active() || !Worth(*row) || (Appeal(*row) < appeal && !IsRepair(*row))) continue;
        if (!best || cost(*row) < cost(*best)) best = row;
    }
    return best;
}

int BuyOnPage(Driver& driver, float appeal) {
    int bought = 0;
    for (int tries = 0; tries < mostBuysOnAPage; ++tries) {
        const Ref<UpgradeContainer> row = Choose(appeal);
        if (!row) break;
        const int money = sight::Money();
        if (!Press(driver, *row->node)) break;
        driver.Wait(0.2f);
        if (sight::Money() == money) break;
        ++bought;
    }
    return bought;
}

}  // namespace

int BuyUpgrades(Driver& driver, const char* openingLabel) {
    if (!PressLabel(driver, openingLabel)) return 0;
    driver.Wait(0.6f);
    if (!UpgradePanel::instance || !UpgradePanel::instance->node->Active()) return 0;
    int bought = 0;
    // The whole round of pages for the weapons first, then again for the rest.
    for (const float appeal : {weaponAppeal, 0.f}) {
        for (size_t page = 0; page < UpgradePanel::instance->upgradePageMarkList.size(); ++page) {
            bought += BuyOnPage(driver, appeal);
            driver.Press(Key::E);
            driver.Wait(0.4f);
        }
    }
    PressLabel(driver, "Close");
    driver.Wait(0.6f);
    return bought;
}

void TradeForDiamonds(Driver& driver) {
    const auto trader = FindInScene<WanderingTrader>();
    if (!trader || !Press(driver, *trader->node)) return;
    driver.Wait(0.5f);
    if (PressLabel(driver, "Diamonds")) {
        driver.Wait(0.5f);
        const auto shop = FindInScene<ShopDiamondBuyPanel>();
        for (int tries = 0; shop && shop->normalDiamondBuyContainer && tries < mostDiamondsBought; ++tries) {
            const int gold = sight::Gold();
            if (!Press(driver, *shop->normalDiamondBuyContainer->node)) break;
            driver.Wait(0.2f);
            if (sight::Gold() == gold) break;
        }
        PressLabel(driver, "Back");
        driver.Wait(0.3f);
    }
    PressLabel(driver, "Leave");
    driver.Wait(0.5f);
}
