/*
 * Lays a shadow tile over each tile that rays from the robot hit, anew in every late frame. The
 * clones are kept and reused, so their number only grows to the most tiles seen at once.
 */
#include "game/mining/robot/character_shadow_controller.h"

#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(CharacterShadowController, Component,
          FIELDS(surroundingTileSingleList, tileLayer, shadowTilesList, shadowTilePrefab));

void CharacterShadowController::OnLateFrame() {
    FindTilesInSight();
    while (shadowTilesList.size() < surroundingTileSingleList.size()) {
        shadowTilesList.push_back(Clone(shadowTilePrefab, node));
    }
    for (size_t i = 0; i < shadowTilesList.size(); ++i) {
        const bool used = i < surroundingTileSingleList.size();
        shadowTilesList[i]->SetActive(used);
        if (!used) continue;
        shadowTilesList[i]->SetPosition(surroundingTileSingleList[i]->Position());
        shadowTilesList[i]->Snap();
    }
}

void CharacterShadowController::FindTilesInSight() {
    constexpr int rayCount = 50;
    constexpr float rayLength = 5;
    surroundingTileSingleList.clear();
    // The list is already empty here, so without a live robot all shadows are hidden.
    if (!MinerRobot::instance->Live()) return;
    const Vec2 lamp = MinerRobot::instance->Position();
    for (int i = 0; i < rayCount; ++i) {
        // The rays are 360 / 50 = 7.2 degrees apart.
        const auto tile = Raycast(lamp, DirectionOf(i * 360.f / rayCount), rayLength, tileLayer).Get<TileSingle>();
        // Several rays can hit one tile, which must get only one shadow.
        if (tile && !std::ranges::count(surroundingTileSingleList, tile)) surroundingTileSingleList.push_back(tile);
    }
}
