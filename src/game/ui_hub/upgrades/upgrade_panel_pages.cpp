// Which pages the upgrade panel offers.

#include "engine/scene/scene.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/devices/devices_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/weapons/weapon_kinds.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/world/level/level_map_data_so.h"

namespace {

// Each key is used twice, as the name that the unlock manager is asked for and as part of the
// asset path in AddPage, so its spelling has to fit both. The order here is the order of the lab
// pages.
constexpr const char* labKeys[] = {"diamondAutoSpawner", "monsterResearch", "planetResearch", "bank",
                                   "relicResearch",      "truckRepair",     "planetShop",     "planetOldWeapon",
                                   "truckRail",          "deviceResearch",  "planetPortal",   "detectionTower"};
constexpr const char* deviceKeys[] = {
    "verticalAutoAbsorb", "verticalAutoDig",       "explorationWave",   "miningBombSpawner", "circleAutoAbsorb",
    "mineralTeleport",    "miningElectronicTower", "lineToTruckMining", "instantReturn",     "aroundShockWave",
    "miningRocket",       "horizontalMiningLaser", "energySteelPipe"};

// Without level data the answer is false, so the panel falls back to the mining page.
bool OnLevelWithoutMining() {
    const auto level = GameManager::instance->currentLevelMapData();
    return GameManager::instance->thisGameScene == GameScene::Planet && level && level->noMining;
}

// Where there is no DevicesManager, no device counts as unlocked and the device pages are left
// out.
bool HasDevice(const std::string& name) {
    return DevicesManager::instance && DevicesManager::instance->GetUnlockedValueByString(name);
}

}  // namespace

// Rebuilds the list from nothing, so that calling it again adds no duplicates. Pages appear in the
// order in which they are added; the tutorial stops after the weapon pages.
void UpgradePanel::GetUpgradePanelDataSOs() {
    upgradePanelDataSOlist.clear();
    if (GameManager::instance->InTutorial()) {
        CheckWeaponUpgradePanelDataInOpenScene("openSceneGun");
        return CheckAllWeaponUpgradePanelDatas();
    }

    if (OnLevelWithoutMining()) {
        AddPage("", "oilWell");
    } else {
        AddPage("", "mining");
        if (!upgradeInSpace) CheckMiningTool();
    }
    AddPage("", "truck");
    if (upgradeInSpace) AddPage("", "others");
    CheckAllWeaponUpgradePanelDatas();
    for (const char* lab : labKeys) {
        if (BluePrintAndUnlockManager::instance->GetLabEquippedValueByString(lab)) AddPage("lab/", lab);
    }
    // In space the device pages are left out, like the page of the mining tool above.
    for (const char* device : deviceKeys) {
        if (!upgradeInSpace && HasDevice(device)) AddPage("devices/", device);
    }
}

void UpgradePanel::CheckMiningTool() {
    if (MinerRobot::instance)
        AddPage("miningTools/", Uncapitalized(EnumName(MinerRobot::instance->thisMiningToolUsing)));
}

void UpgradePanel::CheckAllWeaponUpgradePanelDatas() {
    for (std::string_view weapon : weaponKeys) {
        if (BluePrintAndUnlockManager::instance->GetEquippedValueByString(std::string(weapon)))
            AddPage("weapons/", weapon);
    }
}

void UpgradePanel::CheckWeaponUpgradePanelDataInOpenScene(const std::string& name) { AddPage("weapons/", name); }

// The asset path is put together from both parts: "lab/" and "bank" give
// UpgradeDataPanelSO/lab/bankUpgradeDataPanel. The folder is empty for a page at the top level,
// and otherwise has to bring its own slash.
void UpgradePanel::AddPage(std::string_view folder, std::string_view name) {
    upgradePanelDataSOlist.push_back(
        Load<UpgradePanelDataSO>(fmt::format("UpgradeDataPanelSO/{}{}UpgradeDataPanel", folder, name)));
}
