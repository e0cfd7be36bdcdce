#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "playtest/driver.h"

/// A test of the real game, in a data folder of its own. It has all of Driver's operations, and fails if an error is
/// logged that it has not taken.
///
///     TEST_F(GameTest, GoldIsSpent) {
///         Start("Planet");
///         Press(Key::Space);
///         ASSERT_TRUE(Until([] { return MoneyManager::instance->goldCount > 0; }));
///     }
class GameTest : public testing::Test, public Driver {
protected:
    GameTest() { options.assetFolders = {"test_assets", "assets"}; }

    void TearDown() override;

    /// Launches, or launches again, in that scene.
    void Start(const std::string& scene = "Menu");
    /// Runs frames until that scene has been loaded.
    [[nodiscard]] bool UntilScene(std::string_view scene);
    /// Launches in the hub with that truck model chosen, sails, and runs frames until the truck drives on the planet.
    [[nodiscard]] bool DriveOutIn(int truckModel);
    /// Runs lines of a play script, and returns what they print.
    std::string Play(const std::string& script);
    /// Whether a text on the interface contains these words.
    bool Shows(std::string_view words) const;

    /// Files in the data folder, which may be written before the launch. A missing one reads as empty.
    std::string ReadFile(std::string_view name);
    void WriteFile(std::string_view name, std::string_view text);
};
