/*
 * Turns item keys such as "gun" into flag fields by building the field's name, so granting,
 * testing and equipping all rest on string lookups. The chest methods take a list from the current
 * level, pick the first entry still missing and pass it to Reveal, which grants it, saves the slot
 * and shows it. With nothing left, "money" travels the same path. Loading and saving cover the
 * fields ending in Got, while the Equipped flags stay out of the slot and are cleared by
 * ForgetSlot.
 */
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/named_fields.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/ui_round/effects/fond_new_stuff_effect_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

// Gives two names for each item, such as weaponGunBluePrintGot and weaponGunEquipped, with the
// trailing comma that the field list needs.
#define EQUIPMENT_FIELDS(item) item##BluePrintGot, item##Equipped,
#define FIND_FIELD(find) find##Got,

COMPONENT(BluePrintAndUnlockManager, Component, FIELDS(EQUIPMENT(EQUIPMENT_FIELDS)), FIELDS(FINDS(FIND_FIELD)),
          FIELDS(unlockBluePrintList, allBluePrintsFond, toCheckWeaponList, thisRoundEquippedWeaponList),
          OPERATIONS(ResetData, FondBluePrint, UnlockBluePrintByValueName, FondNextBluePrint, FondNextArtifactBluePrint,
                     FondNextBossBluePrint, EquipWeapon, EquipLab, UnEquipAllWeapons));

namespace {

/// What a chest gives when its list has nothing left.
constexpr const char* consolation = "money";

template <class Test>
std::string FirstOrMoney(const std::vector<std::string>& list, Test isDue) {
    // The first match wins, so the order of the level's list decides what is found first. An empty
    // list gives the consolation.
    const auto entry = std::ranges::find_if(list, isDue);
    return entry == list.end() ? consolation : *entry;
}

/// Empty outside a run.
std::vector<std::string> ListOfLevel(std::vector<std::string> LevelMapDataSO::*list) {
    const auto world = TilesGridChunkManager::instance;
    // Returns a copy, so the caller's list does not depend on the level staying loaded.
    return world ? *world->currentLevelMapDataSO.*list : std::vector<std::string>();
}

}  // namespace

void BluePrintAndUnlockManager::OnCreate() {
    // A new slot already holds the starting set, and a slot copied from elsewhere must keep its own.
    if (KeepFirst(instance, this)) Service<Settings>().SetInt("firstTimePlay", 1);
}

void BluePrintAndUnlockManager::OnStart() {
    // Read once at the start; the chest methods ask the level again, since this object outlives
    // the scene.
    unlockBluePrintList = ListOfLevel(&LevelMapDataSO::unlockBluePrintList);
    CheckIfInOpenScene();
}

// The ending "Got" takes in both families, weaponGunBluePrintGot as well as
// miningToolDrillTypeBGot.
void BluePrintAndUnlockManager::LoadData(const GameData& data) { LoadFields(*this, "Got", data.unlockedBluePrintList); }

void BluePrintAndUnlockManager::SaveData(GameData& data) { SaveFields(*this, "Got", data.unlockedBluePrintList); }

void BluePrintAndUnlockManager::ForgetSlot() {
    ZeroFields(*this, "Equipped");
    // Its name does not end in "Equipped", so it needs its own reset.
    allBluePrintsFond = false;
}

void BluePrintAndUnlockManager::SaveData() { DataPersistenceManager::SaveSlot(); }

void BluePrintAndUnlockManager::ResetData() {
    // ForgetSlot clears what the slot does not hold, then a default GameData supplies the starting
    // blueprints, and only then is the slot written.
    ForgetSlot();
    LoadData({});
    SaveData();
}

void BluePrintAndUnlockManager::CheckIfInOpenScene() {
    if (SceneName() != "Open") return;
    weaponGunEquipped = 1;
    weaponGunBluePrintGot = weaponMissileBluePrintGot = weaponLaserBluePrintGot = weaponWeldingBluePrintGot = 1;
    weaponTopGunBluePrintGot = weaponFlameThrowerBluePrintGot = weaponIceThrowerBluePrintGot = 1;
}

int* BluePrintAndUnlockManager::Flag(std::string_view prefix, const std::string& name, std::string_view suffix) {
    // "weapon", "gun" and "Equipped" give weaponGunEquipped. Names that match no field give null,
    // so callers must test the result.
    return FieldOf<int>(*this, fmt::format("{}{}{}", prefix, Capitalized(name), suffix));
}

void BluePrintAndUnlockManager::FondBluePrint(const std::string& name) {
    const auto grant = [](int* flag) {
        if (flag) *flag = 1;
    };
    // The kind is not known, so each prefix is tried and those that build no field are skipped:
    // "drill" sets only miningToolDrillBluePrintGot.
    for (const char* kind : {"weapon", "lab", "stuff", "planetMap", "truck", "miningTool"})
        grant(Flag(kind, name, "BluePrintGot"));
    // Tool types have no "BluePrint" in their flag: "pickaxeTypeB" sets miningToolPickaxeTypeBGot.
    grant(Flag("miningTool", name, "Got"));
    // Covers names that already begin a field, as "firstPlanetTrink" does. This call also saves
    // the slot, whether or not a flag was found.
    UnlockBluePrintByValueName(name + "Got");
}

void BluePrintAndUnlockManager::UnlockBluePrintByValueName(const std::string& flagName) {
    if (int* flag = FieldOf<int>(*this, flagName)) *flag = 1;
    SaveData();
}

bool BluePrintAndUnlockManager::IsMissing(std::initializer_list<std::string_view> kinds, const std::string& name) {
    return std::ranges::any_of(kinds, [&](std::string_view kind) {
        const int* flag = Flag(kind, name, "BluePrintGot");
        // A name without a flag counts as not missing, so a list entry that matches nothing is
        // passed over.
        return flag && *flag == 0;
    });
}

bool BluePrintAndUnlockManager::IsChildTypeDue(const std::string& name) {
    const int* flag = Flag("miningTool", name, "Got");
    if (!flag || *flag != 0) return false;
    // Cuts the name down to its tool: "drillTypeB" becomes "drill", whose blueprint must be found
    // before the type is due.
    const std::string tool = Uncapitalized(name.substr(0, name.find("Type")));
    // The pickaxe has no blueprint flag of its own, so its types wait for the manscript blueprint
    // instead.
    return !IsMissing({"miningTool"}, tool == "pickaxe" ? "manscript" : tool);
}

std::string BluePrintAndUnlockManager::NextBluePrint(const std::vector<std::string>& list) {
    return FirstOrMoney(list, [this](const std::string& name) {
        // An entry with the digit 0 anywhere in it is never given.
        const bool placeholder = Contains(name, "0");
        return !placeholder &&
               (IsMissing({"weapon", "lab", "planetMap", "stuff", "truck"}, name) || IsChildTypeDue(name));
    });
}

void BluePrintAndUnlockManager::FondNextBluePrint() {
    const std::vector<std::string> list = ListOfLevel(&LevelMapDataSO::unlockBluePrintList);
    const std::string name = NextBluePrint(list);
    if (name == consolation) allBluePrintsFond = true;
    Reveal(name);
    if (name == "topographicSurvey") {
        Log("topo");
        // Reveal has already set the flag, so the button is updated with the survey in hand.
        if (MainCanvas::instance) MainCanvas::instance->UpdateShowMapButton();
    }
}

std::string BluePrintAndUnlockManager::NextArtifactBluePrint(const std::vector<std::string>& list) {
    return FirstOrMoney(list, [this](const std::string& name) { return IsMissing({"truck", "miningTool"}, name); });
}

void BluePrintAndUnlockManager::FondNextArtifactBluePrint() {
    Reveal(NextArtifactBluePrint(ListOfLevel(&LevelMapDataSO::artifactBluePrintList)));
}

bool BluePrintAndUnlockManager::HasArtifactBluePrintLeft() {
    // Makes the same choice as the chest without granting anything, so asking changes no flag.
    return NextArtifactBluePrint(ListOfLevel(&LevelMapDataSO::artifactBluePrintList)) != consolation;
}

void BluePrintAndUnlockManager::FondNextBossBluePrint() {
    const std::vector<std::string> list = ListOfLevel(&LevelMapDataSO::bossDropBluePrintList);
    const std::string name =
        FirstOrMoney(list, [this](const std::string& entry) { return IsMissing({"stuff"}, entry); });
    if (name == consolation) allBluePrintsFond = true;
    Reveal(name);
}

void BluePrintAndUnlockManager::Reveal(const std::string& name) {
    // For "money" no flag exists, so this only saves the slot before the panel shows the
    // consolation.
    FondBluePrint(name);
    if (const auto panel = FondNewStuffEffectPanel::instance) panel->FondNewBluePrint(name);
}

void BluePrintAndUnlockManager::EquipWeapon(const std::string& weaponName) {
    Toggle(Flag("weapon", weaponName, "Equipped"));
}

void BluePrintAndUnlockManager::EquipLab(const std::string& labName) { Toggle(Flag("lab", labName, "Equipped")); }

void BluePrintAndUnlockManager::Toggle(int* flag) {
    // 1 becomes 0, and any other value becomes 1.
    if (flag) *flag = *flag != 1;
    SaveData();
}

void BluePrintAndUnlockManager::UnEquipAllWeapons() {
    ScanFields<int>(*this, "Equipped", [](std::string_view name, int& flag) {
        // Labs share the ending, so the prefix test is what leaves them equipped.
        if (name.starts_with("weapon")) flag = 0;
    });
}

void BluePrintAndUnlockManager::CheckThisRoundGotWeapons() {
    // Filters a copy, so the list to check stays whole for the next round.
    thisRoundEquippedWeaponList = toCheckWeaponList;
    std::erase_if(thisRoundEquippedWeaponList,
                  [this](const std::string& name) { return GetValueByString("weapon" + name + "Equipped") != 1; });
}

int BluePrintAndUnlockManager::GetValueByString(const std::string& flagName) {
    return FieldOrZero<int>(*this, flagName);
}

bool BluePrintAndUnlockManager::GetBluePrintGotValueByString(const std::string& weaponName) {
    // Capitalises first, so "gun" and "Gun" read the same flag.
    return GetValueByString("weapon" + Capitalized(weaponName) + "BluePrintGot") == 1;
}

bool BluePrintAndUnlockManager::GetEquippedValueByString(const std::string& weaponName) {
    return GetValueByString("weapon" + Capitalized(weaponName) + "Equipped") == 1;
}

bool BluePrintAndUnlockManager::GetLabEquippedValueByString(const std::string& labName) {
    return GetValueByString("lab" + Capitalized(labName) + "Equipped") == 1;
}
