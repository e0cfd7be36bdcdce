/*
 * Holds the mining and truck upgrades and fronts for the other level tables, so callers can use a
 * stat's name without knowing its owner. Look-ups try this table first and then walk Chain, while
 * UpdateLevel is offered to the whole chain. The file also gathers the run levels open to random
 * or free upgrades. That list is rebuilt before each use, and its names then go either to
 * UpdateLevel, which raises a level at once, or to FreeUpgradeManager.
 */
#include "game/core/levels/data_manager.h"

#include "engine/scene/scene.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/levels/building_data_manager.h"
#include "game/mining/devices_data_manager.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/money/free_upgrade_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/data/weapon_group_data_managers.h"

COMPONENT(DataManager, SavedDataManager, ORDER(DataManager::order),
          FIELDS(MAIN_STEMS(SAVED_STEM_FIELDS) truckRepairPrice, currentAvailableUpgradeValueStringList),
          OPERATIONS(UpgradeRandomValue, AddRandomFreeUpgrade, UpgradeAllLevelValue, AllLevelsUpgradeOnce,
                     LoadOpenSceneData));

namespace {

using Managers = std::vector<Ref<DataManagerBase>>;

// Managers absent from the scene are dropped here, so callers can loop without checking for null.
Managers Present(Managers managers) {
    EraseDead(managers);
    return managers;
}

Managers WeaponGroups() {
    return Present(
        {WeaponGroupADataManager::instance, WeaponGroupBDataManager::instance, WeaponGroupCDataManager::instance});
}

/// Those that are asked, in this order, for a name that DataManager does not answer itself.
Managers Chain() {
    return Present({WeaponGroupADataManager::instance, WeaponGroupBDataManager::instance,
                    WeaponGroupCDataManager::instance, DevicesDataManager::instance, LabDataManager::instance,
                    MiningToolDataManager::instance, BuildingDataManager::instance});
}

// Zero stands for "not found", so a stat whose level really is 0 is also asked of the rest of the
// chain. It still comes back as 0 provided no other table uses the same name, so stems must be
// unique across tables. The call is virtual and runs a manager's own override.
template <class Number>
Number FirstAnswer(Number answer, Number (DataManagerBase::*ask)(const std::string&), const std::string& name) {
    for (auto manager : Chain()) {
        if (answer == 0) answer = (*manager.*ask)(name);
    }
    return answer;
}

std::vector<std::string> EquippedWeapons() {
    const auto bluePrints = BluePrintAndUnlockManager::instance;
    // Has to come before the list is read, so that the copy returned takes this check into
    // account.
    bluePrints->CheckThisRoundGotWeapons();
    return bluePrints->thisRoundEquippedWeaponList;
}

std::array<Ref<UpgradePanelDataSO>, 2> RunPages() {
    return {Load<UpgradePanelDataSO>("UpgradeDataPanelSO/miningUpgradeDataPanel"),
            Load<UpgradePanelDataSO>("UpgradeDataPanelSO/truckUpgradeDataPanel")};
}

/// The first word of the stems of the robot's tool.
std::string ToolWord() {
    // The tool's enum value is the index, so the words must stay in the order of the enumerators,
    // and a new tool needs a word here.
    constexpr const char* words[] = {"manuscript", "drill", "impact", "particle"};
    return MinerRobot::instance ? words[static_cast<int>(MinerRobot::instance->thisMiningToolUsing)] : "";
}

}  // namespace

void DataManager::OnCreate() {
    // A later copy destroys itself before it joins the save system, leaving the first one and its
    // levels in charge.
    if (instance) return node->Destroy();
    instance = this;
    SavedDataManager::OnCreate();
}

void DataManager::SetData() {
    // Each row fills value, next value and price from the run level. For miningDamage at level 3
    // that is 0.5, 0.6 and 2 * 3 + 6 = 12.
    MAIN_STEMS(COMPUTE_STEM)
    miningSpeedNextValue = (lf(miningSpeedLevel) + 3) * 0.5f;
}

void DataManager::LoadData(const GameData& data) {
    SavedDataManager::LoadData(data);
    // The base call fills only the permanent levels, so they are copied to the run levels before
    // SetData computes from those.
    PermanentLevelsToTemporaryLevels();
    SetData();
}

float DataManager::GetValueByString(const std::string& valueName) {
    return FirstAnswer(DataManagerBase::GetValueByString(valueName), &DataManagerBase::GetValueByString, valueName);
}

int DataManager::GetLevelByString(const std::string& valueName) {
    return FirstAnswer(DataManagerBase::GetLevelByString(valueName), &DataManagerBase::GetLevelByString, valueName);
}

int DataManager::GetPriceByString(const std::string& valueName) {
    return FirstAnswer(DataManagerBase::GetPriceByString(valueName), &DataManagerBase::GetPriceByString, valueName);
}

void DataManager::UpdateLevel(const std::string& valueName) {
    // The base version is named outright, as a virtual call would land back here. Unlike the
    // look-ups, nothing stops at the first match: tables without the name ignore it. For
    // "oilWellCountLevel" at level 0, BuildingDataManager raises it to 1 and its count goes from 1
    // to 2.
    DataManagerBase::UpdateLevel(valueName);
    for (auto manager : Chain()) manager->UpdateLevel(valueName);
}

void DataManager::GetAllAvailableUpgradeValueStrings() {
    auto& candidates = currentAvailableUpgradeValueStringList;
    const auto append = [&](const std::vector<std::string>& names) {
        candidates.insert(candidates.end(), names.begin(), names.end());
    };
    // Nothing below removes duplicates, so a name appended twice is twice as likely to be drawn.
    candidates.clear();
    for (const std::string& weapon : EquippedWeapons()) {
        for (auto group : WeaponGroups()) append(group->AllValueNamesContainString(weapon));
    }
    for (auto page : RunPages()) CheckCanAddUpgradeValueName(*page);
    if (const auto tools = MiningToolDataManager::instance) append(tools->GetAllValuesContainsString(ToolWord()));
}

void DataManager::CheckCanAddUpgradeValueName(const UpgradePanelDataSO& page) {
    for (const UpgradeSingleData& row : page.upgrades) {
        const std::string name = page.StemOf(row) + "Level";
        // The field is looked up in this table alone, so a row whose stem lives in another manager
        // is passed over. The stem miningDamage gives "miningDamageLevel", the run level and not
        // the permanent one.
        if (row.SoldInRun() && !row.hide && FieldOf<int>(*this, name))
            currentAvailableUpgradeValueStringList.push_back(name);
    }
}

std::string DataManager::DrawCandidate() {
    // Rebuilt for each draw, so weapons or a tool changed since the last one are taken into
    // account.
    GetAllAvailableUpgradeValueStrings();
    if (currentAvailableUpgradeValueStringList.empty()) return "";
    std::string name = Random::Pick(currentAvailableUpgradeValueStringList);
    Log("{}", name);
    return name;
}

void DataManager::UpgradeRandomValue() {
    const std::string name = DrawCandidate();
    if (name.empty()) return;
    UpdateLevel(name);
    Log("random upgrade");
}

void DataManager::AddRandomFreeUpgrade() {
    const std::string name = DrawCandidate();
    if (name.empty()) return;
    // No level rises here; the name is only handed over. The upgrade is added even without a
    // robot, which merely supplies the place for the effect.
    FreeUpgradeManager::instance->AddFreeUpgrade(name);
    if (MinerRobot::instance) Spawn("Effects/randomUpgradeEffect", MinerRobot::instance->Position());
}

void DataManager::UpgradeAllLevelValue() {
    GetAllAvailableUpgradeValueStrings();
    // Loops over the member list itself, so AddFreeUpgrade must not lead to a rebuild of it, or
    // the loop's iterators would be invalid.
    for (const std::string& name : currentAvailableUpgradeValueStringList)
        FreeUpgradeManager::instance->AddFreeUpgrade(name);
}

// Covers less than the candidate list in one way and more in another: the tool's stats are left
// out, but hidden rows are raised too.
void DataManager::AllLevelsUpgradeOnce() {
    for (const std::string& weapon : EquippedWeapons()) {
        for (auto group : WeaponGroups()) group->UpgradeAllLevelsWithString(weapon);
    }
    for (auto page : RunPages()) UpgradePanelDataSOTemporaryLevelUpgrade(*page);
}

void DataManager::UpgradePanelDataSOTemporaryLevelUpgrade(const UpgradePanelDataSO& page) {
    for (const UpgradeSingleData& row : page.upgrades) {
        // Null when this table lacks the stem, so such a row is skipped.
        int* level = FieldOf<int>(*this, page.StemOf(row) + "Level");
        if (row.SoldInRun() && level) ++*level;
    }
}

void DataManager::LoadOpenSceneData() {
    // Writes run levels only, so the next copy from the permanent levels, as in OnStart, undoes
    // them. Speed level 5 reads as 6 on the curve and gives (6 + 2) * 0.5 = 4.
    miningMoveSpeedLevel = 3;
    miningBagSizeLevel = 3;
    miningTargetTilesCountLevel = 2;
    miningSpeedLevel = 5;
    miningDamageLevel = 8;
    SetData();
}
