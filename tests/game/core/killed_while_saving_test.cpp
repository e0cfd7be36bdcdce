#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "game/core/save/game_data.h"

namespace {

std::optional<std::string> Contents(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Writes the slot over and over, one more run in it each time, as long as it is let live.
[[noreturn]] void SaveForever(const std::string& folder, int from) {
    Files files;
    files.folder = folder;
    for (GameData data;; ++data.playerRoundTime) {
        data.playerRoundTime = std::max(data.playerRoundTime, from);
        files.Replace(files.Path("gameData.json"), ToJson(data));
    }
}

TEST(KilledWhileSavingTest, TheSlotHoldsTheLastRecordOrTheOneBeforeAfterEveryKill) {
    std::string folder = std::filesystem::temp_directory_path() / "killed-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string slot = folder + "/gameData.json";
    std::mt19937 random(14);
    int last = -1;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveForever(folder, last + 1);
        usleep(std::uniform_int_distribution(0, 30000)(random));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const auto text = Contents(slot);
        if (!text && last < 0) continue;  // Killed before the first save was through.
        ASSERT_TRUE(text) << "the slot is gone after kill " << kill;
        const GameData data = FromJson<GameData>(*text);  // Throws, failing the test, if it is cut short.
        EXPECT_GE(data.playerRoundTime, last) << "the slot went back after kill " << kill;
        last = data.playerRoundTime;
    }
    EXPECT_GT(last, 200) << "too few saves went through for the kills to mean much";
    std::filesystem::remove_all(folder);
}

}  // namespace
