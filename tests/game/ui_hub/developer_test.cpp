/*
 * Tests the developers' tools: the debug canvas, the options panel with its switches, and the data
 * export. Land brings a run to the point where the truck can move, with the canvas shown or
 * hidden. The tests then click nodes by path or press keys as a player would, and read the effect
 * from the game's own managers and the saved settings. Panel, switch and setting are thereby
 * checked together, not each alone.
 */
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/settings/debug_manager.h"
#include "game/mining/devices/devices_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/truck_life.h"
#include "game/ui_hub/developer/debug_canvas.h"
#include "game/ui_hub/developer/options_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "support/game_test.h"

namespace {

struct DeveloperTest : GameTest {
    /// A run whose landing is over, with the developers' canvas shown or not.
    void Land(bool showDebugFunctions) {
        // The first start only provides the DebugManager. The flag is set and saved there, and the
        // second start runs with it from the beginning. The dialogue is then switched off, and the
        // wait gives the landing up to 30 seconds.
        Start("Planet");
        DebugManager::instance->showDebugFunctions = showDebugFunctions;
        Play("call DebugManager.SaveData");
        Start("Planet");
        Play("set DialogueCanvas.active false\nuntil GameManager.thisGameState == TankMoving 30");
    }
};

TEST_F(DeveloperTest, NoneOfTheToolsShowsInAnOrdinaryGame) {
    for (const char* scene : {"Planet", "Space"}) {
        Start(scene);
        Wait(1);
        // The canvas need not exist in a scene, hence the test for null before its node is asked.
        // Absent and inactive both count as not shown.
        EXPECT_FALSE(DebugCanvas::instance && DebugCanvas::instance->node->Active()) << scene;
        EXPECT_FALSE(MainCanvas::instance->optionsPanel->Active()) << scene;
        EXPECT_FALSE(Shows("Launch data") || Shows("无怪物")) << scene;
    }
}

TEST_F(DeveloperTest, TheCanvasActsThroughTheGamesOwnOperations) {
    Land(true);
    ASSERT_TRUE(DebugCanvas::instance->node->Active());
    const float life = TruckLife::instance->tankLifeCurrent;
    ClickNode("buttons/hit");
    EXPECT_EQ(TruckLife::instance->tankLifeCurrent, life - 5);

    ClickNode("buttons/relics");
    const auto grid = FindInScene<DebugFindRelicPanel>();
    // allUnlocked lies among the relic data but is no relic to hand out, so the grid must leave it
    // out.
    EXPECT_TRUE(std::ranges::none_of(grid->containerList, [](auto card) { return card->node->name == "allUnlocked"; }));
    const Vec3 first = grid->containerList[0]->node->LocalPosition();
    // The index of a full row is the first card of the second: with 8 in a row, card 8 sits right
    // under card 0, one gap lower and at the same x.
    const Vec3 next = grid->containerList[size_t(grid->rowContainersCount)]->node->LocalPosition();
    EXPECT_EQ(next - first, Vec3(0, -grid->containerGap, 0)) << "a full row wraps";
    ClickNode("relics/grid/anchor");
    EXPECT_EQ(RelicManager::instance->anchorCount, 1);
    ClickNode("relics/close");

    ClickNode("buttons/devices");
    ClickNode("devices/grid/miningRocket");
    EXPECT_TRUE(DevicesManager::instance->GetUnlockedValueByString("miningRocket"));
    ClickNode("devices/close");

    // Choosing the truck writes the level and the tool as they stand, too.
    Settings& settings = Service<Settings>();
    // Values other than 0, so that a write that reset them while the truck is chosen would be
    // noticed.
    settings.SetInt("LevelIndex", 3);
    settings.SetInt("miningToolIndex", 1);
    ClickNode("buttons/dataSet");
    ClickNode("truck/2");
    EXPECT_EQ(settings.GetInt("truckIndex"), 2);
    EXPECT_EQ(settings.GetInt("LevelIndex"), 3);
    EXPECT_EQ(settings.GetInt("miningToolIndex"), 1);
    const auto panel = FindInScene<DataSetPanel>();
    // Green marks the current choice in each row and white the rest. The level button shows that
    // the panel also reads what was stored before it opened.
    EXPECT_EQ(panel->truckButtons[2]->Get<Image>()->color, Color::green);
    EXPECT_EQ(panel->levelButtons[3]->Get<Image>()->color, Color::green);
    EXPECT_EQ(panel->truckButtons[0]->Get<Image>()->color, Color::white);

    ClickNode("buttons/blueprints");
    EXPECT_FALSE(DebugCanvas::instance->dataSetPanel->Active()) << "one panel at a time";
}

TEST_F(DeveloperTest, TheConsoleOpensTheSwitchesAndEachToggleSetsItsSwitch) {
    Land(false);
    // Both keys must be down together to open the panel, while K alone closes it at the end.
    const Key both[] = {Key::J, Key::K};
    Press(both);
    Wait(0.5f);
    ASSERT_TRUE(MainCanvas::instance->optionsPanel->Active());
    EXPECT_TRUE(Shows("noMonsters\n无怪物") && Shows("跳过结算波次画面（建议开启）"));
    const auto row = [](std::string_view name) { return FindInScene<OptionsPanel>()->node->Find(name); };
    // This switch is already on when the panel opens, while the two below start off. The labels
    // must therefore come from the actual values.
    EXPECT_EQ(row("skipWaveMapCanvas")->GetInChildren<Toggle>()->GetInChildren<Text>()->text, "开启");
    // Each name serves twice: as the row's node in the panel and as the field of DebugManager,
    // where the click has to arrive.
    for (const char* name : {"noMonsters", "monsterTimeCanBack"}) {
        const auto toggle = row(name)->GetInChildren<Toggle>();
        EXPECT_EQ(toggle->GetInChildren<Text>()->text, "关闭");
        ClickNode(fmt::format("debugOptionsPanel/{}/toggle", name));
        EXPECT_TRUE(*FieldOf<bool>(*DebugManager::instance, name)) << name;
        EXPECT_EQ(toggle->GetInChildren<Text>()->text, "开启");
    }
    Press(Key::K);
    EXPECT_FALSE(MainCanvas::instance->optionsPanel->Active());
}

}  // namespace

namespace {

TEST_F(DeveloperTest, TheExporterNumbersTheRainbowRelicsFromTheirFolder) {
    Start("Planet");
    // Set before the capture starts, so that the exporter's lines are written and land in the
    // captured text.
    Service<Logger>().verbose = true;
    testing::internal::CaptureStderr();
    DebugCanvas::instance->Get<DataExplorer>()->ExplortData();
    const std::string log = testing::internal::GetCapturedStderr();
    const auto rainbow = LoadAll<RelicDataSO>("RelicDatas/2_rainbow");
    // An assertion, because entries 0 and 6 are read next and would lie outside a shorter list.
    ASSERT_EQ(rainbow.size(), 7u);
    EXPECT_TRUE(Contains(log, fmt::format("1 {} : {}\n", rainbow[0]->relicNameCH, rainbow[0]->relicDescriptionCH)));
    EXPECT_TRUE(Contains(log, fmt::format("7 {} : ", rainbow[6]->relicNameCH)));
    // Numbers start at 1, so seven relics end at 7. The search covers the whole captured log, so
    // no other line in it may contain this text either.
    EXPECT_FALSE(Contains(log, "8 "));
}

}  // namespace
