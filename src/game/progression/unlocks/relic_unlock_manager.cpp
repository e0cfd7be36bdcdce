/*
 * Tracks unlocked relics and mining devices as bool fields whose names end in "Unlock", found by
 * scanning or building those names. Both unlocking methods set a flag, show the item, note it in
 * the round's lists and save the slot. What has been shown also gathers as loot until
 * ClearRoundLoot. The flags are the source from which SetAllRelicState sets `locked` on the relic
 * assets, so it runs after each load.
 */
#include "game/progression/unlocks/relic_unlock_manager.h"

#include "engine/scene/scene.h"
#include "game/core/data/blue_print_data_so.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_resources_manager.h"
#include "game/ui_round/summary/unlock_new_stuff_panel.h"

#define UNLOCK_FIELD(stem) stem##Unlock,

COMPONENT(RelicUnlockManager, Component,
          FIELDS(thisRoundRelicList, thisRoundMiningDeviceList, relicRemindList, targetRelicList,
                 roundLootRelicDataSOList, roundLootDeviceDataSOList, roundLootBluePrintDataSOList),
          FIELDS(UNLOCK_LADDER(UNLOCK_FIELD)),
          OPERATIONS(UnlockNextRelic, UnlockRelic, SetAllRelicState, ClearRoundLoot, ResetAllData));

namespace {

constexpr std::string_view relicEnding = "Unlock";
// Ends in "Unlock" too, so a scan for the relic ending also meets the devices; this longer ending
// tells them apart.
constexpr std::string_view deviceEnding = "MiningDeviceUnlock";

struct Misspelling {
    std::string_view key, stem;
};
// These flags are spelt differently from their relic's key. FlagStem goes from key to stem,
// KeyOfFlag back again.
constexpr Misspelling misspellings[] = {{"rangeEnhancement", "rangEnhancement"},
                                        {"engineerCertificate", "enegineerCertificate"}};

std::string KeyOfFlag(std::string_view flag) {
    // The longer ending is tested first, or a device's key would keep "MiningDevice" at its end.
    // The flag must end in one of the two.
    flag.remove_suffix((flag.ends_with(deviceEnding) ? deviceEnding : relicEnding).size());
    const auto misspelt = std::ranges::find(misspellings, flag, &Misspelling::stem);
    return std::string(misspelt == std::end(misspellings) ? flag : misspelt->key);
}

}  // namespace

std::string_view RelicUnlockManager::FlagStem(std::string_view relicName) {
    const auto misspelt = std::ranges::find(misspellings, relicName, &Misspelling::key);
    return misspelt == std::end(misspellings) ? relicName : misspelt->stem;
}

bool* RelicUnlockManager::RelicFlag(std::string_view relicName) {
    // "rangeEnhancement" is looked up as rangEnhancementUnlock; a relic without a flag gives null.
    return FieldOf<bool>(*this, fmt::format("{}{}", FlagStem(relicName), relicEnding));
}

void RelicUnlockManager::OnCreate() { KeepFirst(instance, this); }

void RelicUnlockManager::LoadData(const GameData& data) {
    LoadFields(*this, relicEnding, data.unlockedRelicList);
    SetAllRelicState();
}

void RelicUnlockManager::SaveData(GameData& data) { SaveFields(*this, relicEnding, data.unlockedRelicList); }

void RelicUnlockManager::UnlockNextRelic(int playerFileLevel) {
    // Levels 1, 4 and 7 unlock a device, the levels between them a relic.
    const bool device = playerFileLevel % 3 == 1;
    targetRelicList.clear();
    ScanFields<bool>(*this, relicEnding, [&](std::string_view flag, bool) {
        if (flag.ends_with(deviceEnding) == device) targetRelicList.emplace_back(flag);
    });
    for (const std::string& flag : targetRelicList) {
        // Sets the flag and returns its old value: entries already unlocked are skipped unchanged,
        // and the first locked one goes on. The lookup finds a field because the names come from
        // the scan.
        if (std::exchange(*FieldOf<bool>(*this, flag), true)) continue;
        device ? ShowUnlockMiningTool(flag) : ShowUnlockRelic(flag);
        (device ? thisRoundMiningDeviceList : thisRoundRelicList).push_back(flag);
        // This list holds keys, not flag names, since RelicRemindRemove is given a key.
        relicRemindList.push_back(KeyOfFlag(flag));
        DataPersistenceManager::SaveSlot();
        return;
    }
    // Reached when each flag of the chosen kind was already set; nothing changed, so nothing is
    // saved.
    ShowUnlockRelic("allUnlocked");
}

void RelicUnlockManager::UnlockRelic(const std::string& relicName) {
    bool* flag = RelicFlag(relicName);
    // An unknown or already unlocked relic is neither shown, listed nor saved.
    if (!flag || std::exchange(*flag, true)) return;
    ShowUnlockRelic(relicName);
    thisRoundRelicList.push_back(relicName);
    relicRemindList.push_back(relicName);
    DataPersistenceManager::SaveSlot();
}

void RelicUnlockManager::ShowUnlockRelic(const std::string& relicName) {
    const auto relics = RelicResourcesManager::GetRelicDataSOListByNames({relicName});
    if (relics.empty()) return;
    // The panel is optional, but the relic counts as loot either way.
    if (UnlockNewStuffPanel::instance) UnlockNewStuffPanel::instance->SpawnContainer(relics.back());
    roundLootRelicDataSOList.push_back(relics.back());
}

void RelicUnlockManager::ShowUnlockMiningTool(const std::string& toolName) {
    Ref<DeviceDataSO> device;
    for (auto candidate : LoadAll<DeviceDataSO>("DeviceDatas")) {
        // The device's name need only occur within the flag's name; if several do, the last one
        // loaded is kept.
        if (Contains(toolName, candidate->deviceName)) device = candidate;
    }
    if (!device) return;
    if (UnlockNewStuffPanel::instance) UnlockNewStuffPanel::instance->SpawnContainer(device);
    roundLootDeviceDataSOList.push_back(device);
}

void RelicUnlockManager::ShowThisRoudnUnlockRelicInSpace() {
    // The exchange empties the member before the loop, so a second call shows nothing again.
    for (const std::string& name : std::exchange(thisRoundRelicList, {})) ShowUnlockRelic(name);
    SetAllRelicState();
}

bool RelicUnlockManager::deviceLocked(const std::string& deviceName) {
    const bool* flag = FieldOf<bool>(*this, fmt::format("{}{}", deviceName, deviceEnding));
    // A device without a flag counts as not locked.
    return flag && !*flag;
}

std::string RelicUnlockManager::GetRelicUnlockProgress() {
    int unlocked = 0, all = 0;
    ScanFields<bool>(*this, relicEnding, [&](std::string_view, bool flag) {
        // A bool adds 0 or 1. Devices are counted along with relics, so two of five flags set read
        // "2/5".
        unlocked += flag;
        ++all;
    });
    Log("{}/{}", unlocked, all);
    return fmt::format("{}/{}", unlocked, all);
}

void RelicUnlockManager::SetAllRelicState() {
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
        // A relic without a flag keeps the `locked` value it has.
        if (const bool* flag = RelicFlag(relic->relicName)) relic->locked = !*flag;
    }
}

void RelicUnlockManager::RelicRemindRemove(const std::string& key) {
    const auto entry = std::ranges::find(relicRemindList, key);
    // Removes one entry, the first match; a key that is not listed changes nothing.
    if (entry != relicRemindList.end()) relicRemindList.erase(entry);
}

bool RelicUnlockManager::HasAtLeastOneLoot() const {
    // The diamonds are looked at last, so MoneyManager is needed only when all three lists are
    // empty.
    return !roundLootRelicDataSOList.empty() || !roundLootDeviceDataSOList.empty() ||
           !roundLootBluePrintDataSOList.empty() || MoneyManager::instance->diamondTemporaryCount > 0;
}

void RelicUnlockManager::ClearRoundLoot() {
    roundLootRelicDataSOList.clear();
    roundLootDeviceDataSOList.clear();
    roundLootBluePrintDataSOList.clear();
}

// Drops the round's lists, reminders and loot but leaves the flags, so what was unlocked stays
// unlocked.
void RelicUnlockManager::ClearRoundUnlockList() {
    thisRoundRelicList.clear();
    thisRoundMiningDeviceList.clear();
    relicRemindList.clear();
    ClearRoundLoot();
}

void RelicUnlockManager::ResetAllData() {
    // Loading a default GameData also brings the relic assets back in line, before the slot is
    // written.
    LoadData({});
    DataPersistenceManager::SaveSlot();
}
