// Every relic, taken in a run, changes what it says it changes: the damage dealt, the price paid, the truck's life,
// the digging, the money. Chances are made certain after the relic is taken, so that one try shows the effect.

#include <set>

#include "engine/anim/animator.h"
#include "engine/input/input_state.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/settings/game_options_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/mining_test.h"
#include "game/mining/robot/miner_animation.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/free_upgrade_manager.h"
#include "game/progression/money/gold_flying.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_gifts.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_markers.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/data/weapons_state_data_manager.h"
#include "game/truck/drones/drone_base.h"
#include "game/truck/miner_truck.h"
#include "game/truck/shots/damage_base.h"
#include "game/truck/truck_life.h"
#include "game/truck/weapons/weapon_base.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "support/battle_test.h"

namespace {

// Declared ahead because a row's check takes the fixture, while the fixture takes the row as its
// parameter.
class RelicEffect;

// One relic and the check that proves its effect. The name also becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct Row {
    const char* relic;
    std::function<void(RelicEffect&)> check;
};

/// What a status does to a monster besides being shown.
enum class Then { Shown, Wounds, DoubleDamage, Slows, Stops };

// The fixture behind the table of relics. Its helpers are public because the checks are lambdas
// outside the class and reach them through the reference they are given.
class RelicEffect : public BattleTest, public testing::WithParamInterface<Row> {
public:
    static RelicManager& Relics() { return *RelicManager::instance; }
    static RelicRainbowManager& Rainbow() { return *RelicRainbowManager::instance; }
    static WeaponsStateDataManager& States() { return *WeaponsStateDataManager::instance; }
    static MoneyManager& Money() { return *MoneyManager::instance; }
    static TruckLife& Life() { return *TruckLife::instance; }

    // Goes through AddRelic like a relic taken in play. It sets the relic's own chances and
    // values, so a check that overrides one must do so afterwards.
    static void Take(const char* relic, int copies = 1) {
        for (int i = 0; i < copies; ++i) Relics().AddRelic(relic);
    }
    template <class T>
    static int Count() {
        // The signed size lets checks subtract one count from another.
        return std::ssize(FindAllInScene<T>());
    }

    // Weapons.

    Ref<WeaponBase> Weapon(const std::string& key) {
        // Equips only a weapon that is not mounted yet: a second EquipWeapon call for the same key
        // would take it off. GetWeapons then mounts what is equipped, and two frames let it start.
        if (!WeaponsManager::instance->Mounted(key)) {
            BluePrintAndUnlockManager::instance->EquipWeapon(key);
            WeaponsManager::instance->GetWeapons();
            Frames(2);
        }
        return WeaponsManager::instance->Mounted(key);
    }
    /// The weapon's stat once the relic is taken, as a share of what it was.
    template <class Stat>
    float Factor(const std::string& weapon, const char* relic, Stat stat) {
        // The weapon is mounted and read before the relic is taken, so that the quotient holds the
        // relic's share alone.
        const float before = (*Weapon(weapon)).*stat;
        Take(relic);
        return (*Weapon(weapon)).*stat / before;
    }
    float DamageFactor(const std::string& weapon, const char* relic) {
        return Factor(weapon, relic, &WeaponBase::damageValue);
    }
    static Ref<DamageBase> Shot(std::string_view name) {
        // Spawned far above the field, where it meets no monster by itself. Checks pass it to a
        // monster by calling MonsterStateChange.
        const auto shot = Spawn<DamageBase>(fmt::format("Bullets/{}", name), Vec3(0, 90, 0));
        shot->damageValue = 10;
        return shot;
    }

    // Monsters.

    Ref<Monster> Victim(float life = 1e9f) {
        // Each new victim stands one unit further left than the last: -6 with no monster in the
        // scene, -7 with one, and so on, so that they do not overlap.
        const auto monster = PlaceStill({-6 - std::ssize(FindAllInScene<Monster>()), 0.1f}, life);
        // Hits must not move it, since several checks depend on where it stands.
        monster->canBePushed = false;
        return monster;
    }
    /// What a monster takes of a hit, on average over many: 1.1 without relics, for one hit in ten is critical.
    /// Three times its standard error is below `spread`.
    float MeanHit(float distanceToTruck = 3) {
        // A critical hit deals double, so the mean is 0.9 × 1 + 0.1 × 2 = 1.1. Many hits are
        // needed because chance alone sways a short series.
        constexpr int hits = 5000;
        constexpr float hit = 10;
        // Otherwise thousands of hits would each show their damage number.
        GameOptionsManager::instance->showDamageText = false;
        // The life is large enough to outlast all hits, even at four times 50,000. It is also
        // smaller than the usual 1e9, near which a float moves in steps of 64 and a hit of ten
        // would vanish.
        const auto monster = Victim(1e6f);
        // Set by hand for relics that look at distance. No frame passes before the hits, so the
        // game does not measure it anew in between.
        monster->distanceToTank = distanceToTruck;
        for (int i = 0; i < hits; ++i) monster->Hitted(hit);
        return (monster->lifeMax - monster->lifeCurrent) / (hits * hit);
    }

    // The widest case is a critical hit of four times: a deviation of 0.9 over the root of 5000 is
    // 0.0127, and three times that is 0.038.
    static constexpr float spread = 0.04f;

    // Prices.

    static UpgradePanel& Panel() { return *UpgradePanel::instance; }
    UpgradeContainer& Row(std::string_view stem) {
        // Opens the panel only when it is closed, and gives it half a second to appear.
        if (!MainCanvas::instance->showUpgradePanel) {
            MainCanvas::instance->ShowUpgradePanel();
            Wait(0.5f);
        }
        // Prices are worked out again on each call, so that relics taken since the last one count.
        Panel().RefreshAllContainers();
        return *Panel().node->Find(stem)->Get<UpgradeContainer>();
    }
    /// Buys the next level of a row of the first page: what it would cost without relics, and what was paid.
    std::pair<int, int> Buy(std::string_view stem = "miningBagSize") {
        UpgradeContainer& row = Row(stem);
        // Ample gold, so that a purchase cannot fail for want of it.
        Money().AddGold(1000);
        // Both numbers are read before the click, because buying moves the row on to its next
        // level and price.
        const int listed = row.priceOriginal, gold = Money().goldCount;
        row.ButtonClickDown();
        return {listed, gold - Money().goldCount};
    }
    /// Buys one level each of the rows of the first page in turn.
    void BuyAny(int purchases) {
        // Called only to open the panel; the purchases then go round the first three rows.
        Row("miningBagSize");
        for (int i = 0; i < purchases; ++i) {
            Money().AddGold(1000);
            Panel().upgradeContainerList.at(i % 3)->ButtonClickDown();
        }
    }

    // Digging.

    static constexpr int site = 20;
    // Tiles this tough outlast the few blows of a check, so the same tile can be struck before and
    // after a relic.
    static constexpr float tough = 100;
    Ref<MinerRobot> robot;

    /// The robot in a hollow two tiles deep in plain earth, far from the truck, with tiles that take a hundred blows.
    void Shaft() {
        GameManager::instance->MinerRobotGetOffTruck();
        robot = MinerRobot::instance;
        robot->SetPosition({site + 0.5f, 3, 0});
        // The robot waits above until the surface can carry it; the ground is then prepared around
        // a settled scene.
        EXPECT_TRUE(Until([] { return TilesGridChunkManager::instance->surfaceSolid; }));
        Wait(1);
        MakeEarth(site + 0.5f, tough);
        // The tile at (0, 2) has its centre at a height of -2.5, where the robot is put next. That
        // leaves (0, 1) as its roof, (0, 3) as its floor and (1, 2) as the wall to its right.
        TileAt(0, 2)->Digged(tough);
        robot->SetPosition({site + 0.5f, -2.5f, 0});
    }
    static Ref<TileSingle> TileAt(int right, int down) {
        // Tile centres lie at halves: (1, 2) is the point (21.5, -2.5). Where no tile is found the
        // result is null, so callers must ask for a tile that still stands.
        const auto found = OverlapPoint<TileSingle>({site + right + 0.5f, -down - 0.5f});
        return found.empty() ? nullptr : found.front();
    }
    /// Pushes that way until the tile has been struck once, and returns the damage of that blow.
    float Blow(Key key, int right, int down) {
        const Ref<TileSingle> tile = TileAt(right, down);
        const float life = tile->life;
        // Exactly one blow falls between the two readings of life.
        StrikeOnce(*this, *robot, tile, key);
        return life - tile->life;
    }
    // The key to push and the tile that it strikes, counted from the shaft's column.
    struct Aim {
        Key key;
        int right, down;
    };
    /// The relic makes blows that way 30% stronger, and blows the other way, or at what `unlike` makes, no stronger.
    void Favours(const char* relic, Aim favoured, Aim other, const std::function<void()>& unlike = {}) {
        Shaft();
        // The blow without the relic is the measure for both later blows.
        const float plain = Blow(favoured);
        Take(relic);
        // The same tile is struck again. The margin allows for float rounding, since each blow is
        // the difference of two lives near a hundred.
        EXPECT_NEAR(Blow(favoured), plain * 1.3f, 1e-4f);
        // Runs between the two blows with the relic, so that a check can change the tile when the
        // direction is not what matters.
        if (unlike) unlike();
        EXPECT_NEAR(Blow(other), plain, 1e-4f);
    }
    float Blow(Aim aim) { return Blow(aim.key, aim.right, aim.down); }

    /// How far the truck gets in two seconds from a standstill.
    float Drive() {
        const float start = MinerTruck::Where().x;
        Press(Key::D, 2);
        const float driven = MinerTruck::Where().x - start;
        // Lets the truck come to rest, so that the next drive starts from a standstill too.
        Wait(1);
        return driven;
    }
    /// How far the robot flies in half a second, from a standstill beside the truck.
    float Fly() {
        // Each flight starts from the same spot, so two flights can be compared.
        robot->SetPosition({2, 4, 0});
        Wait(0.5f);
        const float start = robot->Position().x;
        Press(Key::D, 0.5f);
        return robot->Position().x - start;
    }

    /// A hit of that family, whose status relic is certain, leaves its status on a monster.
    void Inflicts(const char* relic, float WeaponsStateDataManager::*chance, std::string_view shot,
                  bool Monster::*status, Then then) {
        // Slowing and stunning are seen on a monster that walks to the truck, beside a twin that is left alone.
        const bool walks = then == Then::Slows || then == Then::Stops;
        // The two walkers start 20 units to either side, so that without the status they would
        // cover the same ground.
        const auto monster = walks ? Place("Normal", {-20, 0.1f}) : Victim(1000);
        const auto twin = walks ? Place("Normal", {20, 0.1f}) : nullptr;
        Take(relic);
        // One copy gives a tenth. It is checked before the chance is made certain, or the shipped
        // value would go untested.
        EXPECT_FLOAT_EQ(States().*chance, 0.1f);
        States().*chance = 1;
        // Handing over the monster directly spares the flight of the shot and any miss.
        Shot(shot)->MonsterStateChange(*monster);
        EXPECT_TRUE((*monster).*status);
        // Read after the shot, so that only what the status does from here on is counted.
        const float life = monster->lifeCurrent;
        if (then == Then::Wounds) {
            Wait(3);
            EXPECT_LT(monster->lifeCurrent, life) << "it goes on hurting";
        }
        if (then == Then::DoubleDamage) {
            monster->Hitted(10);
            // Ten doubled is 20; the bound sits a little below it, and a critical hit can only
            // take more.
            EXPECT_GE(life - monster->lifeCurrent, 18);
        }
        if (walks) {
            const Vec3 from = monster->Position(), twinFrom = twin->Position();
            Wait(1);
            const float walked = Distance(monster->Position(), from), free = Distance(twin->Position(), twinFrom);
            // If the twin had not moved either, a stopped monster would prove nothing.
            ASSERT_GT(free, 0.1f);
            // A stunned monster must stand practically still, a slowed one must cover less than a
            // quarter of its twin's way.
            EXPECT_LT(walked, then == Then::Stops ? 0.01f : 0.25f * free);
        }
    }
};

using States = WeaponsStateDataManager;

Row StatusRow(const char* relic, float States::*chance, const char* shot, bool Monster::*status,
              Then then = Then::Shown) {
    // Captured by value, because the check runs long after this function has returned.
    return {relic, [=](RelicEffect& t) { t.Inflicts(relic, chance, shot, status, then); }};
}

// clang-format off
const Row rows[] = {
    {"anchor", [](RelicEffect& t) {
        // The hit leaves 140 of 1000, or 80 if it is critical. The monster survives that without
        // the relic and is finished off with it.
        const auto spared = t.Victim(1000);
        spared->lifeCurrent = 200;
        spared->Hitted(60);
        EXPECT_FALSE(spared->dead);
        t.Take("anchor");
        const auto finished = t.Victim(1000);
        finished->lifeCurrent = 200;
        finished->Hitted(60);
        EXPECT_TRUE(finished->dead);
    }},
    {"hourGlass", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.Factor("gun", "hourGlass", &WeaponBase::attackSpeed), 1.15f); }},
    {"coinsCollector", [](RelicEffect& t) {
        t.Take("coinsCollector");
        // Made certain only after taking the relic, which sets its own chance.
        t.Relics().coinsCollectorChance = 1;
        const int gold = t.Money().goldCount;
        t.Victim(1)->Hitted(10);
        EXPECT_EQ(t.Count<GoldFlying>(), 1);
        // The gold is paid when the flying coin arrives, not at the kill.
        EXPECT_TRUE(t.Until([&] { return t.Money().goldCount > gold; }, 5));
    }},
    {"gloves", [](RelicEffect& t) {
        EXPECT_NEAR(t.MeanHit(), 1.1f, RelicEffect::spread);
        t.Take("gloves");
        // Critical hits deal double, so 0.15 more in the mean means 15% more of them.
        EXPECT_NEAR(t.MeanHit(), 1.25f, RelicEffect::spread);
    }},
    {"lubricatingOil", [](RelicEffect& t) {
        const float speed = t.Weapon("gun")->attackSpeed;
        t.Take("lubricatingOil");
        // The gun needs a target: its speed grows as it fights. The wait ends at the first step,
        // which is one hundredth.
        t.Victim();
        ASSERT_TRUE(t.Until([&] { return t.Weapon("gun")->attackSpeed > speed; }, 5));
        EXPECT_FLOAT_EQ(t.Weapon("gun")->attackSpeed, speed * 1.01f);
    }},
    {"goldenBullet", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("gun", "goldenBullet"), 1.2f); }},
    {"discountCoupon", [](RelicEffect& t) {
        t.Take("discountCoupon");
        EXPECT_EQ(t.Buy(), std::pair(7, 6));
    }},
    {"telescope", [](RelicEffect& t) {
        t.Take("telescope");
        // The relic weighs each hit by distance: a fifth more at 7 units, a fifth less right at
        // the truck. The usual mean of 1.1 stays as a factor.
        EXPECT_NEAR(t.MeanHit(7), 1.1f * 1.2f, RelicEffect::spread);
        EXPECT_NEAR(t.MeanHit(0), 1.1f * 0.8f, RelicEffect::spread);
        EXPECT_EQ(TelescopeRangeDisplayer::instance->rangeLineList.size(), 4u);
    }},
    {"aiLearning", [](RelicEffect& t) {
        const auto gun = t.Weapon("gun");
        const float damage = gun->damageValue;
        t.Take("aiLearning");
        // The bullet belongs to no mounted weapon, yet the gun gains from it, by a fixed 0.1 and
        // not by a share.
        t.Shot("bullet")->MonsterStateChange(*t.Victim(1));
        EXPECT_FLOAT_EQ(gun->damageValue, damage + 0.1f);
    }},
    {"anotherBottle", [](RelicEffect& t) {
        t.Take("anotherBottle");
        t.Relics().anotherBottlePercentValue = 1;
        GameManager::instance->RelicChooseBegin(RelicChoosePanelEnum::One);
        t.Wait(0.6f);
        // The first panel is kept, so that the one opened after the choice can be told from it.
        const auto first = RelicChoosePanel::instance;
        first->containerList.at(0)->ButtonClickDown();
        EXPECT_NE(RelicChoosePanel::instance, first);
        // The game must not resume between the two choices.
        EXPECT_TRUE(GameManager::instance->gamePausing);
    }},
    {"bodyBomb", [](RelicEffect& t) {
        t.Take("bodyBomb");
        t.Relics().bodyBombPercentValue = 1;
        const auto neighbour = t.Victim(1000);
        const auto slain = t.Victim(500);
        // Victims stand a unit apart, so the slain one is moved closer to be sure that its blast
        // reaches the neighbour.
        slain->SetPosition(neighbour->Position() + Vec3(0.5f, 0, 0));
        slain->Hitted(1e6f);
        t.Wait(1);
        EXPECT_LT(neighbour->lifeCurrent, 1000);
    }},
    {"truckSpikes", [](RelicEffect& t) {
        const auto biter = t.Victim(1000);
        // A bite without the relic comes first, to show that biting alone costs the monster
        // nothing.
        biter->MeleeAttack();
        EXPECT_EQ(biter->lifeCurrent, 1000);
        t.Take("truckSpikes");
        biter->MeleeAttack();
        // The wound is measured by the truck's full life, not by the monster's.
        EXPECT_GE(1000 - biter->lifeCurrent, 0.09f * t.Life().tankLifeMax);
        EXPECT_FALSE(TruckSpikesRoot::instance->spikesList.empty());
    }},
    {"compensation", [](RelicEffect& t) {
        t.Take("compensation");
        t.Relics().compensationPercentValue = 1;
        const int gold = t.Money().goldCount;
        t.Life().Hitted(1, MinerTruck::Where() + Vec3(2, 1, 0));
        EXPECT_EQ(t.Count<GoldFlying>(), 1);
        EXPECT_TRUE(t.Until([&] { return t.Money().goldCount > gold; }, 5));
    }},
    {"discountToday", [](RelicEffect& t) {
        t.Take("discountToday");
        // Half of 7 is 3.5, and 3 is paid.
        EXPECT_EQ(t.Buy(), std::pair(7, 3));
        t.Relics().NewWaveBegin();
        const auto [listed, paid] = t.Buy();
         EXPECT_EQ(paid, listed) << "the half price lasts until the next wave";
    }},
    {"energyShield", [](RelicEffect& t) {
        t.Take("energyShield");
        // The shield is worth a fifth of the truck's full life. The hit of 1 is taken from it, so
        // the life bar stays full.
        EXPECT_FLOAT_EQ(t.Life().energyShieldValue, 0.2f * t.Life().tankLifeMax);
        t.Life().Hitted(1, MinerTruck::Where());
        EXPECT_EQ(t.Life().tankLifeCurrent, t.Life().tankLifeMax);
    }},
    {"machineOil", [](RelicEffect& t) {
        const float plain = t.Drive();
        t.Take("machineOil");
        EXPECT_GT(t.Drive(), plain * 1.3f);
    }},
    {"sevenTimePass", [](RelicEffect& t) {
        // Sets the dearest price so far to 7, which puts the limit for a free purchase at 10.5;
        // the next row costs 6 and falls under it.
        t.Buy();
        t.Take("sevenTimePass");
        EXPECT_EQ(t.Buy("miningMoveSpeed"), std::pair(6, 0)) << "free up to one and a half times the dearest yet";
        const auto [listed, paid] = t.Buy("miningMoveSpeed");
        EXPECT_EQ(paid, listed) << "seven more purchases make the next one free";
    }},
    {"fundsTransfer", [](RelicEffect& t) {
        t.Take("fundsTransfer");
        t.Money().AddGold(50);
        const int diamonds = t.Money().diamondTemporaryCount;
        MainCanvas::instance->SpawnGameOverPanel();
        t.Wait(1);
        // A tenth of the 50 gold turns into diamonds when the round is lost.
        EXPECT_EQ(t.Money().diamondTemporaryCount, diamonds + 5);
    }},
    {"giveaway", [](RelicEffect& t) {
        // The little treasures that stand on the planet already are no gifts.
        const auto gifts = [] {
            return std::ranges::count_if(FindAllInScene<TreasureMineral>(), [](auto& t) { return t->dropFromSky; });
        };
        t.Take("giveaway");
        t.BuyAny(9);
        // Nine purchases bring nothing and the tenth brings the gift, so a count that is one off
        // fails on either side.
        EXPECT_EQ(gifts(), 0);
        t.BuyAny(1);
        EXPECT_EQ(gifts(), 1);
    }},
    {"goldenEgg", [](RelicEffect& t) {
        t.Take("goldenEgg");
        const auto egg = FindInScene<GoldenEgg>();
        ASSERT_TRUE(egg);
        // The egg lies four units to the left of the truck.
        EXPECT_FLOAT_EQ(egg->Position().x, MinerTruck::Where().x - 4);
        const int nuggets = t.Count<MineralSingle>();
        t.Wait(29);
        // Nothing after 29 seconds and twenty nuggets by 31 puts the hatching at half a minute.
        EXPECT_EQ(t.Count<MineralSingle>(), nuggets);
        t.Wait(2);
        EXPECT_EQ(t.Count<MineralSingle>(), nuggets + 20);
    }},
    {"hammer", [](RelicEffect& t) {
        t.Take("hammer");
        // The chance is certain, so even a hit of 1 must stun.
        t.Relics().hammerStunChanceValue = 1;
        const auto monster = t.Victim();
        monster->Hitted(1);
        EXPECT_TRUE(monster->stuned);
    }},
    {"insurance", [](RelicEffect& t) {
        t.Take("insurance", 2);
        const int gold = t.Money().goldCount, diamonds = t.Money().diamondTemporaryCount;
        // The first hit leaves 70% of life and pays nothing. The second leaves 40% and pays ten
        // gold and ten diamonds for each of two copies. The third stays below half and must not
        // pay again.
        t.Life().Hitted(0.3f * t.Life().tankLifeMax, MinerTruck::Where());
        t.Wait(1);
        EXPECT_EQ(t.Money().goldCount, gold) << "only below half life";
        t.Life().Hitted(0.3f * t.Life().tankLifeMax, MinerTruck::Where());
        t.Life().Hitted(0.1f * t.Life().tankLifeMax, MinerTruck::Where());
        t.Wait(1);
        EXPECT_EQ(t.Money().goldCount, gold + 20);
        EXPECT_EQ(t.Money().diamondTemporaryCount, diamonds + 20);
    }},
    {"loneWolf", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("gun", "loneWolf"), 1.5f); }},
    {"ironShield", [](RelicEffect& t) {
        t.Take("ironShield");
        const float life = t.Life().tankLifeCurrent;
        t.Life().Hitted(1, MinerTruck::Where());
        // The shield takes a fifth off each hit, so a hit of 1 costs 0.8.
        EXPECT_FLOAT_EQ(life - t.Life().tankLifeCurrent, 0.8f);
        EXPECT_FALSE(IronShieldDisplayer::instance->shieldList.empty());
    }},
    {"overTimePay", [](RelicEffect& t) {
        t.Take("overTimePay");
        const int gold = t.Money().goldCount, diamonds = t.Money().diamondTemporaryCount;
        // waveIndex counts from zero, so index 3 is the fourth wave and pays four of each.
        MonsterManager::instance->waveIndex = 3;
        t.Relics().NewWaveEnd();
        t.Wait(1.5f);
        EXPECT_EQ(t.Money().goldCount, gold + 4);
        EXPECT_EQ(t.Money().diamondTemporaryCount, diamonds + 4);
    }},
    {"partner", [](RelicEffect& t) {
        // Mounted first, because DamageFactor mounts only the gun and this relic needs a second
        // weapon beside it.
        t.Weapon("missile");
        EXPECT_FLOAT_EQ(t.DamageFactor("gun", "partner"), 1.1f);
    }},
    {"piggyBank", [](RelicEffect& t) {
        t.Take("piggyBank", 2);
        t.Money().AddGold(25);
        t.Relics().NewWaveEnd();
        t.Wait(1.5f);
        // Each copy pays a tenth of the gold held: a fifth of 25 is 5.
        EXPECT_EQ(t.Money().goldCount, 30);
    }},
    {"radar", [](RelicEffect& t) {
        const float range = MonsterManager::instance->truckRange;
        const auto drone = Spawn<DroneBase>("Prefab/drones/droneGun", Vec3(0, 5, 0));
        // The drone gets a frame to start before its state is set, or its own start could
        // overwrite it.
        t.Frames();
        drone->thisDroneState = DroneBase::DroneState::FellowTruck;
        t.Victim()->SetPosition({-12, 0.1f, 0});
        // Set by hand, because the victim was placed by the test and not sent by a wave.
        MonsterManager::instance->thisMonsterState = MonsterManager::MonstersState::AtLeastOneMonster;
        t.Wait(0.1f);
        EXPECT_FALSE(drone->targetMonster) << "beyond the drone's reach";
        t.Take("radar", 2);
        // Each copy adds two units of range. The monster stands 12 units to the left, out of reach
        // before and within it now.
        EXPECT_FLOAT_EQ(MonsterManager::instance->truckRange, range + 4);
        t.Wait(0.1f);
        EXPECT_TRUE(drone->targetMonster) << "drones see as far as the weapons";
    }},
    {"rangeEnhancement", [](RelicEffect& t) {
        EXPECT_FLOAT_EQ(t.Factor("missile", "rangeEnhancement", &WeaponBase::damageRadius), 1.15f);
    }},
    {"showcase", [](RelicEffect& t) {
        // Three copies are held in the end, two gloves and the showcase itself; at 5% each they
        // make 15%.
        t.Take("gloves", 2);
        EXPECT_FLOAT_EQ(t.DamageFactor("gun", "showcase"), 1.15f);
    }},
    {"battery", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("teslaTower", "battery"), 1.2f); }},
    {"electronicTransformer", [](RelicEffect& t) {
        t.Take("electronicTransformer");
        t.Relics().electronicTransformerDizzinessChanceValue = 1;
        const auto monster = t.Victim();
        t.Shot("teslaTowerLightning")->MonsterStateChange(*monster);
        EXPECT_TRUE(monster->stuned);
    }},
    {"supplyBox", [](RelicEffect& t) {
        t.Take("supplyBox");
        for (int wave = 1; wave <= 4; ++wave) {
            t.Relics().NewWaveBegin();
            // The comparison counts as 0 or 1, so it asks for no box in the first three waves and
            // exactly one in the fourth.
            EXPECT_EQ(t.Count<SupplyBox>(), wave == 4) << wave;
        }
        // Time for the box to come down; the nuggets are counted only then, just before the truck
        // fetches it.
        t.Wait(10);
        const int nuggets = t.Count<MineralSingle>();
        t.Press(Key::A, 2);
        EXPECT_EQ(t.Count<SupplyBox>(), 0) << "the truck drives up to it";
        EXPECT_EQ(t.Count<MineralSingle>(), nuggets + 10);
        // Besides the ten nuggets the box opens a choice of relics.
        EXPECT_TRUE(RelicChoosePanel::instance);
    }},
    {"taxRefund", [](RelicEffect& t) {
        // The purchases come before the relic, which refunds one gold for each of them. Gold is
        // read after them, so that only the refund shows.
        t.BuyAny(3);
        MainCanvas::instance->CloseUpgradePanel();
        const int gold = t.Money().goldCount;
        t.Take("taxRefund");
        t.Wait(1);
        EXPECT_EQ(t.Money().goldCount, gold + 3);
    }},
    {"ironBlock", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("gun", "ironBlock"), 1.2f); }},
    {"steelBlock", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("missile", "steelBlock"), 1.2f); }},
    {"copperBlock", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("teslaTower", "copperBlock"), 1.2f); }},
    {"magnesium", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("flameThrower", "magnesium"), 1.2f); }},
    {"ammonia", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("laser", "ammonia"), 1.2f); }},
    {"carbonBlock", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("laser", "carbonBlock"), 1.1f); }},
    {"bestEmployeeAward", [](RelicEffect& t) {
        const float damage = t.Weapon("gun")->damageValue;
        t.Take("bestEmployeeAward");
        t.Shaft();
        EXPECT_FLOAT_EQ(t.Weapon("gun")->damageValue / damage, 1.1f);
        // MeanHit deals fixed hits that come from no weapon, so the relic's tenth must show here
        // as well as in the gun's own damage.
        EXPECT_NEAR(t.MeanHit(), 1.1f * 1.1f, RelicEffect::spread);
    }},
    {"explorerMedal", [](RelicEffect& t) {
        const float damage = t.Weapon("gun")->damageValue;
        t.Take("explorerMedal");
        GameManager::instance->MinerRobotGetOffTruck();
        // The relic looks at how deep the robot is. At 25 units down the gun gains 30%, and two
        // frames pass for the change to be noticed.
        MinerRobot::instance->SetPosition({RelicEffect::site + 0.5f, -25, 0});
        t.Frames(2);
        EXPECT_FLOAT_EQ(t.Weapon("gun")->damageValue / damage, 1.3f);
    }},
    {"whetstone", [](RelicEffect& t) {
        const float damage = t.Weapon("gun")->damageValue;
        t.Take("whetstone");
        t.BuyAny(2);
        // One percent for each purchase made while the relic is held.
        EXPECT_FLOAT_EQ(t.Weapon("gun")->damageValue / damage, 1.02f);
    }},
    {"elephant", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.DamageFactor("gun", "elephant"), 1.3f); }},
    {"goldenDagger", [](RelicEffect& t) {
        const float damage = t.Weapon("gun")->damageValue;
        t.Take("goldenDagger");
        t.Money().AddGold(25);
        // 25 gold counts as three tens, each worth one percent.
        EXPECT_FLOAT_EQ(t.Weapon("gun")->damageValue / damage, 1.03f);
    }},
    {"priceCeiling",
     [](RelicEffect& t) {
         // Opens the panel, whose page is then swapped for a dearer one: the ceiling cannot show
         // on prices as low as the first page's.
         t.Row("miningBagSize");
         t.Panel().ChangeUpgradePanelDataSO(
             Load<UpgradePanelDataSO>("UpgradeDataPanelSO/weapons/teslaTowerUpgradeDataPanel"));
         t.Take("priceCeiling", 5);
         // Five copies lower the ceiling of 110 by 50, so a price of 72 is cut to 60.
         EXPECT_EQ(t.Buy("teslaTowerCount"), std::pair(72, 60));
     }},
    {"windfall", [](RelicEffect& t) {
        t.Take("windfall");
        t.Relics().windfallChance = 1;
        // The purchase that wins is paid in full; its reward is that the next one is free.
        EXPECT_EQ(t.Buy(), std::pair(7, 7));
        EXPECT_EQ(t.Buy().second, 0);
    }},
    {"engineerCertificate", [](RelicEffect& t) {
        t.Row("miningBagSize");
        t.Panel().ChangeUpgradePanelDataSO(
            Load<UpgradePanelDataSO>("UpgradeDataPanelSO/devices/aroundShockWaveUpgradeDataPanel"));
        // The rows of the new page are given two frames before one of them is read.
        t.Frames(2);
        UpgradeContainer& row = *t.Panel().upgradeContainerList.at(0);
        const int price = row.price;
        t.Take("engineerCertificate");
        // The shown price follows the relic only after a refresh.
        t.Panel().RefreshAllContainers();
        EXPECT_EQ(row.price, price - 5);
    }},
    {"workingGloves", [](RelicEffect& t) { t.Favours("workingGloves", {Key::D, 1, 2}, {Key::W, 0, 1}); }},
    {"heavyHoe", [](RelicEffect& t) {
        // Both blows strike the floor. What differs is the tile, which turns to gold in between
        // and no longer counts as earth.
        t.Favours("heavyHoe", {Key::S, 0, 3}, {Key::S, 0, 3},
                  [&] { t.TileAt(0, 3)->thisTileTypeEnum = TileSingle::TileTypeEnum::Gold; });
    }},
    {"lifesavingHelmet", [](RelicEffect& t) { t.Favours("lifesavingHelmet", {Key::W, 0, 1}, {Key::S, 0, 3}); }},
    {"luckyKey", [](RelicEffect& t) {
        t.Take("luckyKey");
        t.Relics().luckyKeyChance = 1;
        GameManager::instance->MinerRobotGetOffTruck();
        MinerRobot::instance->SetPosition({RelicEffect::site + 0.5f, 4, 0});
        // The chest appears right where the robot is, so that it is picked up without any
        // steering.
        const auto chest = Spawn<TreasureMineral>("Prefab/treasureMinerals/TreasureMineral_relic",
                                                  MinerRobot::instance->Position());
        ASSERT_TRUE(t.Until([&] { return chest->got; }, 1));
        EXPECT_EQ(FreeUpgradeManager::instance->freeUpgradeList.size(), 1u);
        // Another second in the chest's place would show a second roll, if the touch were counted
        // again.
        t.Wait(1);
        EXPECT_EQ(FreeUpgradeManager::instance->freeUpgradeList.size(), 1u) << "one roll for one chest";
    }},
    {"goldenHoe", [](RelicEffect& t) {
        t.Shaft();
        const float plain = t.Blow(Key::S, 0, 3);
        t.Take("goldenHoe");
        // The shipped chance is checked first and then made certain, so that a single blow shows
        // the double damage.
        EXPECT_FLOAT_EQ(t.Rainbow().goldenHoeCritChanceValue, 0.2f);
        t.Rainbow().goldenHoeCritChanceValue = 1;
        EXPECT_NEAR(t.Blow(Key::S, 0, 3), plain * 2, 1e-4f);
    }},
    {"minerLamp", [](RelicEffect& t) {
        t.Shaft();
        // Digs out a diamond tile that holds two nuggets and returns how many appeared. The tile
        // is destroyed, so each call needs a column of its own, here two to the left and two to
        // the right.
        const auto nuggetsOf = [&](int right) {
            const auto tile = t.TileAt(right, 4);
            tile->thisTileTypeEnum = TileSingle::TileTypeEnum::Diamond;
            tile->mineralsCount = 2;
            const int before = t.Count<MineralSingle>();
            tile->Digged(1e6f);
            return t.Count<MineralSingle>() - before;
        };
        EXPECT_EQ(nuggetsOf(-2), 2);
        t.Take("minerLamp");
        t.Rainbow().minerLampCritChanceValue = 1;
        EXPECT_EQ(nuggetsOf(2), 4);
    }},
    {"ironAx", [](RelicEffect& t) {
        t.Take("ironAx");
        // 0.25 above the usual mean: at double damage that is a quarter more critical hits.
        EXPECT_NEAR(t.MeanHit(), 1.35f, RelicEffect::spread);
    }},
    {"shotPutBall", [](RelicEffect& t) {
        t.Take("shotPutBall");
        // The mean becomes 0.9 × 1 + 0.1 × 4 = 1.3.
        EXPECT_NEAR(t.MeanHit(), 1.3f, RelicEffect::spread) << "a critical hit deals four times";
    }},
    {"windPower", [](RelicEffect& t) { EXPECT_FLOAT_EQ(t.Factor("gun", "windPower", &WeaponBase::attackSpeed), 1.35f); }},
    {"gamingChair", [](RelicEffect& t) {
        // The relic depends on who is being steered, so the test first makes sure that it is the
        // truck.
        ASSERT_EQ(GameManager::instance->thisGameState, GameManager::GameState::TankMoving);
        EXPECT_FLOAT_EQ(t.DamageFactor("gun", "gamingChair"), 1.7f);
        // The price of the stronger weapons: these hits come from no weapon and deal only 0.7 of
        // their damage.
        EXPECT_NEAR(t.MeanHit(), 1.1f * 0.7f, RelicEffect::spread);
    }},
    {"energyRouter", [](RelicEffect& t) {
        GameManager::instance->MinerRobotGetOffTruck();
        // Fly steers the fixture's robot, which otherwise only Shaft sets.
        t.robot = MinerRobot::instance;
        const float plain = t.Fly();
        t.Take("energyRouter");
        EXPECT_NEAR(t.Fly() / plain, 2, 0.2f);
    }},
    StatusRow("bulletStuned", &States::bulletStunedChance, "bullet", &Monster::stuned, Then::Stops),
    StatusRow("bulletFragile", &States::bulletFragileChance, "bullet", &Monster::fragile, Then::DoubleDamage),
    StatusRow("mechanicalFragile", &States::mechanicalFragileChance, "missile", &Monster::fragile, Then::DoubleDamage),
    StatusRow("mechanicalBleeding", &States::mechanicalBleedingChance, "missile", &Monster::bleeding, Then::Wounds),
    StatusRow("electronicSlowDown", &States::electronicSlowDownChance, "teslaTowerLightning", &Monster::slowDown,
              Then::Slows),
    StatusRow("electronicOnFire", &States::electronicOnFireChance, "teslaTowerLightning", &Monster::onFire,
              Then::Wounds),
    StatusRow("biochemistrySlowDown", &States::biochemistrySlowDownChance, "flame", &Monster::slowDown, Then::Slows),
    StatusRow("biochemistryFrozen", &States::biochemistryFrozenChance, "flame", &Monster::frozen),
    StatusRow("energyStuned", &States::energyStunedChance, "laser", &Monster::stuned, Then::Stops),
    StatusRow("energyPoisoned", &States::energyPoisonedChance, "laser", &Monster::poisoned, Then::Wounds),
};
// clang-format on

TEST_P(RelicEffect, ActsOnWhatItNames) {
    GetParam().check(*this);
    // A check that never took its own relic would be caught here.
    EXPECT_GT(Relics().CopiesHeld(GetParam().relic), 0);
}

// Makes one test of each row, named after its relic. Test names must be unique, so a relic listed
// twice cannot stand.
INSTANTIATE_TEST_SUITE_P(EveryRelic, RelicEffect, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.relic); });

// Uses the plain fixture because it runs once over the whole table and needs no row as its
// parameter.
TEST_F(GameTest, EveryRelicIsInTheTableOfEffects) {
    std::set<std::string> tested;
    // insert reports false for a name that is already there, which reveals a doubled row.
    for (const Row& row : rows) EXPECT_TRUE(tested.insert(row.relic).second) << row.relic;
    Start("Bare");
    std::set<std::string> relics;
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
        // Banned relics need no row, and a row for one would make the sets differ.
        if (!relic->ban) relics.insert(relic->relicName);
    }
    EXPECT_EQ(relics.size(), 69u);
    // The sets are compared both ways: a new relic without a row fails, and so does a row whose
    // relic is gone.
    EXPECT_EQ(tested, relics);
}

}  // namespace
