/*
 * Lays a grid of wall sprites behind the underground, and moves the darkness and the light with
 * the robot. The wall is built after a short delay, counts first and clones second, because the
 * counts decide how many clones there are and where they go. The mask reads the robot and the
 * chunk grid on each step, so both must exist by then.
 */
#include "game/world/backdrop/under_ground.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

COMPONENT(UnderGroundBGManager, Component,
          FIELDS(underGroundBGPrefab, underGroundBGList, widthCount, heightCount, gap, underGroundSprites));
COMPONENT(UnderGroundMask, Component, FIELDS(pos, viewSpriteRenderer, window, shroud));

void UnderGroundBGManager::OnStart() {
    After(0.5f, &UnderGroundBGManager::GetWidthAndHeightCount);
    After(0.6f, &UnderGroundBGManager::SpawnBGs);
}

void UnderGroundBGManager::GetWidthAndHeightCount() {
    const LevelMapDataSO& level = *TilesGridChunkManager::instance->currentLevelMapDataSO;
    constexpr double chunksPerSprite = 3;
    // The divisor is a double so that the ceiling sees the fraction: 8 columns of chunks give
    // 2.67, and so 3 sprites.
    widthCount = CeilToInt(2 * level.chunkCountHalf / chunksPerSprite);
    heightCount = CeilToInt(level.chunkCountDepth / chunksPerSprite);
}

void UnderGroundBGManager::SpawnBGs() {
    for (Ref<SpriteRenderer> wall : underGroundBGList) wall->node->DestroyNow();
    underGroundBGList.clear();
    underGroundBGPrefab->sprite = underGroundSprites.at(LevelMapDataSO::PlanetOfScene());
    underGroundBGPrefab->SetActive(true);
    for (int i = 0; i < widthCount * heightCount; ++i) {
        underGroundBGList.push_back(Clone(underGroundBGPrefab, underGroundBGPrefab->node->Parent()));
    }
    underGroundBGPrefab->SetActive(false);
    SortBGs();
}

void UnderGroundBGManager::SortBGs() {
    constexpr float top = -0.4f;
    for (int i = 0; i < std::ssize(underGroundBGList); ++i) {
        const int column = i / heightCount, row = i % heightCount;
        // With 3 columns, 2 rows and a gap of 10, sprite 3 is in column 1, row 1, and goes to x =
        // 0, y = -15.4.
        underGroundBGList[i]->SetPosition({gap * (column - (widthCount - 1) * 0.5f), top - gap * (row + 0.5f), 0});
    }
}

void UnderGroundMask::OnStart() {
    viewSpriteRenderer->SetActive(true);
    // Kept before the first step moves the shroud, since each later position is worked out from
    // this offset.
    shroudOffset = shroud->node->LocalPosition();
}

void UnderGroundMask::OnStep() {
    // At this depth the darkness ends just below the surface row.
    constexpr float highest = -25.8f;
    const Vec3 robot = MinerRobot::instance->Position();
    pos = {robot.x, std::min(robot.y, highest), robot.z};
    SetPosition(pos);
    viewSpriteRenderer->SetPosition(robot);
    window->SetActive(TilesGridChunkManager::instance->surfaceSolid);

    // Its pebbles lie where the fog's would, whole repeats of the pattern apart, so that it joins the fog unseen. Its
    // top stays on the surface row's lower edge until the robot is deep.
    constexpr Vec2 anchor(0, -1);
    const Vec2 corner = Vec2(pos + shroudOffset) - shroud->WorldBounds().Size() / 2.f;
    const Vec2 repeat = shroud->sprite->WorldSize() * Vec2(shroud->node->WorldScale());
    // The way from the corner to the nearest whole repeat, counted from the anchor: with a repeat
    // of 4, a corner at x = 9 goes back by 1 to 8.
    const Vec2 onGrid = glm::round((corner - anchor) / repeat) * repeat + anchor - corner;
    shroud->SetPosition(pos + shroudOffset + Vec3(onGrid, 0));
    shroud->node->Snap();
}
