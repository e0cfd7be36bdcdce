#include "playtest/bot/shopping.h"

#include "engine/scene/scene.h"
#include "game/truck/truck_life.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr int mostBuysOnAPage = 12;
constexpr float repairBelow = 0.8f;
constexpr float weaponAppeal = 2;
/// The pages of the truck, the robot and its four tools.
constexpr std::string_view notWeapons[] = {"truck", "mining", "manuscript", "drill", "impact", "particle"};

bool IsRepair(const UpgradeContainer& row) { return row.upgradeDetail == "truckRepair"; }

bool Hurt() { return TruckLife::instance && TruckLife::instance->lifePercent() < repairBelow; }

/// A hurt truck saves its gold for the repair.
bool Worth(const UpgradeContainer& row) {
    if (!row.moneyEnough) return false;
    return IsRepair(row) ? Hurt() : !Hurt() && row.currentLevel < row.maxLevel;
}

/// A beginner knows that the insects are the danger: guns first, then armour, then the rest.
float Appeal(const UpgradeContainer& row) {
    const std::string_view stem = row.upgradeDetail;
    const bool truckOrTool =
        std::ranges::any_of(notWeapons, [&](std::string_view page) { return stem.starts_with(page); });
    if (!truckOrTool && (stem.ends_with("Damage") || stem.ends_with("Speed"))) return weaponAppeal;
    if (stem == "truckLifeMax" || stem == "truckDamageReduce") return 1.5f;
    return 1;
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
    // A card that came up over the panel can keep its Close from the pointer: the panel then stays open, with the game
    // going on behind it, and covers the button that opens it.
    if (!UpgradePanel::instance || !UpgradePanel::instance->node->Active()) {
        if (!PressLabel(driver, openingLabel)) return 0;
        driver.Wait(0.6f);
    }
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
