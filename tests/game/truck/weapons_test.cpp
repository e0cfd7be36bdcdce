/*
 * Tests the truck's weapons from the loadout to the damage meter. Equip takes keys through the
 * blueprint manager, has WeaponsManager mount them and hands back a mounted weapon, which then
 * finds and shoots monsters by itself as time runs. Its hits are read from the statistics manager
 * under the weapon's key. Where the shot matters and not the weapon, Shot makes one without a
 * weapon and the test moves or applies it by hand. Relics, levels and fixes are set on the game's
 * shared managers.
 */
#include <set>

#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "game/truck/data/weapons_state_data_manager.h"
#include "game/truck/shots/bullets.h"
#include "game/truck/shots/explosives.h"
#include "game/truck/shots/sweepers.h"
#include "game/truck/truck_manager.h"
#include "game/truck/weapons/get_weapons_manager.h"
#include "game/truck/weapons/weapon_base.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_round/hud/weapons_damage_statistics_panel.h"
#include "support/battle_test.h"

namespace {

using Keys = std::vector<std::string>;

class WeaponsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Runs once the base has the game up. Dropping the manager's pending calls leaves the
        // mounting of weapons to Equip, so a test starts with an empty truck, as the loadout test
        // checks first.
        Weapons().CancelCalls();
    }

    static WeaponsManager& Weapons() { return *WeaponsManager::instance; }
    static WeaponsDamageStatisticsManager& Meter() { return *WeaponsDamageStatisticsManager::instance; }
    // Finds the total by the name of its field: "gun" reads gunDamageTotal. A key without such a
    // field has nothing to dereference.
    static float Credited(std::string_view key) { return *FieldOf<float>(Meter(), fmt::format("{}DamageTotal", key)); }
    static void Hold(const Keys& relics) {
        for (const std::string& relic : relics) RelicManager::instance->AddRelic(relic);
    }

    /// Adds to the loadout, and returns the first of them.
    Ref<WeaponBase> Equip(const Keys& keys) {
        // Calls add up: equipping a second list keeps the weapons of the first. The list must not
        // be empty, since its front is what gets returned.
        for (const std::string& key : keys) BluePrintAndUnlockManager::instance->EquipWeapon(key);
        Weapons().GetWeapons();
        Frames(2);
        return Weapons().Mounted(keys.front());
    }

    /// A shot that lies far from everything, to hit with by hand.
    static Ref<DamageBase> Shot(std::string_view name) {
        const auto shot = Spawn<DamageBase>(fmt::format("Bullets/{}", name), Vec3(0, 90, 0));
        // Set here because no weapon fired the shot; expected credits can then be counted in tens.
        shot->damageValue = 10;
        return shot;
    }
};

class EveryWeapon : public WeaponsTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(EveryWeapon, HurtsAMonsterAtRangeAndIsCreditedAsItsCardSays) {
    const std::string key(GetParam());
    // A barrel's throw lengthens faster than the distance, and is true at about five units.
    const Vec2 place = key == "topGun" ? Vec2(3, 11) : key == "gasolineBarrel" ? Vec2(-5, 0.1f) : Vec2(-8.5f, 0.1f);
    const auto monster = PlaceStill(place, 1e4f);
    // A monster knocked back could leave the range or the path for which its place was chosen.
    monster->canBePushed = false;
    const auto weapon = Equip({key});
    ASSERT_TRUE(weapon);

    // Gathered inside the polled condition, because a shot may be gone by the time its damage
    // shows. The set ends with one entry only if the weapon and every shot seen carry the same
    // type.
    std::set<WeaponType> families{weapon->thisWeaponType};
    ASSERT_TRUE(Until(
        [&] {
            for (auto shot : FindAllInScene<DamageBase>()) families.insert(shot->thisWeaponType);
            return monster->lifeCurrent < monster->lifeMax;
        },
        22));
    // Goes through all keys, so it also catches damage booked under another weapon's name.
    for (std::string_view other : weaponKeys) EXPECT_EQ(Credited(other) > 0, other == key) << other;
    Wait(0.6f);  // The meter is told twice a second.
    const auto& rows = WeaponsDamageStatisticsPanel::instance->weaponDamageSingleStatisticsContainerList;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->currentWeaponNameDisplay, key);
    EXPECT_GT(rows[0]->currentWeaponDamage, 0);

    const auto card = Load<WeaponDetailDataSO>("WeaponDetailData/" + key);
    EXPECT_EQ(families, std::set{card->thisWeaponType});
    const GetWeaponsManager& offers = *GetWeaponsManager::instance;
    // The order matters: the card's level is the index, 0 for A, 1 for B and 2 for C. A level
    // beyond these makes at() throw.
    const std::array tiers{offers.levelAWeapons, offers.levelBWeapons, offers.levelCWeapons};
    EXPECT_EQ(std::ranges::count(tiers.at(size_t(card->thisWeaponLevel)), key), 1);

    monster->isBossMonster = true;
    // Clears what was credited before the monster counted as a boss. The next credit is then one
    // boss hit: a damage of 10 with a card factor of 1.5, for example, would give 15.
    Meter().ResetDamageData();
    ASSERT_TRUE(Until([&] { return Credited(key) > 0; }, 22));
    EXPECT_FLOAT_EQ(Credited(key), weapon->damageValue * card->damageToBossPercent);
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::ValuesIn(weaponKeys),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(WeaponsTest, TheLoadoutIsFannedOverTheTruckAndStopsWithIt) {
    EXPECT_EQ(Weapons().weaponsCountTotal(), 0);
    // One gun more through the level, then one more of each type through the truck. The total
    // counts only the first: 2 guns + sniper + gear = 4, while 4 + 3 = 7 stand in the scene.
    WeaponGroupADataManager::instance->UpdateLevel("gunCountLevel");
    TruckManager::instance->currentTruckSelf->additionalWeaponCount = 1;
    Equip({"gun"});
    Equip({"sniper", "gear"});

    EXPECT_EQ(Weapons().weaponTypesCount(), 3);
    EXPECT_EQ(Weapons().weaponsCountTotal(), 4);
    ASSERT_EQ(FindAllInScene<WeaponBase>().size(), 7u);
    const Vec3 root = TruckManager::instance->currentTruckSelf->weaponsRoot->Position();
    // Seven weapons share the half circle, 180 / 8 = 22.5 degrees apart. The first gun takes the
    // first place, and the gear the fourth, at 90, although the sniper was named before it.
    EXPECT_LT(Distance(Weapons().Mounted("gun")->Position(), root + 1.5f * DirectionOf(22.5f)), 1e-4f);
    EXPECT_LT(Distance(Weapons().Mounted("gear")->Position(), root + 1.5f * DirectionOf(90)), 1e-4f);

    GameManager::instance->TruckDestroyed();
    EXPECT_FALSE(FindInScene<WeaponBase>());
}

TEST_F(WeaponsTest, TheGunEmptiesItsClipThenReloads) {
    const auto gun = Equip({"gun"});
    const auto monster = PlaceStill({30, 3});
    Wait(3);
    EXPECT_EQ(gun->fireTimer, 0) << "nothing is in range";

    monster->SetPosition({3, 3, 0});
    monster->canBePushed = false;
    // Enough for the five shots of a clip and the start of the reload, and too short for a sixth.
    // The 1.7 seconds below then fit the rest of the reload and exactly one more hit.
    Wait(6.9f);
    EXPECT_EQ(Credited("gun"), 5 * gun->damageValue);
    EXPECT_EQ(gun->thisWeaponState, WeaponBase::WeaponState::Reloading);
    Wait(1.7f);
    EXPECT_EQ(Credited("gun"), 6 * gun->damageValue);
}

TEST_F(WeaponsTest, SpecialistsIgnoreWhatTheyCannotReach) {
    const auto topGun = Equip({"topGun", "gear", "gasolineBarrel"});
    const auto monster = PlaceStill({7, 4});
    Wait(1);
    // A timer still at 0 shows that none of them has begun to fire at a monster at (7, 4).
    for (auto weapon : FindAllInScene<WeaponBase>()) EXPECT_EQ(weapon->fireTimer, 0) << weapon->node->name;

    monster->SetPosition({1, 7, 0});
    ASSERT_TRUE(Until([&] { return topGun->targetMonster == monster; }, 1));
    // A target once taken must also be dropped when it moves out of reach, not only refused
    // beforehand.
    monster->SetPosition({7, 4, 0});
    EXPECT_TRUE(Until([&] { return !topGun->targetMonster; }, 1));
}

TEST_F(WeaponsTest, RelicBonusesAddUpByFamily) {
    struct Case {
        std::string weapon;
        Keys relics;
        // The speed defaults to 1, so each case that names none also checks that its relics leave
        // the speed alone.
        float damage, speed = 1;  // Factors.
    };
    const Case cases[] = {
        {"gun", {"ironBlock", "goldenBullet", "carbonBlock", "steelBlock"}, 1.5f},
        {"topGun", {"goldenBullet"}, 1.2f * 1.2f},
        {"missile", {"steelBlock", "ironBlock", "battery"}, 1.2f},
        {"teslaTower", {"copperBlock", "battery"}, 1.4f},
        {"flameThrower", {"magnesium", "ammonia"}, 1.2f},
        {"laser", {"ammonia", "hourGlass", "windPower"}, 1.2f, 1.5f},
        {"laser", {"elephant", "gamingChair"}, 2},
        {"laser", {"loneWolf"}, 1.01f},
        {"laser", {"partner", "showcase"}, 1 + 6 * 0.05f + 2 * 0.05f},
    };
    // The number equipped is part of the expected values: the partner and showcase case counts
    // these six weapons and its own two relics, 1 + 0.3 + 0.1 = 1.4.
    Equip({"gun", "topGun", "missile", "teslaTower", "flameThrower", "laser"});
    for (const Case& test : cases) {
        const auto weapon = Weapons().Mounted(test.weapon);
        const float damage = weapon->damageValue, speed = weapon->attackSpeed;
        Hold(test.relics);
        EXPECT_NEAR(weapon->damageValue / damage, test.damage, 1e-5f) << test.weapon << " " << test.relics[0];
        EXPECT_NEAR(weapon->attackSpeed / speed, test.speed, 1e-5f) << test.weapon << " " << test.relics[0];
        // The relics go again so that the next case starts from plain values. The damage must
        // return exactly, without the drift that multiplying and dividing back could leave.
        for (const std::string& relic : test.relics) RelicManager::instance->RemoveRelic(relic);
        EXPECT_EQ(weapon->damageValue, damage);
    }
}

TEST_F(WeaponsTest, LevelsFixesAndTheTruckMultiplyAndTheGunLearnsOnTop) {
    WeaponGroupADataManager::instance->gunDamageValue = 10;
    WeaponsDataFixManager::instance->gunDamageFixValue = 1.5f;
    TruckManager::instance->currentTruckSelf->attackDamageMultiplier = 2;
    Hold({"loneWolf", "aiLearning", "lubricatingOil"});
    const auto gun = Equip({"gun"});
    // 10 * 1.5 * 2 = 30 from level, fix and truck, then 1 + 0.5 for the additional value checked
    // below: 45.
    EXPECT_FLOAT_EQ(gun->damageValue, 45);
    EXPECT_EQ(Weapons().GetWeaponDamageAdditionalValue("gun"), 0.5f);
    EXPECT_EQ(Weapons().GetWeaponDamageAdditionalValue("missile"), 0);

    const auto monster = PlaceStill({3, 3});
    ASSERT_TRUE(Until([] { return Credited("gun") > 0; }, 2));
    EXPECT_FLOAT_EQ(gun->attackSpeed, 1.01f);
    EXPECT_FLOAT_EQ(gun->damageValue, 45) << "only a kill teaches";
    // With 1 life left the next hit kills. The kill adds 0.1 on top of the finished 45 and is not
    // multiplied again.
    monster->lifeCurrent = 1;
    ASSERT_TRUE(Until([&] { return !monster; }, 2));
    EXPECT_FLOAT_EQ(gun->damageValue, 45.1f);
}

TEST_F(WeaponsTest, AShotKeepsTheStatusesOfItsFamilyThatItHasRolled) {
    WeaponsStateDataManager& states = *WeaponsStateDataManager::instance;
    // Chances of 1 make both rolls certain. The sniper's bullet may pass on only the fragile
    // state, as bleeding belongs to another family.
    states.bulletFragileChance = states.mechanicalBleedingChance = 1;
    const auto first = PlaceStill({20, 3}), second = PlaceStill({24, 3}), spared = PlaceStill({28, 3});
    const auto shot = Shot("sniperBullet");
    shot->MonsterStateChange(*first);
    // No new roll could succeed now, so the second monster turns fragile only if the shot kept its
    // first result.
    states.bulletFragileChance = 0;
    shot->MonsterStateChange(*second);
    EXPECT_TRUE(first->fragile && second->fragile);
    EXPECT_FALSE(first->bleeding || first->stuned);

    // The flag must win even over a status that the shot already holds.
    shot->noStateChange = true;
    shot->MonsterStateChange(*spared);
    EXPECT_FALSE(spared->fragile);
}

TEST_F(WeaponsTest, ABulletHitsOneMonsterAndABlastAllInItsRadius) {
    // Both stand on the same spot, so the bullet touches them together and must still choose one.
    const std::array pair{PlaceStill({20, 5}), PlaceStill({20, 5})};
    const auto hurt = [&] {
        return std::ranges::count_if(pair, [](auto monster) { return monster->lifePercent() < 1; });
    };
    Shot("bullet")->SetPosition(pair[0]->monsterPosFixed());
    Wait(0.2f);
    EXPECT_EQ(hurt(), 1);

    const auto missile = Shot("missile");
    missile->SetPosition({26, 9, 0});
    missile->damageRadius = 3;
    ASSERT_TRUE(Until([&] { return !missile; }, 5)) << "without a target it finds the nearest";
    // Two monsters at 10 each. The bullet's earlier hit is not in this total.
    EXPECT_EQ(Credited("missile"), 20);
}

TEST_F(WeaponsTest, TheBoomerangHitsBothWaysAndIsCaught) {
    PlaceStill({6, 0.1f})->canBePushed = false;
    const auto launcher = Equip({"boomerange"});
    ASSERT_TRUE(Until([] { return bool(FindInScene<Boomerang>()); }, 3));
    // Gone within two seconds of being seen means caught. The credit is read only then, when the
    // hits of both directions are in: twice the launcher's damage.
    ASSERT_TRUE(Until([] { return !FindInScene<Boomerang>(); }, 2));
    EXPECT_FLOAT_EQ(Credited("boomerange"), 2 * launcher->damageValue);
}

TEST_F(WeaponsTest, ABodyBombHurtsTheNeighboursAndCreditsNoWeapon) {
    Hold({"bodyBomb"});
    RelicManager::instance->bodyBombPercentValue = 1;
    const auto neighbour = PlaceStill({21, 5});
    // Killed by a direct call one unit from the neighbour, so no weapon has a part in the death
    // and the meter must stay empty.
    PlaceStill({20, 5}, 500)->Dead();
    Wait(1);
    EXPECT_LE(neighbour->lifeCurrent, 910);
    EXPECT_EQ(Meter().activeWeaponCount, 0);
}

TEST_F(WeaponsTest, OffersHoldOnlyWhatIsFoundAndNotEquipped) {
    GetWeaponsManager& offers = *GetWeaponsManager::instance;
    const auto drawn = [&] {
        offers.SpawnWeaponChooses();
        // A multiset ignores the order of the draw but would still show a weapon offered twice.
        return std::multiset(offers.targetWeaponList.begin(), offers.targetWeaponList.end());
    };
    offers.weaponLevelList = {2};
    EXPECT_EQ(drawn().size(), 3u) << "an empty tier is topped up from the others";

    // Leaves just two weapons to offer, so the draw comes out shorter than three and does not
    // repeat one.
    Equip({"gun", "missile", "laser", "boomerange", "welding", "flameThrower", "gear"});
    offers.WeaponLevelIndexPlusOne();
    EXPECT_EQ(drawn(), (std::multiset<std::string>{"iceThrower", "topGun"}));
    // The level list has a single entry, so stepping on must end at index 0 and not run past the
    // list.
    EXPECT_EQ(offers.weaponLevelIndex, 0);
}

}  // namespace
