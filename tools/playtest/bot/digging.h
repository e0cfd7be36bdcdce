#pragma once

// Where the robot flies: to the cave's doorway once it has seen the maze, else to the find it sees that is worth the
// way most, down when it sees none, and home before the wave; out of a cave or a hidden room once its chests are open.

#include <optional>
#include <set>
#include <vector>

#include "playtest/bot/pathing.h"

/// What the robot keeps in mind between two looks.
struct Digger {
    std::vector<Vec2> givenUp;  ///< Finds that it could not reach.
    std::set<Cell> flown;       ///< Open cells, for the way.
    bool goingHome = false;
    bool givenUpShaft = false;  ///< Under the truck lies what its tool cannot break.
    bool mazeSeen = false;      ///< From then on the cave's doorway is the first goal, until the cave is emptied.
    int doorTries = 0;          ///< Ways into the maze that came to nothing.

    /// The stick for the next look, `seconds` of game time from now.
    Vec2 Steering(float seconds);

private:
    Vec2 Goal();
    /// The cave's doorway, once the maze has been seen and while the cave holds something and has not been given up.
    std::optional<Vec2> CaveAhead();
    bool TimeToGoHome(float seconds);
    /// Game seconds to the truck along the way, counting a second for each tile to dig.
    float SecondsHome() const;
    Vec2 Along(Vec2 goal, float seconds);
    /// Counts the time spent in one place; true once it is long enough to try another way.
    bool Stuck(float seconds);
    void GiveUp(Vec2 goal);

    std::vector<Cell> way;
    Cell wayEnd{};
    float wayAge = 0;
    Vec2 lastPoint{};
    float stuckSeconds = 0;
    float dodgeSeconds = 0;  ///< Of flying sideways, to get around what blocks it.
    float side = 1;
    bool exploring = false;  ///< It sees no find, and digs down.
    float aside = 1;         ///< How far to one side it digs down then; it grows each time that way is barred.
    float secondsHome = 0;
    float homeAge = 1e6f;
};
