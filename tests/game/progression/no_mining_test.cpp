// The time crack, the level without mining: oil wells pay the gold and experience opens the relics. And the
// buildings that equipped labs stand on every planet.

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/core/levels/building_data_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/buildings/oil_well_manager.h"
#include "game/progression/buildings/planet_building_manager.h"
#include "game/progression/experience/player_experience_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/world/planet_test.h"

namespace {

// The index of the sixth level, after the five planets.
constexpr int timeCrack = 5;

class NoMiningTest : public PlanetTest {
protected:
    static OilWellManager& Wells() { return *OilWellManager::instance; }
    static PlayerExperienceManager& Experience() { return *PlayerExperienceManager::instance; }

    /// The first wells stand half a second after the start.
    void Land(int level) {
        Generate(level);
        DialogueCanvas::instance->SetActive(false);
        // Covers that half second; without the wait containerList would still be empty.
        Wait(0.6f);
    }
};

TEST_F(NoMiningTest, WellsGrowWithTheirUpgradeAndPayRoundedGold) {
    Land(timeCrack);
    ASSERT_EQ(Wells().containerList.size(), 1u);
    // The prefab is only a template: it stays inactive and marks where the first well stands.
    EXPECT_FALSE(Wells().controllerPrefab->node->Active());
    const Vec3 first = Wells().controllerPrefab->Position();
    EXPECT_EQ(Wells().containerList[0]->Position(), first);
    // A speed of 0.04 per second fills the timer in 25 seconds.
    EXPECT_EQ(Wells().containerList[0]->digSpeed, 0.04f);
    // A value set by hand, so that a well rebuilt by the upgrade would be noticed by its lower
    // timer.
    Wells().containerList[0]->digTimer = 0.5f;

    DataManager::instance->UpdateLevel("oilWellCountLevel");
    DataManager::instance->UpdateLevel("oilWellCountLevel");
    ASSERT_EQ(Wells().containerList.size(), 3u);
    // Wells stand three units apart, so the third is six to the left of the first.
    EXPECT_EQ(Wells().containerList[2]->Position(), first + Axis::left * 6.f);
    EXPECT_GE(Wells().containerList[0]->digTimer, 0.5f) << "an old well keeps its timer";

    OilWellController& well = *Wells().containerList[1];
    // Halves go to the even number: 4.5 pays 4 and 5.5 pays 6. The last row also puts the well
    // back to 4, which the timed check below counts on.
    for (const auto& [value, paid] : {std::pair{4.5f, 4}, {5.5f, 6}, {4.f, 4}}) {
        const int before = MoneyManager::instance->goldCount;
        well.digValue = value;
        well.DigOut();
        EXPECT_EQ(MoneyManager::instance->goldCount - before, paid) << value;
    }

    // At level 0 a well pumps every 25 s of game time, faster at a higher game speed.
    for (const auto& other : Wells().containerList) other->digTimer = 0;
    // With the timers at zero the three wells pump together: nothing at 24.9 seconds, 3 × 4 gold
    // by 25.1.
    const int before = MoneyManager::instance->goldCount;
    Wait(24.9f);
    EXPECT_EQ(MoneyManager::instance->goldCount, before);
    Wait(0.2f);
    EXPECT_EQ(MoneyManager::instance->goldCount, before + 3 * 4);
}

TEST_F(NoMiningTest, ALevelWithMiningHasNeitherWellsNorExperience) {
    Land(0);
    EXPECT_TRUE(Wells().containerList.empty());
    EXPECT_FALSE(Wells().controllerPrefab->node->Active());
    // Even a direct update must not stand a well on a level with mining.
    Wells().UpdateOilWells();
    EXPECT_TRUE(Wells().containerList.empty());
    EXPECT_FALSE(MainCanvas::instance->playerExperiencePanel->node->ActiveSelf());
}

TEST_F(NoMiningTest, ExperienceLevelsUpOnceACallAndOpensARelicChoice) {
    Land(timeCrack);
    PlayerExperiencePanel& panel = *MainCanvas::instance->playerExperiencePanel;
    EXPECT_TRUE(panel.node->ActiveSelf());
    // Fifteen points still leave level 1. The sixteenth call brings level 2 and the count starts
    // again at 0.
    for (int point = 0; point < 15; ++point) Experience().AddExperience(1);
    EXPECT_EQ(Experience().level, 1);
    EXPECT_EQ(panel.sliderValueText->text, "LV:1");
    Experience().AddExperience(1);
    EXPECT_EQ(Experience().level, 2);
    EXPECT_EQ(Experience().targetLevelUpExperience, 21);
    EXPECT_EQ(Experience().currentExperience, 0);
    EXPECT_EQ(panel.sliderValueText->text, "LV:2");

    // The panel appears some time after the level-up, so the test waits for it rather than looking
    // at once.
    ASSERT_TRUE(Until([] { return bool(FindInScene<RelicChoosePanel>()); }, 1.5f));
    EXPECT_TRUE(GameManager::instance->gamePausing);

    Experience().AddExperience(10);
    // This grants a level without using up the points gathered so far: the ten stay, now counted
    // towards 28.
    Experience().AddLevelUpNeedExperience();
    EXPECT_EQ(Experience().level, 3);
    EXPECT_EQ(Experience().currentExperience, 10);
    EXPECT_EQ(Experience().targetLevelUpExperience, 28);
    // 10 + 100 would pay for more than one step of 28, but each call grants at most one.
    Experience().AddExperience(100);
    EXPECT_EQ(Experience().level, 4) << "one level a call";
}

TEST_F(NoMiningTest, APointFallsInsideTheWorldAndPaysTheTruckOnce) {
    Land(timeCrack);
    const float edge = MinerTruck::instance->worldRightEdge;
    // Starts five units past the right edge, so that it must be brought back to the edge exactly.
    const auto point = Spawn<PlayerExperiencePoint>("Prefab/playerExperiencePoint", Vec3(edge + 5, 4, 0));
    ASSERT_TRUE(Until([&] { return point->hittedGround; }, 3));
    Wait(0.5f);
    EXPECT_EQ(point->Position().x, edge);
    EXPECT_NEAR(point->Position().y, 0, 0.2f);

    Collider& shield = *MinerTruck::instance->GetInChildren<TrunkShield>()->Get<Collider>();
    // The trigger is called by hand, twice in a row, as overlapping colliders might do. Only the
    // first touch may pay.
    point->OnTriggerEnter(shield);
    point->OnTriggerEnter(shield);
    EXPECT_EQ(Experience().currentExperience, 1);
}

TEST_F(NoMiningTest, DeadMonstersDropPointsOnlyWithoutMining) {
    // One test lands on both levels, so that the same death is seen with and without mining.
    for (const int level : {timeCrack, 0}) {
        Land(level);
        Wait(0.2f);
        const auto monster = Spawn<Monster>("Monsters/monsterNormal", Vec3(-8, 5, 0), MonsterManager::instance->node);
        Wait(0.1f);
        // A chance of 1 leaves nothing to luck: the level alone decides whether a point drops.
        monster->experienceDropChance = 1;
        monster->Dead();
        // The point is given two frames to appear before the scene is searched.
        Frames(2);
        EXPECT_EQ(FindAllInScene<PlayerExperiencePoint>().size(), level == timeCrack ? 1u : 0u) << level;
    }
}

// Labs are equipped in space and the truck then travels to the planet, because the buildings are
// set up from the equipped labs when the planet scene begins.
class PlanetBuildingsTest : public PlanetTest {
protected:
    static PlanetBuildingManager& Buildings() { return *FindInScene<PlanetBuildingManager>(); }

    void EquipAndLand(std::initializer_list<const char*> labs) {
        Start("Space");
        for (const char* lab : labs) BluePrintAndUnlockManager::instance->EquipLab(lab);
        GameManager::instance->GoToPlanetScene();
        ASSERT_TRUE(UntilScene("Planet"));
    }
};

TEST_F(PlanetBuildingsTest, NoLabNoBuilding) {
    EquipAndLand({});
    // All twenty places are still free when nothing is built.
    EXPECT_EQ(Buildings().buildingPointPosList.size(), 20u);
    EXPECT_TRUE(Buildings().buildingList.empty());
}

TEST_F(PlanetBuildingsTest, EachPlanetLabStandsItsBuildings) {
    EquipAndLand({"planetPortal", "planetShop", "planetOldWeapon", "detectionTower"});
    const PlanetBuildingManager& buildings = Buildings();
    // Half the world's width: each chunk is ten units wide. The first two portals stand at nine
    // tenths of it, on either side.
    const float half = 10.f * Level().chunkCountHalf;
    ASSERT_EQ(buildings.portalsPointPosList.size(), 3u);
    EXPECT_EQ(buildings.portalsPointPosList[0].x, -0.9f * half);
    EXPECT_EQ(buildings.portalsPointPosList[1].x, 0.9f * half);
    EXPECT_EQ(buildings.shopPointPosList.size(), 1u);
    // There may be one or two of each of these; when there are two they keep at least 20 units
    // between them.
    for (const auto* apart : {&buildings.oldWeaponPointPosList, &buildings.detectionTowerPointPosList}) {
        ASSERT_GE(apart->size(), 1u);
        ASSERT_LE(apart->size(), 2u);
        if (apart->size() == 2) {
            EXPECT_GE(std::abs((*apart)[0].x - (*apart)[1].x), 20);
        }
    }
    // Four is three portals and one shop. Each building uses up one of the twenty places, so with
    // one old weapon and two towers 7 stand and 13 places remain.
    const size_t standing = 4 + buildings.oldWeaponPointPosList.size() + buildings.detectionTowerPointPosList.size();
    EXPECT_EQ(buildings.buildingList.size(), standing);
    EXPECT_EQ(buildings.buildingPointPosList.size(), 20 - standing);
    for (const auto& building : buildings.buildingList) {
        EXPECT_TRUE(building->Active());
        EXPECT_EQ(building->Position().y, 0);
    }
    // The buildings are active copies; the prefab itself must stay hidden.
    EXPECT_FALSE(buildings.buildingPortalPrefab->Active());
}

}  // namespace
