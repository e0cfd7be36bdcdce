/*
 * Finds the cheapest way over a grid of unit cells with Dijkstra's algorithm, moving in four
 * directions. Each search takes a fresh picture of the shown tiles, and CostOf prices entering a
 * cell from that picture and the cells already flown. The start cell costs nothing.
 */
#include "playtest/bot/pathing.h"

#include <map>
#include <queue>

#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_manager.h"
#include "playtest/bot/sight.h"

namespace {

constexpr int margin = 8;
constexpr int wall = 1 << 20;
// Digging one tile costs as much as flying four open cells, so a detour adding three open cells
// beats digging, and one adding five does not.
constexpr int flight = 1, dig = 4;

using Known = std::map<Cell, TileSingle::TileTypeEnum>;

/// The tiles that are shown, by cell. Hidden rock lies beyond them.
Known Shown() {
    Known known;
    if (!TilesManager::instance || !TilesManager::instance->exposedTileSinglesRoot) return known;
    for (const Node* child : TilesManager::instance->exposedTileSinglesRoot->Children())
        if (const Ref<TileSingle> tile = child->Get<TileSingle>(); Stands(tile))
            known[CellAt(Vec2(child->Position()))] = tile->thisTileTypeEnum;
    return known;
}

int CostOf(Cell cell, const Known& known, const std::set<Cell>& flown) {
    using enum TileSingle::TileTypeEnum;
    // Comes before the tile lookup, so a flown cell stays cheap even if a tile is shown there.
    if (cell.y >= 0 || flown.contains(cell)) return flight;
    const auto tile = known.find(cell);
    // An unknown cell is priced as plain earth, so a way may lead through hidden stone; only a
    // search made after the stone is shown goes around it.
    if (tile == known.end()) return dig;
    switch (tile->second) {
        case Air: return flight;
        case Stone: return MiningToolDataManager::instance->canDigStone ? 3 * dig : wall;
        case HardMineral: return 3 * dig;
        case Bomb: return wall;
        default: return dig;
    }
}

bool Inside(Cell cell, Cell low, Cell high) {
    return cell.x >= low.x && cell.x <= high.x && cell.y >= low.y && cell.y <= high.y;
}

}  // namespace

// Rounds down rather than toward zero, which matters underground: y = -0.5 lies in row -1, not row
// 0.
Cell CellAt(Vec2 point) { return {FloorToInt(point.x), FloorToInt(point.y)}; }
Vec2 Middle(Cell cell) { return {cell.x + 0.5f, cell.y + 0.5f}; }

std::vector<Cell> FindWay(Cell from, Cell to, const std::set<Cell>& flown) {
    const MinerRobot& robot = *MinerRobot::instance;
    // The box bounds the search, so a way that needs a detour of more than 8 cells beyond both
    // ends is not found.
    Cell low{std::min(from.x, to.x) - margin, std::min(from.y, to.y) - margin};
    Cell high{std::max(from.x, to.x) + margin, std::max(from.y, to.y) + margin};
    // A cave or a hidden room lies far below the world, whose bounds hold only out there.
    if (!sight::InRoom()) {
        low = {std::max(low.x, FloorToInt(robot.posXMin)), std::max(low.y, FloorToInt(robot.posYMin))};
        high = {std::min(high.x, FloorToInt(robot.posXMax)), 1};
    }
    const Known known = Shown();
    std::map<Cell, int> cost{{from, 0}};
    std::map<Cell, Cell> cameFrom;
    std::priority_queue<std::pair<int, Cell>, std::vector<std::pair<int, Cell>>, std::greater<>> open;
    open.push({0, from});
    while (!open.empty()) {
        const auto [spent, cell] = open.top();
        open.pop();
        // Every step costs at least 1, so the goal's cost is final once it leaves the queue.
        if (cell == to) break;
        // A cell is queued again when a cheaper way to it turns up; its older, dearer entries are
        // dropped here.
        if (spent > cost[cell]) continue;
        for (const Cell next :
             {Cell{cell.x + 1, cell.y}, Cell{cell.x - 1, cell.y}, Cell{cell.x, cell.y + 1}, Cell{cell.x, cell.y - 1}}) {
            if (!Inside(next, low, high)) continue;
            const int step = CostOf(next, known, flown);
            if (step >= wall) continue;
            const auto earlier = cost.find(next);
            if (earlier != cost.end() && earlier->second <= spent + step) continue;
            cost[next] = spent + step;
            cameFrom[next] = cell;
            open.push({spent + step, next});
        }
    }
    // The goal has no cost if it lies outside the box, is itself a wall or is closed in by walls.
    if (!cost.contains(to)) return {};
    std::vector<Cell> way{to};
    while (way.back() != from) way.push_back(cameFrom.at(way.back()));
    std::ranges::reverse(way);
    return way;
}
