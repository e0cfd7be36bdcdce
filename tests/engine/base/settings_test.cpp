/*
 * Writes settings, launches again and reads them back, so the checks cover what outlives a launch
 * and not just what was set.
 */
#include "engine/base/settings.h"

#include "support/data_test.h"

using SettingsTest = DataTest;

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossLaunches) {
    Service<Settings>().SetInt("level", -3);
    Service<Settings>().SetFloat("whole", 2);
    Service<Settings>().SetFloat("time", 0.1f);
    Service<Settings>().SetString("name", "矿车 \"one\"");
    Service<Settings>().SetInt("gone", 1);
    Service<Settings>().Delete("gone");
    Launch();

    const Settings& settings = Service<Settings>();
    EXPECT_EQ(settings.GetInt("level"), -3);
    // An index has to fit its count: the stored -3 is outside 0 to 5 and comes back as 0.
    EXPECT_EQ(settings.GetIndex("level", 6), 0);
    EXPECT_EQ(settings.GetFloat("whole"), 2);
    EXPECT_EQ(settings.GetFloat("time"), 0.1f);
    EXPECT_EQ(settings.GetString("name"), "矿车 \"one\"");
    EXPECT_EQ(settings.GetInt("name", 7), 7);
    EXPECT_FALSE(settings.Has("gone"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideWhole) {
    // Well-formed JSON, but b holds an array, and the readable a is given up along with it.
    const std::string text = R"({"a": 1, "b": [2]})";
    Quit();
    WriteFile("settings.json", text);
    Launch();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Service<Settings>().Has("a"));
    EXPECT_EQ(ReadFile("settings.json.damaged"), text);
}
