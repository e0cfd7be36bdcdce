/*
 * Runs the small "Bare" scene to check that switches, choices and progress survive what they
 * should. Stored state reaches the managers at Start, so a test writes its files or options before
 * that call. LoadScene, Restart and ResetGameFile then stand for a change of scene, a new session
 * and a wiped game file, and the managers are read again through their instance pointers.
 */
#include "engine/base/settings.h"
#include "game/core/flow/game_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/core/settings/game_file_manager.h"
#include "game/core/settings/game_options_manager.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/progression/money/money_manager.h"
#include "support/game_test.h"

namespace {

using SettingsManagersTest = GameTest;

TEST_F(SettingsManagersTest, DeveloperSwitchesCrossScenes) {
    // These numbers are not plain booleans: the checks read 2 as off and 1 as on, while 0 leaves
    // skipWaveMapCanvas on.
    WriteFile("settings.json", R"({"superDig": 2, "noWeapons": 1, "skipWaveMapCanvas": 0})");
    Start("Bare");
    EXPECT_FALSE(DebugManager::instance->superDig);
    EXPECT_TRUE(DebugManager::instance->noWeapons);
    EXPECT_TRUE(DebugManager::instance->skipWaveMapCanvas);

    DebugManager::instance->ChangeValue("noMonsters", true);
    LoadScene("Bare");
    Frames();
    EXPECT_TRUE(DebugManager::instance->noMonsters);
}

TEST_F(SettingsManagersTest, ChoicesBelongToTheirSlot) {
    Start("Bare");
    // Written while slot 0 is in use, so slot 1 reads the default 0 and the 3 comes back with slot
    // 0.
    Service<Settings>().SetInt("LevelIndex", 3);
    DataPersistenceManager::instance->ChooseSlot(1);
    EXPECT_EQ(PlayerPrefsManager::StoredLevel(), 0);
    DataPersistenceManager::instance->ChooseSlot(0);
    EXPECT_EQ(PlayerPrefsManager::StoredLevel(), 3);
}

TEST_F(SettingsManagersTest, ChoicesOutOfRangeReadAsTheFirst) {
    WriteFile(
        "gameData.json",
        R"({"playerPrefsList": {"keys": ["LevelIndex", "truckIndex", "miningToolIndex"], "values": [6, -1, 3]}})");
    Start("Bare");
    // The 6 and the -1 both fall back to 0, while the 3 is in range and stays.
    EXPECT_EQ(GameManager::instance->currentLevelIndex, 0);
    EXPECT_EQ(PlayerPrefsManager::StoredTruck(), 0);
    EXPECT_EQ(PlayerPrefsManager::StoredMiningTool(), 3);
}

TEST_F(SettingsManagersTest, ProgressAndOptionsLastUntilTheGameFileIsReset) {
    Start("Bare");
    GameOptionsManager::instance->showDamageText = false;
    PlayerRoundManager::instance->PlayerRoundEnd();
    MoneyManager::instance->AddDiamondInSpace(9);
    Restart();
    EXPECT_FALSE(GameOptionsManager::instance->showDamageText);
    EXPECT_EQ(PlayerRoundManager::instance->playerRound, 1);

    GameFileManager::instance->ResetGameFile();
    Restart();
    EXPECT_TRUE(GameOptionsManager::instance->showDamageText);
    EXPECT_EQ(PlayerRoundManager::instance->playerRound, 0);
    EXPECT_EQ(MoneyManager::instance->diamondCount, 0);
}

TEST_F(SettingsManagersTest, ThePlatformFollowsTheLaunch) {
    for (bool touch : {false, true}) {
        // The option must be set before Start, since each pass launches the game anew.
        options.touch = touch;
        Start("Bare");
        EXPECT_EQ(PlatformManager::IsMobile(), touch);
    }
}

}  // namespace
