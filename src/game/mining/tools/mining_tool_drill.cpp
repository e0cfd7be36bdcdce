/*
 * Turns a dig direction into a spinning drill whose heat drives its speed, its heat bar and the
 * pitch of its sound. DigStep reaches Digment, which raises drillHeat and restarts the hold timer;
 * CarryStep reaches NotDigment, which runs that timer down and then cools. DigPoint deals the blow
 * to the tile in hit2D, while OnStep and OnFrame read drillHeat for display and sound. LoadData
 * fills in the limits and rates that these steps use.
 */
#include "game/mining/tools/mining_tool_drill.h"

#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_animation.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(MiningToolDrill, MiningToolBase,
          FIELDS(miningSpeed, drillDamageValue, drillHeatMaxValue, drillHeatGrowSpeed, drillMaxHeatLastTime,
                 hittedTileCenterPos, drillRoot, drillTip, drillTipPosOffset, diggerTimer, drillHeat, inputTimer,
                 heatValue, multiplierValue, multiplierValueTextMesh, whirr));

namespace {
/// The heat that adds the drill's cold speed once more.
constexpr float heatPerMultiple = 5;
}  // namespace

void MiningToolDrill::LoadData() {
    MiningToolBase::LoadData();
    const MiningToolDataManager& data = *MiningToolDataManager::instance;
    miningSpeed = 3;
    drillDamageValue = data.drillDamageValue;
    drillHeatMaxValue = data.drillHeatMaxValueValue;
    drillHeatGrowSpeed = data.drillHeatGrowSpeedValue;
    drillMaxHeatLastTime = data.drillMaxHeatLastTimeValue;
}

void MiningToolDrill::Digment() {
    // The clip speed rises smoothly with heat, not in whole multiples: at heat 0 it is 3, at heat
    // 5 it is 6, at heat 7.5 it is 7.5.
    MinerAnimation::instance->SetAnimationSpeed(miningSpeed * (drillHeat / heatPerMultiple + 1));
    AdvanceCycle(diggerTimer, miningSpeed);
    SetDigDir({horizontalValue, verticalValue});
    SetDrillAnimation(diggerTimer);
    inputTimer = drillMaxHeatLastTime;
    // The limit is tested before the growth is added, so heat can end up to one step's growth
    // above the maximum.
    if (drillHeat < drillHeatMaxValue) drillHeat += Time::step * drillHeatGrowSpeed;
}

void MiningToolDrill::CarryStep(Vec2 heading) {
    NotDigment();
    SetDigDir(heading);
    // Starting the cycle again here puts the tip back to its opening offset while the robot moves
    // on.
    SetDrillAnimation(diggerTimer = 0);
}

// Heat holds until inputTimer has run out, then falls by 1 a second down to 0. With a hold of 2
// and a heat of 10, the drill is cold about 12 seconds after the last dig step.
void MiningToolDrill::NotDigment() {
    if (inputTimer >= 0) inputTimer -= Time::step;
    if (inputTimer <= 0) drillHeat = std::max(drillHeat - Time::step, 0.f);
}

// Angle 0 points up, and the angles 90, 180 and 270 point left, down and right. A perfect diagonal
// counts as sideways, and a zero direction ends at 90.
void MiningToolDrill::SetDigDir(Vec2 direction) {
    const bool upright = std::abs(direction.y) > std::abs(direction.x);
    drillRoot->SetLocalAngle(upright ? (direction.y < 0 ? 180 : 0) : (direction.x > 0 ? 270 : 90));
}

void MiningToolDrill::SetDrillAnimation(float cycle) {
    drillTip->SetLocalPosition({0, drillTipPosOffset.Evaluate(cycle) * 0.2f + 0.4f, 0});
}

void MiningToolDrill::DigPoint() {
    const Ref<TileSingle> tile = hit2D.Get<TileSingle>();
    if (!tile) return;
    const bool crit = RollCrit();
    hittedTileCenterPos = DigEffect(*tile);
    DigSound(false);
    RollShake(StrikeNearest(hittedTileCenterPos, 1, drillDamageValue, crit), drillDamageValue);
}

void MiningToolDrill::OnStep() {
    RenderHeatValue();
    const float multiple = std::floor(drillHeat / heatPerMultiple);
    // The text is rebuilt just when the whole multiple changes. Heat 12 gives floor(12 / 5) = 2,
    // and stays there until heat reaches 15 or drops below 10.
    if (std::exchange(multiplierValue, multiple) != multiple) RenderMultiplierValue();
}

void MiningToolDrill::OnFrame() {
    const bool turning = MinerRobot::instance->digging && Time::Scale() > 0 && !GameManager::instance->RunIsOver();
    // The volume moves by at most 0.12 a frame, so the sound fades in over nine frames instead of
    // clicking on.
    whirr->volume = MoveTowards(whirr->volume, turning ? 1 : 0, 0.12f);
    whirr->pitch = 0.8f + 0.3f * whirr->volume + 0.4f * InverseLerp(0, drillHeatMaxValue, drillHeat);
}

void MiningToolDrill::RenderHeatValue() {
    const float share = InverseLerp(0, drillHeatMaxValue, drillHeat);
    heatValue->color = {share, 1 - share, 0};
    heatValue->node->SetLocalScale({0.02f, 0.1f * share, 0.1f});
}

void MiningToolDrill::RenderMultiplierValue() {
    const float fierceness = Clamp01(multiplierValue / 10);
    // The label counts the cold speed as the first multiple, so a stored 2 reads ×3; below one
    // full multiple it is blank.
    multiplierValueTextMesh->text = multiplierValue == 0 ? "" : fmt::format("×{}", multiplierValue + 1);
    multiplierValueTextMesh->color = Lerp(Color::yellow, Color::red, fierceness);
    TweenScale(multiplierValueTextMesh, fierceness + 0.5f, 0.25f);
}
