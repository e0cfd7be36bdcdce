#include "engine/base/files.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/money/money_manager.h"
#include "support/game_test.h"

namespace {

/// Reads as ever, but every write stops half-way, as on a full disk or in a folder that has become read-only.
struct FullDisk : Disk {
    bool Write(const std::string& path, std::string_view text) override {
        Disk::Write(path, text.substr(0, text.size() / 2));
        return false;
    }
};

using FullDiskTest = GameTest;

TEST_F(FullDiskTest, SavesThatFailAreReportedWhilePlayGoesOnAndTheOldSlotStays) {
    Start("Menu");
    Frames(2);
    const std::string slot = ReadFile("gameData.json"), settings = ReadFile("settings.json");
    ASSERT_FALSE(slot.empty());
    Service<Files>().disk = std::make_unique<FullDisk>();

    const auto reach = [&](GameScene scene) {
        return Until([&] { return GameManager::instance->thisGameScene == scene; });
    };
    GameManager::instance->GoToSpaceScene();
    ASSERT_TRUE(reach(GameScene::Space));
    GameManager::instance->GoToPlanetScene();
    ASSERT_TRUE(reach(GameScene::Planet));
    MoneyManager::instance->AddDiamond(12);
    GameManager::instance->BackToSpaceScene();
    ASSERT_TRUE(reach(GameScene::Space));
    Wait(5);
    EXPECT_FALSE(TakeErrors().empty()) << "the failed saves went unreported";
    EXPECT_EQ(ReadFile("gameData.json"), slot);
    EXPECT_EQ(ReadFile("settings.json"), settings);

    Service<Files>().disk = std::make_unique<Disk>();  // Room again: the next save holds the run.
    Quit();
    EXPECT_TRUE(TakeErrors().empty());
    Start("Menu");
    EXPECT_EQ(MoneyManager::instance->diamondCount, 12);
}

}  // namespace
