#pragma once

#include "engine/anim/animator.h"
#include "engine/base/settings.h"
#include "engine/input/input_state.h"
#include "game/core/flow/game_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/mining/robot/miner_animation.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "support/game_test.h"

/// Turns the tiles within 6.5 units of x, down to a depth of 9, into revealed earth of that life.
inline void MakeEarth(float x, float life) {
    for (Ref<TileSingle> tile : FindAllInScene<TileSingle>()) {
        if (std::abs(tile->Position().x - x) > 6.5f || tile->Position().y < -9) continue;
        tile->thisTileTypeEnum = TileSingle::TileTypeEnum::Earth;
        tile->ShowTile();
        tile->life = life;
    }
}

/// Pushes that way until the tile has been struck once, then holds the robot still while the blow plays out.
inline void StrikeOnce(Driver& driver, MinerRobot& robot, Ref<TileSingle> tile, Key key) {
    const float life = tile->life;
    Service<InputState>().SetKey(key, true);
    EXPECT_TRUE(driver.Until([&] { return !tile || tile->life != life; }, 3));
    Service<InputState>().SetKey(key, false);
    robot.SetEnabled(false);
    MinerAnimation::instance->animator->Set("digging", robot.digging = false);
    driver.Wait(1.3f);
    robot.SetEnabled(true);
}

/// The robot above a patch of plain, revealed earth, well away from the truck. Nothing is burned and no wave comes.
class MiningTest : public GameTest {
protected:
    using Tool = MinerRobot::MiningToolUsingEnum;
    enum ChildType { a, b, c };

    static constexpr int site = 10;
    static constexpr float tough = 100;

    void Launch(Tool tool = Tool::Manuscript, ChildType type = a) {
        constexpr const char* names[] = {"pickaxe", "drill", "impact", "particle"};
        Start("Bare");
        Service<Settings>().SetInt("miningToolIndex", static_cast<int>(tool));
        Service<Settings>().SetInt(std::string(names[static_cast<int>(tool)]) + "ChildTypeIndex", type);
        DataPersistenceManager::SaveSlot();
        Start("Planet");
        Frames();
        GameManager::instance->LandingCompleted();
        GameManager::instance->CancelCalls();
        GameManager::instance->EnterTeachingNoMonsterState();
        GameManager::instance->MinerRobotGetOffTruck();
        robot = MinerRobot::instance;
        robot->SetPosition({site + 0.5f, 3, 0});
    }

    void Begin(Tool tool = Tool::Manuscript, ChildType type = a, float life = tough) {
        Launch(tool, type);
        ASSERT_TRUE(Until([] { return TilesGridChunkManager::instance->surfaceSolid; }));
        Wait(0.5f);
        MakeEarth(site + 0.5f, life);
        robot->SetPosition({site + 0.5f, 0.45f, 0});
    }

    /// Counted from the surface tile below the robot's start, rightward and downward.
    static Ref<TileSingle> TileAt(int right, int down) {
        const auto found = OverlapPoint<TileSingle>({site + right + 0.5f, -down - 0.5f});
        return found.empty() ? nullptr : found.front();
    }
    static float DamageAt(int right, int down) { return tough - TileAt(right, down)->life; }

    Ref<MinerRobot> robot;
};
