#include "playtest/bot/panels.h"

#include <fmt/ranges.h>

#include <ranges>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/progression/world_objects/gambling_machine.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/choice/devices_choose_panel.h"
#include "game/ui_round/choice/weapon_choose_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/ui_round/relics/truck_ability_choose_panel.h"
#include "game/ui_round/summary/player_data_file_experience_panel.h"
#include "game/ui_round/world_objects/gambling_machine_canvas.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr float patience = 60;
constexpr float look = 0.3f;
constexpr int cardsPatience = 20;   ///< Looks at a relic panel whose cards do not come up.
constexpr int mostHeldLooks = 400;  ///< Each answers with a press and some real time.

bool FaceUp(const ChoiceCard& card) {
    return card.node->Active() &&
           std::ranges::all_of(card.front, [](Ref<Node> part) { return !part || part->Active(); });
}

/// A rainbow relic before a golden one before the rest; one for a kind of weapon only after one for all.
float RelicWorth(const RelicChooseContainer& card) {
    if (!card.currentRelicDataSO) return 0;
    const RelicDataSO& relic = *card.currentRelicDataSO;
    return 2 * float(relic.thisRelicDataSOType) + (relic.targetWeaponType == WeaponType::Empty ? 1 : 0);
}

/// Presses the card worth most, the first of equals, once all lie face up; false while one does not.
template <class Card, class Worth>
bool PressBest(Driver& driver, const std::vector<Ref<Card>>& cards, Worth worth) {
    Ref<Card> best;
    for (Ref<Card> card : cards) {
        if (!card || !FaceUp(*card)) return false;
        if (!best || worth(*card) > worth(*best)) best = card;
    }
    return Press(driver, *best->node);
}

bool PressClose(Driver& driver, const Node& panel) {
    const Ref<Node> close = panel.Find("buttons/close");
    return close && Press(driver, *close);
}

/// Answers the topmost relic panel: its chest while it is shut, the best of its cards once all lie face up, its Close
/// when no relic was left to offer or its cards do not come up; false if there is none. An older panel may still wait
/// under it, and then the keys no longer reach it.
bool PickRelic(Driver& driver) {
    static Ref<RelicChoosePanel> waitedOn;
    static int looksWaited = 0;
    for (Ref<RelicChoosePanel> panel :
         MainCanvas::instance->node->GetAllInChildren<RelicChoosePanel>() | std::views::reverse) {
        if (panel->Closing()) continue;
        if (panel->containerList.empty()) {
            // The count of picks comes up with the cards: until then the chest is shut, or still opening.
            if (panel->titleText->text.empty()) {
                const Ref<Image> chest = panel->treasureImage;
                const bool shut = chest && chest->node->Active() && chest->Get<Button>()->Enabled();
                return !shut || Press(driver, *chest->node);
            }
            return PressClose(driver, *panel->node);
        }
        if (PressBest(driver, panel->containerList, RelicWorth)) return true;
        // Cards that stay face down long after the others would have come up are no offer a player can take.
        if (std::exchange(waitedOn, panel) != panel) looksWaited = 0;
        return ++looksWaited > cardsPatience && PressClose(driver, *panel->node);
    }
    return false;
}

/// The next level of an ability the truck has, else the first offered.
bool PickAbility(Driver& driver) {
    const auto panel = TruckAbilityChoosePanel::instance;
    if (!panel || !panel->node->Active() || panel->Closing() || panel->containerList.empty()) return false;
    Ref<TruckAbilityChooseContainer> best;
    for (Ref<TruckAbilityChooseContainer> card : panel->containerList) {
        if (!card || !card->node->Active()) return false;
        if (!best || card->currentAbilityLevel > best->currentAbilityLevel) best = card;
    }
    return Press(driver, *best->node);
}

/// The weapons whose cards say that they reach only the insects on the ground, or only those overhead.
constexpr std::string_view partReach[] = {"gear", "gasolineBarrel", "topGun"};

bool ReachesAll(std::string_view weapon) { return std::ranges::find(partReach, weapon) == std::end(partReach); }

/// The weapon of the highest grade, once all the cards lie face up: the panel may open over the upgrades, where Return
/// would not reach it. A truck that carries no weapon for every insect yet takes one first, as a beginner who reads the
/// cards would: alone, a gear leaves the fliers at its cab, and a top gun the walkers at its wheels.
bool PickWeapon(Driver& driver) {
    const auto panel = WeaponChoosePanel::instance;
    if (!panel || !panel->node->Active() || panel->Closing() || panel->containersList.empty()) return false;
    const bool covered = std::ranges::any_of(sight::WeaponsMounted(), ReachesAll);
    const auto worth = [covered](const WeaponChooseContainer& card) {
        const int grade = card.currentWeaponDetailDataSO ? int(card.currentWeaponDetailDataSO->thisWeaponLevel) : -1;
        return std::pair(covered || ReachesAll(card.weaponName), grade);
    };
    return PressBest(driver, panel->containersList, worth);
}

/// The first device card that lies face up: with a single device left to offer, Return may rest on Reroll and deal
/// the same card for ever.
bool PickDevice(Driver& driver) {
    const auto panel = DevicesChoosePanel::instance;
    if (!panel || !panel->node->Active() || panel->Closing()) return false;
    for (Ref<DeviceChooseContainer> card : panel->containerList)
        if (card && FaceUp(*card)) return Press(driver, *card->node);
    return false;
}

/// The upgrade panel, left open under a card that came over it, holds the game once the card is taken.
bool CloseUpgrades(Driver& driver) {
    const auto upgrades = UpgradePanel::instance;
    if (!upgrades || !upgrades->node->Active()) return false;
    return PressLabel(driver, "Close");
}

/// A beginner takes the slot machine's free spin and walks away: Return would spin it for ever.
bool PlaySlotMachine(Driver& driver) {
    const auto window = FindInScene<GamblingMachineCanvas>();
    if (!window || !window->node->Active()) return false;
    if (window->Closing()) return true;
    const bool free = window->currentGamblingMachine && window->currentGamblingMachine->price == 0;
    const bool ready = window->gamblingButton && window->gamblingButton->Active();
    if (!ready) return true;  // The reels still turn.
    if (free && Press(driver, *window->gamblingButton)) return true;
    if (const Ref<Node> close = window->node->Find("panel/close")) Press(driver, *close);
    return true;
}

/// Lets go of the stick and answers what holds the game: the slot machine, the cards of weapons, relics, abilities or
/// devices, a chest's "Take it", the upgrade panel left open; else Return, which goes on talking or takes the card in
/// focus.
void AnswerHeld(Driver& driver) {
    Steer({});
    // A found blueprint's card may come over the upgrade panel, whose Close it covers.
    if (!PlaySlotMachine(driver) && !PickWeapon(driver) && !PickRelic(driver) && !PickAbility(driver) &&
        !PickDevice(driver) && !PressLabel(driver, "Take it") && !CloseUpgrades(driver))
        driver.Press(Key::Return);
    driver.Wait(look);
}

}  // namespace

bool HeldAnswers::Answer(Driver& driver, bool held) {
    if (!held) {
        looks = 0;
        return false;
    }
    if (++looks > mostHeldLooks) Fail("the game stays held; on screen: {}", fmt::join(driver.Texts(), " | "));
    AnswerHeld(driver);
    return true;
}

void LeaveSummary(Driver& driver) {
    Steer({});
    int level = -1;
    for (float waited = 0; !sight::AtStation(); waited += look) {
        // Every level that the experience bar gains shows its card for a while: patience counts from the last.
        const auto bar = PlayerDataFileExperiencePanel::instance;
        if (bar && bar->currentLevel != std::exchange(level, bar->currentLevel)) waited = 0;
        if (waited > patience)
            Fail("the summary does not lead back to the station; on screen: {}", fmt::join(driver.Texts(), " | "));
        // A card (a level, a blueprint) may lie over the summary: Return takes it.
        if (!PressLabel(driver, "Continue") && !PressLabel(driver, "Back to the station")) driver.Press(Key::Return);
        driver.Wait(look);
    }
}
