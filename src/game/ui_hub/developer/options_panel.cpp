/*
 * Turns the boolean fields of DebugManager into a list of labelled toggles, and writes game texts
 * to the log. InitContainers scans the fields and clones a row for each; a click then passes the
 * field's name and new value back to DebugManager. DataExplorer is independent of that: each of
 * its operations loads one folder of assets and hands a line format to the shared Export helper.
 */
#include "game/ui_hub/developer/options_panel.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/data/blue_print_data_so.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/debug_manager.h"

COMPONENT(OptionsPanel, Component, FIELDS(optionContainerPrefab, containersList, containerDistance),
          OPERATIONS(InitContainers));
COMPONENT(DataExplorer, Component, OPERATIONS(ExplortData, ExportBluePrint, ExportDeviceDatas, ExportWeaponData));

namespace {

struct Caption {
    std::string_view switchName, caption;
};
// The key must match the DebugManager field name exactly. A field without an entry here still gets
// its row, labelled with the bare name.
constexpr Caption captions[] = {
    {"skipSpawnMonsterWaitingTime", "跳过等待时间"},
    {"newWaveTruckStoreFullLife", "新波次恢复满血"},
    {"noMonsters", "无怪物"},
    {"noWeapons", "无武器"},
    {"monsterTimeCanBack", "怪物时间能回城"},
    {"truckInvincible", "无敌"},
    {"unLimitedMoney", "无限钱"},
    {"monsterOneHitDead", "怪物一击死"},
    {"superDig", "超级挖掘"},
    {"superUpgrade", "超级升级"},
    {"showDebugFunctions", "显示数据调整功能"},
    {"unLimitedRefresh", "无限刷新"},
    {"relicTest", "补给测试（左键+1,右键-1）"},
    {"skipWaveMapCanvas", "跳过结算波次画面（建议开启）"},
    {"bossNoSmallMonster", "生成boss时不生成小怪"},
};

std::string_view CaptionOf(std::string_view switchName) {
    const auto found = std::ranges::find(captions, switchName, &Caption::switchName);
    return found == std::end(captions) ? std::string_view() : found->caption;
}

/// Logs one numbered line per asset of that folder.
template <class Asset, class Line>
void Export(std::string_view folder, Line line) {
    // The lines are gathered first, so a whole folder makes a single log entry.
    std::string text;
    for (int n = 1; auto asset : LoadAll<Asset>(folder)) text += line(n++, *asset);
    Log("{}", text);
}

}  // namespace

void OptionsPanel::InitContainers() {
    for (auto row : std::exchange(containersList, {})) row->node->DestroyNow();
    // The instance is looked up afresh before the scan, and OnToggleValueChange later writes to
    // the same one.
    DebugManager::instance = FindInScene<DebugManager>();
    optionContainerPrefab->SetActive(true);
    // Move works in scaled units here, so the distance is multiplied by the scale. The first row
    // stays at the prefab's place and the third lies two steps below it.
    const float step = containerDistance * GameManager::instance->scaleMultiplier;
    int i = 0;
    ScanFields<bool>(*DebugManager::instance, "", [&](std::string_view name, bool on) {
        const auto row =
            containersList.emplace_back(Clone(optionContainerPrefab, optionContainerPrefab->node->Parent()));
        row->node->Move({0, -step * float(i++), 0});
        row->node->name = name;
        const std::string_view caption = CaptionOf(name);
        row->GetInChildren<Text>()->text = caption.empty() ? std::string(name) : fmt::format("{}\n{}", name, caption);
        const auto toggle = row->GetInChildren<Toggle>();
        const auto state = toggle->GetInChildren<Text>();
        toggle->isOn = on;
        ShowToggleText(*state, *toggle);
        // The name is copied into a string because the handler runs long after the scan, when the
        // view may no longer be valid. The handler reads isOn at the click, so it relies on the
        // toggle having changed already.
        toggle->clicked = [switchName = std::string(name), toggle, state] {
            OnToggleValueChange(switchName, toggle->isOn);
            ShowToggleText(*state, *toggle);
        };
    });
    optionContainerPrefab->SetActive(false);
}

void OptionsPanel::ShowToggleText(Text& text, const Toggle& toggle) { text.text = toggle.isOn ? "开启" : "关闭"; }

void OptionsPanel::OnToggleValueChange(const std::string& name, bool value) {
    DebugManager::instance->ChangeValue(name, value);
}

void DataExplorer::ExplortData() {
    // Covers just this subfolder of RelicDatas, not the relics beside it.
    Export<RelicDataSO>("RelicDatas/2_rainbow", [](int n, const RelicDataSO& relic) {
        return fmt::format("{} {} : {}\n", n, relic.relicNameCH, relic.relicDescriptionCH);
    });
}

void DataExplorer::ExportBluePrint() {
    Export<BluePrintDataSO>("BluePrintDataSO", [](int n, BluePrintDataSO& blueprint) {
        // The name and description are read only after LoadData, which is why this callback takes
        // its asset as non-const, unlike the others.
        blueprint.LoadData();
        return fmt::format("{}{} :{}\n", n, blueprint.bluePrintNameCH, blueprint.bluePrintDescriptionCH);
    });
}

void DataExplorer::ExportDeviceDatas() {
    Export<DeviceDataSO>("DeviceDatas", [](int n, const DeviceDataSO& device) {
        return fmt::format("{}{} : {}\n", n, device.deviceNameCH, device.deviceDescriptionCH);
    });
}

void DataExplorer::ExportWeaponData() {
    Export<WeaponDetailDataSO>("WeaponDetailData", [](int n, const WeaponDetailDataSO& weapon) {
        return fmt::format("{} {} : {}\n", n, weapon.weaponNameCH, weapon.weaponDescriptionCH);
    });
}
