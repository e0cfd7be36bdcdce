/*
 * Swings the pickaxe in time with the dig cycle and strikes the tiles nearest to the hit. DigMent
 * advances and aims the swing, CarryStep eases it back to rest, and DigPoint deals the damage, the
 * shake and the effects. With child type C, DigPoint also counts blows in boxShakeWaveIndex, which
 * controls both the warning light and the wave.
 */
#include "game/mining/tools/mining_tool_manuscript.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "game/core/settings/debug_manager.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_display.h"
#include "game/mining/robot/miner_robot.h"
#include "game/mining/tools/dig_effects.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(MiningToolManuscript, MiningToolBase,
          FIELDS(miningSpeed, miningDamage, miningTargetTilesCount, manuscriptAngleCurve, manuscript, manuscriptRoot,
                 diggerTimer, targetTiles, shakeTileSingleList, hittedTileCenterPos, boxShakeWaveIndex,
                 boxShakeWaveLightEffect));

namespace {
// Left is a half turn about the vertical axis, which mirrors the tool without changing which way
// is up.
Quat Facing(bool right) { return Euler(0, right ? 0 : 180, 0); }
}  // namespace

void MiningToolManuscript::LoadData() {
    MiningToolBase::LoadData();
    const MiningToolDataManager& data = *MiningToolDataManager::instance;
    miningSpeed = data.manuscriptSpeedValue;
    miningDamage = data.manuscriptDamageValue;
    // The fraction is dropped, so a value of 3.9 still strikes 3 tiles.
    miningTargetTilesCount = TruncateToInt(data.manuscriptTargetTilesCountValue);
}

void MiningToolManuscript::DigMent() {
    // The debug dig hits the tile for 20 on each step and skips the swing, so neither the timer
    // nor the pose moves.
    if (DebugManager::instance->superDig) {
        if (const auto tile = hit2D.Get<TileSingle>()) tile->Digged(20);
        return;
    }
    AdvanceCycle(diggerTimer, miningSpeed * MinerRobot::instance->TruckBoost());
    // The curve is in quarter turns: a value of 0.5 tilts the pickaxe by 45 degrees.
    manuscript->SetLocalAngle(manuscriptAngleCurve.Evaluate(diggerTimer) * 90);
    const bool upright = std::abs(verticalValue) > std::abs(horizontalValue);
    // Digging straight up or down gives no side to face, so the side comes from where the robot is
    // looking.
    const bool right = upright ? MinerRobot::instance->Get<MinerDisplay>()->lookingRight : horizontalValue > 0;
    // The tilt is applied before the facing, so up stays up on either side: 90 for up, -90 for
    // down, 0 for sideways.
    manuscriptRoot->SetRotation(Facing(right) * RotationZ(upright ? 90 * Sign(verticalValue) : 0));
}

void MiningToolManuscript::CarryStep(Vec2) {
    // The dig clip starts afresh at the next tile, and the swing must meet its blows.
    diggerTimer = 0;
    // Each step closes a quarter of the remaining angle, so 80 degrees off becomes 60, then 45.
    manuscript->SetLocalAngle(Lerp(manuscript->LocalAngle(), manuscriptAngleCurve.Evaluate(0) * 90, 0.25f));
    manuscriptRoot->SetRotation(Facing(MinerRobot::instance->Get<MinerDisplay>()->lookingRight));
}

void MiningToolManuscript::DigPoint() {
    const Ref<TileSingle> tile = hit2D.Get<TileSingle>();
    if (!tile) return;
    const bool crit = RollCrit();
    hittedTileCenterPos = DigEffect(*tile);
    DigSound(crit);
    if (crit) DigCritEffect(hittedTileCenterPos);

    targetTiles = StrikeNearest(hittedTileCenterPos, miningTargetTilesCount, miningDamage, crit);
    shakeTileSingleList = RollShake(targetTiles, miningDamage);
    ShakePosition(manuscript, 0.1f, 0.2f, 60, 10);

    if (!MinerRobot::instance->pickaxeTypeC) return;
    // From 0, the first blow gives 1, the second gives 2 and lights the warning, and the third
    // wraps to 0, puts the light out and sends the wave. Blows without type C do not count,
    // because of the return above.
    boxShakeWaveIndex = (boxShakeWaveIndex + 1) % 3;
    boxShakeWaveIndex == 2 ? ShowBoxShakeWave() : ShowBoxShakeWaveOver();
    if (boxShakeWaveIndex == 0) SpawnBoxShakeWave(*tile);
}

// The wave starts at the struck tile and heads away from the robot; the direction passed on is the
// plain difference, not a unit vector.
void MiningToolManuscript::SpawnBoxShakeWave(const TileSingle& tileSingle) {
    Spawn<BoxShakeWave>("Prefab/boxShakeWave", tileSingle.Position())
        ->SetDir(tileSingle.Position() - MinerRobot::instance->Position());
}
