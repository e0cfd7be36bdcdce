/*
 * Shows the chosen tool's sprite, sets the speed of the dig clip and passes its blows on to the
 * tools. OnStart relies on the tool index that MinerRobot reads in its own OnCreate. While
 * digging, the robot refreshes the speed, and the clip's events arm and release the blows.
 */
#include "game/mining/robot/miner_animation.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/mining/tools/mining_tool_drill.h"
#include "game/mining/tools/mining_tool_impact.h"
#include "game/mining/tools/mining_tool_manuscript.h"

COMPONENT(MinerAnimation, Component,
          FIELDS(animator, pickaxeSpriteRenderers, drillSpriteRenderers, impactSpriteRenderers, digOver),
          OPERATIONS(DigOver, DigLeftPoint, DigDownPoint, DigUpPoint));

using Tool = MinerRobot::MiningToolUsingEnum;

void MinerAnimation::OnCreate() {
    instance = this;
    animator = Get<Animator>();
}

void MinerAnimation::OnStart() {
    const MinerRobot& robot = *MinerRobot::instance;
    animator->Set("toolIndex", robot.miningToolIndex);
    for (int tool = 0; const auto* sprites : {&pickaxeSpriteRenderers, &drillSpriteRenderers, &impactSpriteRenderers}) {
        for (int type = 0; Ref<SpriteRenderer> sprite : *sprites) {
            // `type` counts only within the chosen tool's list, as the `&&` stops before it
            // elsewhere. With tool 1 and child type 2 just the third drill sprite shows; with tool
            // 3 no list matches and all stay hidden.
            sprite->SetActive(tool == robot.miningToolIndex && type++ == robot.miningToolChildTypeIndex);
        }
        ++tool;
    }
}

void MinerAnimation::SetAnimationSpeed() {
    const Tool tool = MinerRobot::instance->thisMiningToolUsing;
    if (tool == Tool::Manuscript) SetAnimationSpeed(MiningToolDataManager::instance->manuscriptSpeedValue);
    if (tool == Tool::Impact) SetAnimationSpeed(MiningToolDataManager::instance->impactSpeedValue);
}

void MinerAnimation::SetAnimationSpeed(float speed) { animator->Set("digSpeed", speed); }

void MinerAnimation::DigPoint() {
    // Reads and clears the flag in one go, so a further point event strikes nothing until DigOver
    // arms the next blow.
    if (!std::exchange(digOver, false)) return;
    if (MiningToolManuscript::instance) MiningToolManuscript::instance->DigPoint();
    if (MiningToolDrill::instance) MiningToolDrill::instance->DigPoint();
    if (MiningToolImpact::instance) MiningToolImpact::instance->DigPoint();
}
