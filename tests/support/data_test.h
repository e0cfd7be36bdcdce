#pragma once

#include "support/game_test.h"

using Names = std::vector<std::string>;

/// A test in a scene that holds nothing but the save slot and the managers of the game's numbers.
class DataTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    /// Launches, or quits and launches again on the same data folder.
    void Launch() {
        Start("DataOnly");
        Frames();
    }
    void NextScene() {
        LoadScene("DataOnly");
        Frames(2);
    }
};
