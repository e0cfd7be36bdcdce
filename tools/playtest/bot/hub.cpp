#include "playtest/bot/hub.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/labs/labs.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_hub/library/blue_print_and_unlock_panel.h"
#include "game/ui_hub/library/weapons_data_fix_panel.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/tutorial/tip_container.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/shopping.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr float look = 0.3f;
constexpr float panelOpens = 1.5f;  ///< The loadout deals its cards a second after it opens.
constexpr int pagesToScroll = 10;
constexpr int libraryPages = 16;  ///< A page is a row of cards; the library holds every weapon's.

using Card = BluePrintAndUnlockContainer;

void CollectGenerator(Driver& driver) {
    const auto generator = LabDiamondAutoSpawner::instance;
    if (!generator || generator->currentDiamondCount <= 0 || !generator->labInteraction) return;
    if (Press(driver, *generator->labInteraction)) driver.Wait(look);
}

bool Wanted(const Card& card, const std::vector<std::string>& weapons) {
    return !card.equipped && (card.thisBluePrintType == Card::BluePrintType::Lab ||
                              std::ranges::find(weapons, card.stuffName) != weapons.end());
}

/// Presses the equip button of every wanted card in sight; true if none is left out of sight.
bool EquipInSight(Driver& driver, const BluePrintAndUnlockPanel& panel, const std::vector<std::string>& weapons) {
    bool all = true;
    for (const Ref<Card> card : std::vector(panel.containerList)) {
        if (!card || !Wanted(*card, weapons)) continue;
        if (Press(driver, *card->equipButton->node)) {
            driver.Wait(look);
        } else {
            all = false;
        }
    }
    return all;
}

/// Takes along, in the loadout, every lab found, which gives it its page of upgrades and its building on the planets,
/// and the weapons of the last run, whose lasting upgrades then show.
void EquipLoadout(Driver& driver, const std::vector<std::string>& weapons) {
    if (!PressLabel(driver, "Loadout")) return;
    driver.Wait(panelOpens);
    const auto panel = BluePrintAndUnlockPanel::instance;
    if (!panel || !panel->node->Active()) return;
    // The labs' tab first, which is short, then the weapons'.
    for (const char* tab : {"loadoutPanel/window/tabs/labs", "loadoutPanel/window/tabs/weapons"}) {
        if (!PressPath(driver, tab)) continue;
        driver.Wait(panelOpens / 2);
        for (int page = 0; page < pagesToScroll && !EquipInSight(driver, *panel, weapons); ++page) {
            if (!PressPath(driver, "loadoutPanel/window/pageDown")) break;
            driver.Wait(panelOpens / 2);
        }
    }
    PressPath(driver, "loadoutPanel/window/close");
    driver.Wait(look);
}

/// Buys the levels of the weapons' tuning rows in sight, while diamonds last; false if a row it could buy is out of
/// sight.
bool TuneInSight(Driver& driver, const std::vector<std::string>& weapons, int& bought) {
    bool all = true;
    for (const auto& weapon : weapons) {
        for (const auto row : FindAllInScene<DataFixContainer>()) {
            if (!row->dataFixName.starts_with(weapon) || !row->upgradeButton) continue;
            while (row->price <= MoneyManager::instance->diamondCount && row->level < DataFixContainer::maxLevel) {
                const int before = row->level;
                if (!Press(driver, *row->upgradeButton->node)) {
                    all = false;
                    break;
                }
                driver.Wait(look);
                if (row->level == before) break;
                ++bought;
            }
        }
    }
    return all;
}

/// Spends what is left in the weapon library on tuning the weapons of the last run, scrolling down to their rows.
int TuneWeapons(Driver& driver, const std::vector<std::string>& weapons) {
    if (weapons.empty() || !PressLabel(driver, "Weapons")) return 0;
    driver.Wait(panelOpens);
    int bought = 0;
    for (int page = 0; page < libraryPages && !TuneInSight(driver, weapons, bought); ++page) {
        if (!PressPath(driver, "weaponLibrary/window/pageDown")) break;
        driver.Wait(look);
    }
    PressPath(driver, "weaponLibrary/window/close");
    driver.Wait(look);
    return bought;
}

/// Takes the hint cards away with a press on them, so that they cover no button.
void DismissTips(Driver& driver) {
    for (int tries = 0; tries < 5 && sight::Tips() > 0; ++tries) {
        const auto tip = EffectCanvas::instance->tipsContainerList.front();
        const Bounds bounds = ScreenBounds(*tip->node);
        driver.ClickAt((bounds.min + bounds.max) / 2.f);
        driver.Wait(2 * look);
    }
}

}  // namespace

int SpendDiamonds(Driver& driver, const std::vector<std::string>& weapons) {
    DismissTips(driver);
    CollectGenerator(driver);
    EquipLoadout(driver, weapons);
    const int bought = BuyUpgrades(driver, "Upgrades");
    return bought + TuneWeapons(driver, weapons);
}
