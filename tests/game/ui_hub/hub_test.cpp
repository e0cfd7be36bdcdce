/*
 * Plays the hub from outside, by clicks and short scripts, and checks the map, the choice of truck
 * and tool, the departure, the lab camera and the loot list. Most tests write progress, blueprints
 * or diamonds straight into the manager singletons, open the map, choose a planet and then read
 * the labels or the panel's fields. The waits after opening the map or choosing a planet give the
 * panels time to settle before the next click.
 */
#include "engine/render/camera.h"
#include "engine/ui/fitted_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data/relic_data_so.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/planet_progress_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_hub/departure/level_select_panel.h"
#include "game/ui_hub/departure/mining_tool_select_container.h"
#include "game/ui_hub/departure/space_child_ship.h"
#include "game/ui_hub/departure/truck_select_panel.h"
#include "game/ui_hub/station/round_loot_panel.h"
#include "game/ui_hub/station/space_main_cam.h"
#include "support/game_test.h"

namespace {

struct HubTest : GameTest {
    void SetUp() override { Start("Space"); }

    void OpenMap() {
        ClickLabel("Set sail");
        Wait(1);
    }
    void ChoosePlanet(std::string_view name) {
        ClickNode(fmt::format("levelSelectPanel/map/{}", name));
        Wait(0.2f);
    }
};

TEST_F(HubTest, TheMapFollowsProgressBothWays) {
    OpenMap();
    ChoosePlanet("giantRock");
    EXPECT_TRUE(Shows("Choose a planet") && Shows("unlock(current: 0)"));
    ClickLabel("Back");

    // The managers are changed while the map is closed, so the second opening has to pick up the
    // new state. A progress of 9 is shown as 5/5, held at the goal, while 6 is still under its
    // goal and shows as 6/7.
    BluePrintAndUnlockManager::instance->planetMapPlanetBBluePrintGot = 1;
    PlanetProgressManager::instance->firstPlanetProgress = 9;
    PlanetProgressManager::instance->secondPlanetProgress = 6;
    OpenMap();
    EXPECT_TRUE(Shows("Conquered: 5/5") && Shows("Progress: 6/7") && !Shows("unlock(current"));
    // The same panel is examined again after the slot has changed, so it must take back what it
    // unlocked and not only add to it.
    const auto map = FindInScene<LevelSelectPanel>();
    std::vector<bool> green;
    for (auto line : map->roadLineList) green.push_back(line->color == Color::green);
    EXPECT_EQ(green, std::vector({true, false, false, false, true}));
    ClickLabel("Back");

    // Slot 2 holds no progress, so the second planet has to lock again without the hub being
    // started anew.
    Play("click \"Saves\"\nclick slot2/title\nclick \"Back\"");
    OpenMap();
    EXPECT_TRUE(Shows("Progress: 0/5") && !Shows("/7") && !map->levelTwoUnlocked);
}

TEST_F(HubTest, TheButtonsOfTheMapCoverThePlanetsOnAnyScreen) {
    for (const auto& [size, touch] : {std::pair(Vec2(1024, 768), false), {{2560, 1080}, false}, {{1080, 2340}, true}}) {
        // The options are set before Start, so each pass builds the hub for its own screen.
        options.screenSize = size;
        options.touch = touch;
        Start("Space");
        OpenMap();
        const auto buttons = FindAllInScene<LevelButton>();
        // Buttons and planets are paired by position in their lists, so both must come in the same
        // order. The planet is projected through the main camera, and its button's centre must lie
        // less than one unit away.
        for (int i = 0; auto planet : SpaceChildShip::instance->planets) {
            const Vec2 onScreen = Camera::Main()->WorldToScreen(planet->Position());
            EXPECT_LT(glm::distance(onScreen, ScreenBounds(*buttons[i++]->node).Center()), 1) << planet->name;
        }
    }
}

TEST_F(HubTest, TheTimeCrackNeedsNoTool) {
    PlanetProgressManager::instance->firstPlanetProgress = 15;
    OpenMap();
    ChoosePlanet("timeCrack");
    const auto panel = FindInScene<TruckSelectPanel>();
    EXPECT_TRUE(Shows("nothing to dig") && !Shows("Pickaxe") && !panel->miningToolSelectedBox->node->Active());
    // Going back and choosing another planet on the same panel shows that the tool box comes back
    // after it was hidden.
    ClickLabel("Back");
    Wait(1);
    ChoosePlanet("deepBlue");
    EXPECT_TRUE(!Shows("nothing to dig") && Shows("Pickaxe") && panel->miningToolSelectedBox->node->Active());
}

TEST_F(HubTest, OnlyWhatIsUnlockedOrPaidForGoesAlong) {
    // Only the beast and the drill are unlocked, so the clicks on the berserker and the impact
    // card must leave the selected indexes alone.
    BluePrintAndUnlockManager::instance->truckBeastBluePrintGot = 1;
    BluePrintAndUnlockManager::instance->miningToolDrillBluePrintGot = 1;
    MoneyManager::instance->AddDiamondInSpace(50);
    OpenMap();
    ChoosePlanet("deepBlue");
    // With 50 diamonds, type C is refused and the count stays at 50, while type B takes it to 0.
    // Buying does not select: the tool index is still 0 afterwards, and a second click on B is
    // needed before the launch.
    Play(R"(click cards/beast
            click cards/berserker
            click cards/impact
            expect TruckSelectPanel.truckIndex == 2
            expect TruckSelectPanel.miningToolIndex == 0
            click drill/types/C
            click "Unlock"
            expect MoneyManager.diamondCount == 50
            click "Not now"
            click drill/types/B
            click "Unlock"
            expect MoneyManager.diamondCount == 0
            expect TruckSelectPanel.miningToolIndex == 0
            click drill/types/B
            click "Launch")");
    ASSERT_TRUE(UntilScene("Planet"));
    // The run must use what was chosen in the hub: the type B drill and the truck with the 1.5
    // life multiplier. After the restart the purchase of B must still be there and C still be
    // missing.
    Play(R"(wait 0.5
            key space
            until MinerRobot.drillTypeB == true
            expect TruckSelf.lifeMultiplier == 1.5
            restart
            expect BluePrintAndUnlockManager.miningToolDrillTypeBGot == 1
            expect BluePrintAndUnlockManager.miningToolDrillTypeCGot == 0)");
}

TEST_F(HubTest, TheCameraGoesToEachLabAndTheShipLeavesThreeSecondsAfterTheLaunch) {
    BluePrintAndUnlockManager::instance->EquipLab("relicResearch");
    ClickNode("buttonsPanel/upgrade");
    ClickNode("marks/relicResearch");
    Wait(0.6f);
    const SpaceMainCam& camera = *SpaceMainCam::instance;
    EXPECT_EQ(camera.thisSpaceMainCamState, SpaceMainCam::LabRelicResearch);
    const Vec3 lab = camera.relicResearchPos->Position();
    // The camera stands half a unit to the right of the lab. Only x and y are compared, since the
    // camera's depth is its own.
    EXPECT_LT(glm::distance(Vec2(camera.Position()), Vec2(lab.x + 0.5f, lab.y)), 0.01f);
    EXPECT_EQ(camera.Get<FittedView>()->size, camera.labSize);
    ClickLabel("Close");

    OpenMap();
    const SpaceChildShip& ship = *SpaceChildShip::instance;
    Wait(3.5f);  // It comes out under the planets and waits there.
    EXPECT_LT(glm::distance(ship.Position(), Vec3(0, -1, 0)), 0.11f);
    ChoosePlanet("deepBlue");
    ClickLabel("Launch");
    Wait(2.9f);
    // The speed gains about one unit per second, so 2.9 s after the launch it is near 2.9 and the
    // scene has not changed yet.
    EXPECT_NEAR(ship.speed, 2.9f, 0.05f);
    EXPECT_EQ(SceneName(), "Space");
    EXPECT_TRUE(UntilScene("Planet"));
}

TEST_F(HubTest, TheLootIsListedOnceInCentredRows) {
    const auto relics = LoadAll<RelicDataSO>("RelicDatas");
    RelicUnlockManager::instance->roundLootRelicDataSOList.assign(relics.begin(), relics.begin() + 3);
    // LoadScene is used instead of Start so that the hub opens with the list just assigned.
    LoadScene("Space");
    Wait(2);
    const auto panel = FindInScene<RoundLootPanel>();
    ASSERT_EQ(panel->rootContainerlList.size(), 2u);
    // Two rows lie 200 apart and centred on zero, at 100 and -100. Three relics centred in a row
    // put the middle one at 0 and the last at 125.
    EXPECT_EQ(panel->diamondLootContainer->node->LocalPosition().y, 100);
    EXPECT_EQ(panel->relicLootContainer->node->LocalPosition().y, -100);
    EXPECT_EQ(panel->relicContainerList.at(2)->node->LocalPosition().x, 125);
    EXPECT_EQ(panel->relicContainerList.at(2)->sprite, relics[2]->relicIcon);

    Press(PadButton::A);
    EXPECT_TRUE(Shows("Set sail"));
    // The loot was listed on the first visit, so a second visit without a new run goes straight to
    // the hub's buttons.
    LoadScene("Space");
    Wait(2);
    EXPECT_TRUE(Shows("Set sail"));
}

}  // namespace

namespace {

TEST_F(HubTest, TheSubModelOfferClosesWhenTheToolCardsAreDealtAgain) {
    OpenMap();
    ChoosePlanet("deepBlue");
    ClickNode("pickaxe/types/B");
    // Asserted, not expected, because the rest proves nothing unless the offer was open to begin
    // with.
    ASSERT_TRUE(BuyMiningToolChildTypePanel::instance->content->Active());
    Play("call SpaceMainCanvas.TruckSelectPanelCancelButtonClick");  // Leaves with the offer still open.
    Wait(1);
    ChoosePlanet("deepBlue");
    EXPECT_FALSE(BuyMiningToolChildTypePanel::instance->content->Active());
    EXPECT_FALSE(Shows("Unlock"));
}

}  // namespace
