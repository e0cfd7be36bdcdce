#pragma once

// The way through the underground: over the cells the robot has flown through, through earth and ore it can dig, and
// around the stone that its tool cannot break yet.

#include <set>
#include <vector>

#include "engine/base/math.h"

/// A cell of the grid, by the world position of its lower left corner.
struct Cell {
    int x = 0, y = 0;
    auto operator<=>(const Cell&) const = default;
};

Cell CellAt(Vec2 point);
Vec2 Middle(Cell cell);

/// The cheapest way from one cell to the other, both included; empty if there is none near.
std::vector<Cell> FindWay(Cell from, Cell to, const std::set<Cell>& flown);
