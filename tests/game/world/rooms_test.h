#pragma once

#include <deque>
#include <map>

#include "engine/input/input.h"
#include "game/monsters/monster_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/world/planet_test.h"

/// A run on a real level, where the robot is steered by keys along a route through the generated rock.
class RoomsTest : public PlanetTest {
protected:
    using Cell = std::pair<int, int>;

    /// Lands on that planet with the waves held, and drops the robot. The landing conversation is kept back, or
    /// listened to and answered with the first weapon offered.
    void Land(int level, bool listen = false) {
        Generate(level);
        if (!listen) DialogueCanvas::instance->SetActive(false);
        ASSERT_TRUE(Until([] { return GameManager::instance->thisGameState == GameState::TankMoving; }, 10));
        if (listen) {
            ASSERT_TRUE(Until([] { return DialogueCanvas::instance->dialoguing; }, 3));
            Advance();
            Wait(1.5f);
            Press(Key::Return);
            Wait(0.5f);
        }
        MonsterManager::instance->monsterWaveTimePause = true;
        Press(Key::Space);
        ASSERT_EQ(GameManager::instance->thisGameState, GameState::Mining);
    }

    static Cell CellOf(Vec3 position) {
        return {FloorToInt(position.x + Map().worldWidth / 2.f), std::max(0, FloorToInt(-position.y))};
    }
    static Vec3 CenterOf(Cell cell) { return Vec3(Map().GetPosByGlobalXY(cell.first, cell.second), 0); }
    static Vec3 RobotAt() { return MinerRobot::instance->Position(); }

    /// Flies the robot by keys to that world point, digging what is in the way, through any rock that is not stone.
    [[nodiscard]] bool DigTo(Vec3 goal) {
        const std::vector<Cell> route = Route(CellOf(RobotAt()), CellOf(goal));
        if (route.empty()) return false;
        for (size_t i = 1; i < route.size(); ++i) {
            // A straight stretch is one flight.
            size_t end = i;
            while (end + 1 < route.size() && Step(route[end], route[end + 1]) == Step(route[i - 1], route[i])) ++end;
            if (!FlyTo(CenterOf(route[end]), 15.f * (end - i + 2))) return false;
            i = end;
        }
        return FlyTo(goal);
    }

    /// Steers by keys until the robot is there.
    [[nodiscard]] bool FlyTo(Vec3 goal, float seconds = 40) {
        // A swing starts afresh whenever the key is let go, so rock is dug with the key held.
        constexpr float near = 0.15f, tap = 0.05f, hold = 0.25f, dig = 1;
        for (float spent = 0; spent < seconds;) {
            const Vec3 away = goal - RobotAt();
            if (std::abs(away.x) < near && std::abs(away.y) < near) return true;
            const bool across = std::abs(away.x) >= near;
            const float left = across ? away.x : away.y;
            const float press = MinerRobot::instance->digging ? dig : std::abs(left) > 0.8f ? hold : tap;
            Press(across ? (left > 0 ? Key::D : Key::A) : (left > 0 ? Key::W : Key::S), press);
            spent += press;
        }
        return false;
    }

    /// Reads a conversation to its end.
    void Advance() {
        for (int line = 0; line < 20 && DialogueCanvas::instance->dialoguing; ++line) Press(Key::Return);
    }

private:
    static Cell Step(Cell from, Cell to) { return {to.first - from.first, to.second - from.second}; }

    static bool Passable(Cell cell) {
        const auto [x, y] = cell;
        if (x < 0 || y < 0 || x >= Map().worldWidth || y >= Map().worldHeight) return false;
        const auto bomb = [&](Vec2 point) { return int(point.x) == x && int(point.y) == y; };
        return Map().GetGlobalNoiseValue(x, y) >= Grid().stoneLayerValue &&
               std::ranges::none_of(Map().bombPointsList, bomb);
    }

    static std::vector<Cell> Route(Cell from, Cell to) {
        std::map<Cell, Cell> cameFrom{{from, from}};
        std::deque<Cell> open{from};
        while (!open.empty() && !cameFrom.contains(to)) {
            const Cell cell = open.front();
            open.pop_front();
            for (Cell step : {Cell{0, 1}, Cell{1, 0}, Cell{-1, 0}, Cell{0, -1}}) {
                const Cell next{cell.first + step.first, cell.second + step.second};
                if ((Passable(next) || next == to) && cameFrom.emplace(next, cell).second) open.push_back(next);
            }
        }
        if (!cameFrom.contains(to)) return {};
        std::vector<Cell> route{to};
        while (route.back() != from) route.push_back(cameFrom[route.back()]);
        std::ranges::reverse(route);
        return route;
    }
};
