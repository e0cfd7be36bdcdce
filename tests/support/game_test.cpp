/*
 * Gives tests short ways to launch the game, wait on it, script it and reach its data folder.
 * Start stores the scene in the options before it restarts, the waits run frames until a condition
 * holds, and TearDown turns errors that were logged and not taken into failures.
 */
#include "support/game_test.h"

#include <sstream>

#include "engine/base/files.h"
#include "game/core/flow/game_manager.h"
#include "playtest/script.h"

void GameTest::TearDown() {
    // Quitting comes first so that errors logged on the way out are counted too.
    Quit();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
}

void GameTest::Start(const std::string& scene) {
    options.scene = scene;
    Restart();
}

bool GameTest::UntilScene(std::string_view scene) {
    return Until([&] { return SceneName() == scene; });
}

bool GameTest::DriveOutIn(int truckModel) {
    Start("Space");
    Play(fmt::format("set PlayerPrefsManager.truckIndex {}\ncall PlayerPrefsManager.SetValueToPrefs", truckModel));
    GameManager::instance->GoToPlanetScene();
    // The second wait starts only once the planet's scene is there, and is skipped if that never
    // comes.
    return UntilScene("Planet") &&
           Until([] { return GameManager::instance->thisGameState == GameManager::GameState::TankMoving; });
}

std::string GameTest::Play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(*this, in, "script", out);
    return out.str();
}

bool GameTest::Shows(std::string_view words) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return Contains(text, words); });
}

std::string GameTest::ReadFile(std::string_view name) { return Disk().Read(DataFolder() / name).value_or(""); }

void GameTest::WriteFile(std::string_view name, std::string_view text) {
    // A failed assertion returns from this helper alone: the test is marked as failed, but its
    // body runs on.
    ASSERT_TRUE(Disk().Write(DataFolder() / name, text));
}
