/*
 * Turns the mining tools' levels into values and prices, and passes them on to the robot. The
 * scene decides the start: two scenes reset the levels and the tutorial sets its own, each
 * followed by LoadData.
 */
#include "game/mining/mining_tool_data_manager.h"

#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"

COMPONENT(MiningToolDataManager, DataManagerBase, ORDER(MiningToolDataManager::order),
          FIELDS(MINING_TOOL_STEMS(STEM_FIELDS) canDigStone), OPERATIONS(LoadData, ResetData));

void MiningToolDataManager::OnCreate() { instance = this; }

void MiningToolDataManager::OnStart() {
    // The earlier underground is dug with the tools as a new run has them.
    if (SceneName() == "Planet" || SceneName() == "StripWorld") ResetData();
    if (SceneName() == "Open") {
        // This only sets levels, so LoadData has to follow it.
        LoadOpenSceneData();
        LoadData();
    }
}

void MiningToolDataManager::LoadData() {
    constexpr int stoneLevel = 6;
    MINING_TOOL_STEMS(COMPUTE_STEM)
    impactAreaWidthNextValue = lf(impactAreaWidthLevel) + 3;
    // The robot is refreshed after the table, or it would take over the old values.
    if (MinerRobot::instance) MinerRobot::instance->UpdateMiningToolData();
    // One damage level of 6 is enough, so the tutorial's manuscriptDamageLevel of 8 allows stone.
    canDigStone =
        std::max({manuscriptDamageLevel, drillDamageLevel, impactDamageLevel, particleDamageLevel}) >= stoneLevel;
}

void MiningToolDataManager::ResetData() {
    ResetAllLevels();
    LoadData();
}

void MiningToolDataManager::LoadOpenSceneData() {
    manuscriptTargetTilesCountLevel = 3;
    manuscriptSpeedLevel = 5;
    manuscriptDamageLevel = 8;
}

std::vector<std::string> MiningToolDataManager::GetAllValuesContainsString(const std::string& text) {
    return RunLevelNames(text);
}
