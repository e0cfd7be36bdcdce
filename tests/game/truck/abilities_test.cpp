// Each ability, gained through its card, fired by its key and aimed with the pointer where it aims; its effect, its
// recharge and what a second level changes.

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/camera/main_cam.h"
#include "game/core/data/truck_ability_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/truck/abilities/truck_ability_base.h"
#include "game/truck/abilities/truck_ability_controllers.h"
#include "game/truck/abilities/truck_ability_data_manager.h"
#include "game/truck/abilities/truck_ability_shots.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_manager.h"
#include "game/ui_round/hud/ability_panel.h"
#include "game/ui_round/relics/truck_ability_choose_panel.h"
#include "support/battle_test.h"

namespace {

// Declared ahead because the effect functions in Case take the fixture, which is defined after it.
class Abilities;

/// How an ability is fired, and what it does.
struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding): ten rows, whose fields keep the order they read in
    // Spelled exactly as in the ability's data, since the controller, the card data and the level
    // are looked up by it.
    const char* ability;
    // None fires on the key alone, while Point and Line wait for a click on the target. Fire
    // treats those two alike.
    enum class Aim { None, Point, Line } aim = Aim::None;
    Vec2 target;  ///< Where a monster stands, and where the pointer aims.
    // Called right after firing, with the monster that was placed at the target; it does its own
    // waiting and checking. Rows that are built only to be fired leave it empty.
    std::function<void(Abilities&, Monster&)> effect;
    float recharge = 5;  ///< Seconds, at the first level.
};

// The helpers are public because the effect functions in the table, and a test on another fixture,
// call them from outside.
class Abilities : public BattleTest {
public:
    void SetUp() override {
        BattleTest::SetUp();
        Wait(1.5f);  // The camera settles, so that a point on the screen stays a point in the world.
    }

    static TruckAbilityDataManager& Data() { return *TruckAbilityDataManager::instance; }
    static MinerTruck& Truck() { return *MinerTruck::instance; }

    // The list also holds controllers of abilities that are not yet gained, whose nodes are
    // inactive. A result therefore does not mean that the truck has the ability; null means that
    // no controller carries the name.
    static Ref<TruckAbilityBase> Controller(std::string_view ability) {
        for (Ref<TruckAbilityBase> controller : TruckAbilityManager::instance->allTruckAbilityBase) {
            if (controller->currentTruckAbilityDataSO->abilityName == ability) return controller;
        }
        return nullptr;
    }

    /// Opens the ability choice and picks that ability's card; returns the card's text as it was offered.
    std::string Choose(std::string_view ability) {
        GameManager::instance->TruckAbilityChooseBegin();
        EXPECT_TRUE(Until(
            [] {
                return TruckAbilityChoosePanel::instance && !TruckAbilityChoosePanel::instance->containerList.empty();
            },
            2));
        TruckAbilityChooseContainer& card = *TruckAbilityChoosePanel::instance->containerList.front();
        // The first card is given the wanted ability in place of the one it was dealt, so the test
        // does not depend on the draw.
        card.SetTruckAbilityDataSO(TruckAbilityDataManager::loadTruckAbilityDataSOByName(ability));
        // The text has to be read before the pick, while it still describes the offer. The bar
        // separates the level from the value, and an ability not yet owned gives just the bar.
        std::string shown = card.currentLevelText->text + "|" + card.specialValueText->text;
        card.PointDown();
        // The game is paused during the choice, so the end of the pause shows that the pick went
        // through.
        EXPECT_TRUE(Until([] { return !GameManager::instance->gamePausing; }, 2));
        Frames(2);
        return shown;
    }

    /// Presses the ability's slot key, and clicks where it aims.
    void Fire(const Case& row) {
        const auto& slots = AbilityPanel::instance->containerList;
        // The slot is searched for by its controller, because its place depends on what was gained
        // before.
        const auto slot = std::ranges::find_if(
            slots, [&](const auto& s) { return s->currentTruckAbilityBase == Controller(row.ability); });
        ASSERT_NE(slot, slots.end());
        // Slots count from 0 and the keys from 1, so the first slot answers to the digit 1.
        Press(DigitKey(int(slot - slots.begin()) + 1));
        if (row.aim != Case::Aim::None) ClickAt(Screen(row.target));
    }

    static Vec2 Screen(Vec2 world) { return MainCam::instance->thisCamera->WorldToScreen(Vec3(world, 0)); }
};

// clang-format off
const Case cases[] = {
    {"dash", Case::Aim::None, {30, 0.1f}, [](Abilities& t, Monster&) {
        t.Wait(1.6f);
        EXPECT_NEAR(t.Truck().Position().x, 7, 0.05f) << "3 × 1 + 4 to the right";
    }, 2.5f},
    {"invisibleSpeedUp", Case::Aim::None, {30, 0.1f}, [](Abilities& t, Monster&) {
        EXPECT_TRUE(t.Truck().truckInvisibleAndSpeedUp);
        // At the first level the effect lasts 2 × 1 + 5 = 7 seconds, so it must still hold at 6.9
        // and be over at 7.1.
        t.Wait(6.9f);
        EXPECT_TRUE(t.Truck().truckInvisibleAndSpeedUp);
        t.Wait(0.2f);
        EXPECT_FALSE(t.Truck().truckInvisibleAndSpeedUp);
    }},
    {"jump", Case::Aim::None, {4, 0.1f}, [](Abilities& t, Monster& monster) {
        float highest = 0;
        // The condition also records the height each time Until evaluates it, so the peak is seen
        // although the truck is down again when the wait ends. The jump lasts as long as its
        // bullet exists.
        EXPECT_TRUE(t.Until([&] { highest = std::max(highest, t.Truck().Position().y); return !FindInScene<TruckAbilityJumpBullet>(); }, 3));
        EXPECT_GT(highest, 3);
        EXPECT_EQ(t.Truck().Position().y, 0);
        EXPECT_NEAR(t.Truck().Position().x, 4, 0.1f);
        EXPECT_LT(monster.lifeCurrent, monster.lifeMax);
        EXPECT_TRUE(monster.stuned);
    }},
    {"superVision", Case::Aim::None, {30, 0.1f}, [](Abilities& t, Monster&) {
        EXPECT_TRUE(t.Truck().truckSuperVision);
        EXPECT_FLOAT_EQ(MonsterManager::instance->truckRange, 10 + 5);
        t.Wait(10.1f);
        EXPECT_FALSE(t.Truck().truckSuperVision);
        EXPECT_FLOAT_EQ(MonsterManager::instance->truckRange, 10);
        EXPECT_FALSE(FindInScene<SuperVisionBullet>());
    }},
    {"energyScissors", Case::Aim::None, {3.5f, 2}, [](Abilities& t, Monster& monster) {
        t.Wait(1.6f);
        EXPECT_LT(monster.lifeCurrent, monster.lifeMax);
    }},
    {"missileLuncher", Case::Aim::None, {6, 4}, [](Abilities& t, Monster& monster) {
        t.Wait(3);
        EXPECT_LT(monster.lifeCurrent, monster.lifeMax);
        EXPECT_FALSE(FindInScene<FlyingEagleMissile>());
    }},
    {"blackHole", Case::Aim::Point, {6, 3}, [](Abilities& t, Monster& monster) {
        // The monster stood on the aimed point, where no pull could be seen, so it is moved aside
        // after the shot.
        monster.SetPosition({8, 3, 0});
        t.Wait(0.5f);
        EXPECT_LT(Distance(monster.Position(), Vec3(6, 3, 0)), 0.5f) << "drawn in from 2 units";
    }},
    {"deathCross", Case::Aim::Point, {5, 2}, [](Abilities& t, Monster& monster) {
        t.Wait(0.3f);
        EXPECT_LT(monster.lifeCurrent, monster.lifeMax);
    }},
    {"monsterTrap", Case::Aim::Line, {5, 1.6f}, [](Abilities& t, Monster& monster) {
        // The trap has to have taken the monster before the monster is moved; only then does its
        // return show that the trap holds it.
        EXPECT_TRUE(t.Until([] { const auto trap = FindInScene<MonsterTrap>(); return trap && trap->used; }, 2));
        monster.SetPosition({9, 9, 0});
        t.Wait(0.1f);
        EXPECT_LT(Distance(monster.Position(), FindInScene<MonsterTrap>()->Position()), 0.01f) << "it holds on";
    }},
    {"breakDownLaser", Case::Aim::Line, {6, 1.6f}, [](Abilities& t, Monster& monster) {
        t.Wait(1);
        EXPECT_LT(monster.lifeCurrent, monster.lifeMax);
    }},
};
// clang-format on

class EveryAbility : public Abilities, public testing::WithParamInterface<Case> {};

// Takes one ability through its life: gained, fired, recharged and raised to the second level. The
// dash skips the first choice because the truck starts with it.
TEST_P(EveryAbility, IsChosenFiredRechargedAndRaised) {
    const Case& row = GetParam();
    const auto controller = Controller(row.ability);
    ASSERT_TRUE(controller);
    // Compared through a string_view, because ability is a character pointer and two plain
    // pointers would be compared by address.
    if (row.ability != std::string_view("dash")) {
        EXPECT_FALSE(controller->node->Active());
        EXPECT_EQ(Choose(row.ability), "|") << "a new ability shows no level";
    }
    ASSERT_TRUE(controller->node->Active());
    EXPECT_EQ(Data().GetLevelByString(row.ability), 1);
    // The timer runs from 0 to 1 over the recharge, and 1 or more means ready.
    ASSERT_GE(controller->timer, 1) << "ready at once";

    // The large life lets the monster survive the damage, so its life can be read afterwards.
    // Without pushing it also stays where the shot was aimed.
    const auto monster = PlaceStill(row.target, 1e4f);
    monster->canBePushed = false;
    Fire(row);
    EXPECT_LT(controller->timer, 0.1f);
    row.effect(*this, *monster);

    // Recharge, counted from the moment it fired.
    controller->timer = 0;
    // The timer was set back by hand because the effect has already used up some time. The two
    // waits enclose the moment of readiness: a recharge of 5 seconds is unfinished at 4.9 and done
    // at 5.1.
    Wait(row.recharge - 0.1f);
    EXPECT_LT(controller->timer, 1);
    Wait(0.2f);
    EXPECT_GE(controller->timer, 1);

    // A second level, shown on its card against the first.
    const auto ability = TruckAbilityDataManager::loadTruckAbilityDataSOByName(row.ability);
    const ValueDisplay& value = ability->valueDisplays.front();
    // The next value has to be read before the card is picked, since after the raise it would be
    // that of the level beyond.
    const float next = Data().GetValueByString(value.valueNextValueName);
    const std::string card = Choose(row.ability);
    EXPECT_EQ(card.substr(0, card.find('|')), "lv: 2");
    EXPECT_NE(card.find("---->"), std::string::npos);
    EXPECT_EQ(Data().GetLevelByString(row.ability), 2);
    EXPECT_FLOAT_EQ(Data().GetValueByString(value.valueCurrentValueName), next);
    // Raising an ability must not give it another slot: the dash stays alone, and another ability
    // stands beside the dash.
    EXPECT_EQ(AbilityPanel::instance->containerList.size(), row.ability == std::string_view("dash") ? 1u : 2u);
}

// The abilities' names become the tests' names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryAbility, testing::ValuesIn(cases),
                         [](const auto& test) { return std::string(test.param.ability); });

/// What a shot of the second level carries (the dash and the seven others fill the eight keys), read from the shot
/// itself once it has started.
struct Raised {
    Case fire;
    // Called 0.3 seconds after firing. It uses what it finds without a check, so the shot must
    // still be in the scene then.
    std::function<float()> carried;
    // Written as the step times the level plus the base, so 5 * 2 + 5 gives 15 at the second
    // level.
    float expected;
};

// clang-format off
const Raised raised[] = {
    {{"invisibleSpeedUp"}, [] { return FindInScene<InvisibleSpeedUpBullet>()->lastTime; }, 2 * 2 + 5},
    {{"jump"}, [] { return FindInScene<TruckAbilityJumpBullet>()->landedDamageValue; }, 5 * 2 + 5},
    {{"energyScissors"}, [] { return FindInScene<TruckAbilityEnergyScissorsBullet>()->damageValue; }, 20 * 2 + 20},
    {{"missileLuncher"}, [] { return FindInScene<FlyingEagleMissile>()->damageValue; }, 4 * 2 + 6},
    {{"blackHole", Case::Aim::Point, {6, 3}}, [] { return FindInScene<TruckAbilityBlackHoleBullet>()->radius; }, 2 + 2},
    {{"deathCross", Case::Aim::Point, {5, 2}}, [] { return FindInScene<DeathCross>()->damageValue; }, 20 * 2 + 20},
    {{"breakDownLaser", Case::Aim::Line, {6, 1.6f}}, [] { return FindInScene<BreakDownLaser>()->damageValue; }, 5 * 2 + 5},
};
// clang-format on

TEST_F(Abilities, ASecondLevelReachesWhatTheAbilityFires) {
    // The truck starts with the dash at level 1, so a single choice raises it to level 2.
    Choose("dash");
    Fire({"dash"});
    Wait(1.6f);
    EXPECT_NEAR(Truck().Position().x, 10, 0.05f) << "3 × 2 + 4 at the second level";
    Controller("dash")->timer = 0;
    // The recharge is now 5 / 3 seconds, about 1.67, so the dash is not ready at 1.57 and is at
    // 1.77.
    Wait(5.f / 3 - 0.1f);
    EXPECT_LT(Controller("dash")->timer, 1);
    Wait(0.2f);
    EXPECT_GE(Controller("dash")->timer, 1) << "the dash recharges three times as fast";
    // The dash has carried the truck to 10. It goes back to the origin, from which the aim points
    // in the table are meant.
    Truck().SetPosition({0, 0, 0});

    for (const Raised& row : raised) {
        SCOPED_TRACE(row.fire.ability);
        // The first choice gains the ability and the second raises it.
        Choose(row.fire.ability);
        Choose(row.fire.ability);
        Fire(row.fire);
        Wait(0.3f);
        EXPECT_FLOAT_EQ(row.carried(), row.expected);
        // Gives the shot time to play out, so that a jump does not go on moving the truck after it
        // is put back.
        Wait(1.5f);
        Truck().SetPosition({0, 0, 0});
    }
}

TEST_F(GameTest, EachTruckModelStartsWithItsOwnAbilityAndIsOfferedThree) {
    // Both helpers are static, so they can be called here without the Abilities fixture, whose
    // start would fix the truck before a model is chosen.
    const auto data = Abilities::Data;
    const auto controllerOf = Abilities::Controller;
    // Indexed by the model's number, so the order matters.
    const char* own[] = {"dash", "invisibleSpeedUp", "jump", "superVision"};
    for (int model = 0; model < 4; ++model) {
        ASSERT_TRUE(DriveOutIn(model));
        EXPECT_EQ(data().GetLevelByString(own[model]), 1) << model;
        EXPECT_TRUE(controllerOf(own[model])->node->Active());
        int active = 0;
        for (auto controller : TruckAbilityManager::instance->allTruckAbilityBase) active += controller->node->Active();
        EXPECT_EQ(active, 1);
        // The offer can differ from draw to draw, so several are checked for each model.
        for (int draw = 0; draw < 5; ++draw) {
            const auto offer = data().GetTargetTruckAbilityDataSOs(3);
            EXPECT_EQ(offer.size(), 3u);
            for (auto ability : offer) {
                const auto truck = ability->thisForTruck;
                // The cast relies on ForTruck numbering the models as DriveOutIn does, from 0.
                EXPECT_TRUE(truck == TruckAbilityDataSO::ForTruck::All || int(truck) == model) << ability->abilityName;
            }
        }
    }
}

TEST_F(Abilities, AFewerOfferHoldsFewerCards) {
    for (auto ability : LoadAll<TruckAbilityDataSO>("TruckAbilityDataSO")) {
        if (ability->abilityName != "dash" && ability->abilityName != "blackHole") {
            // Reserving the others for another model leaves two abilities to draw from, so the
            // choice must show two cards and not fill up a third.
            ability->thisForTruck = TruckAbilityDataSO::ForTruck::D;
        }
    }
    GameManager::instance->TruckAbilityChooseBegin();
    ASSERT_TRUE(Until(
        [] { return TruckAbilityChoosePanel::instance && !TruckAbilityChoosePanel::instance->containerList.empty(); },
        2));
    EXPECT_EQ(TruckAbilityChoosePanel::instance->containerList.size(), 2u);
}

TEST_F(Abilities, OneAimAtATimeConfirmedOnlyWhileDriving) {
    Choose("blackHole");
    const auto hole = Controller("blackHole");
    // Without an aim, Fire presses the key and makes no click, so it can test opening the aim
    // apart from confirming it.
    const Case row{"blackHole"};
    ClickAt(Vec2(hole->currentAbilityContainer->Position()));
    ASSERT_EQ(FindAllInScene<AbilityRangeDisplay>().size(), 1u) << "its button opens the aim";
    EXPECT_FALSE(FindInScene<TruckAbilityBlackHoleBullet>()) << "and the same click does not confirm it";
    Fire(row);
    EXPECT_EQ(FindAllInScene<AbilityRangeDisplay>().size(), 1u) << "a second press opens no second aim";
    EXPECT_GE(hole->timer, 1);

    // The aim stays open while the state changes. The click that would confirm it must do nothing
    // during mining, and the box is then taken back so that driving goes on.
    GameManager::instance->SwitchToMiningState();
    ClickAt(Screen({4, 4}));
    EXPECT_FALSE(FindInScene<TruckAbilityBlackHoleBullet>());
    GameManager::instance->MinerBoxTakeBack();

    // The button is held over two frames so that the press is noticed, and is then released so
    // that it does not cancel the next aim.
    Service<InputState>().SetMouseButton(MouseButton::Right, true);
    Frames(2);
    Service<InputState>().SetMouseButton(MouseButton::Right, false);
    Frames(1);
    EXPECT_FALSE(FindInScene<AbilityRangeDisplay>());
    EXPECT_GE(hole->timer, 1) << "cancelling costs nothing";

    // A full shot after the cancelled aim shows that aiming can start again, and that the recharge
    // is spent only now.
    Fire({"blackHole", Case::Aim::Point, {3, 5}});
    const auto bullet = FindInScene<TruckAbilityBlackHoleBullet>();
    ASSERT_TRUE(bullet);
    EXPECT_LT(Distance(bullet->Position(), Vec3(3, 5, 0)), 0.25f) << "the camera drifts a little as it follows";
    EXPECT_FLOAT_EQ(bullet->radius, 3);
    EXPECT_LT(hole->timer, 0.1f);
    EXPECT_FALSE(FindInScene<AbilityRangeDisplay>());
}

TEST_F(Abilities, ADeathCrossThatKillsIsReadyAgainAtOnce) {
    Choose("deathCross");
    const auto cross = Controller("deathCross");
    // With a life of 1 the monster dies from the cross. The 0.4 seconds waited are far less than
    // the 5 of a normal recharge, so being ready by then can only come from the kill.
    PlaceStill({5, 2}, 1);
    Fire({"deathCross", Case::Aim::Point, {5, 2}});
    EXPECT_LT(cross->timer, 1);
    Wait(0.4f);
    EXPECT_GE(cross->timer, 1);
}

TEST_F(Abilities, AMissileWhoseTargetIsGoneBlowsUpWhereItIs) {
    Choose("missileLuncher");
    // The target hangs high, so the missiles are still on their way when it is removed after 0.6
    // seconds.
    const auto prey = PlaceStill({2, 12});
    Fire({"missileLuncher"});
    Wait(0.6f);
    prey->node->Destroy();
    Wait(0.1f);
    EXPECT_FALSE(FindInScene<FlyingEagleMissile>()) << "all five were after it";
}

TEST_F(Abilities, AJumpLandsOnAModelWithoutLegsAndNeverPastTheEdge) {
    Choose("jump");
    // A jump carries the truck about 4 units at the first level, so from one unit before the edge
    // it would land beyond it. It must come down exactly on the edge, at ground height.
    Truck().SetPosition({Truck().worldRightEdge - 1, 0, 0});
    Fire({"jump"});
    ASSERT_TRUE(Until([] { return !FindInScene<TruckAbilityJumpBullet>(); }, 3));
    EXPECT_EQ(Truck().Position(), Vec3(Truck().worldRightEdge, 0, 0));
}

}  // namespace
