#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

// clang-format off
/// Things with a blueprint, <item>BluePrintGot, that can also be equipped, <item>Equipped.
#define EQUIPMENT(ROW) \
    ROW(weaponGun) ROW(weaponMissile) ROW(weaponLaser) ROW(weaponBoomerange) ROW(weaponTeslaTower) \
    ROW(weaponElectronicPoint) ROW(weaponLightningBall) ROW(weaponHorizontalWave) ROW(weaponGear) ROW(weaponWelding) \
    ROW(weaponTopGun) ROW(weaponSniper) ROW(weaponThanosFinger) ROW(weaponFlameThrower) ROW(weaponIceThrower) \
    ROW(weaponTopLightning) ROW(weaponGasolineBarrel) \
    ROW(labDiamondAutoSpawner) ROW(labMonsterResearch) ROW(labPlanetResearch) ROW(labBank) ROW(labRelicResearch) \
    ROW(labTruckRepair) ROW(labPlanetShop) ROW(labPlanetOldWeapon) ROW(labTruckRail) ROW(labDeviceResearch) \
    ROW(labPlanetPortal) ROW(labDetectionTower) ROW(labWeaponsDamageStatisctics)

/// The other finds, <find>Got.
#define FINDS(ROW) \
    ROW(planetMapPlanetBBluePrint) ROW(planetMapPlanetCBluePrint) ROW(planetMapPlanetDBluePrint) \
    ROW(planetMapPlanetEBluePrint) ROW(planetMapPlanetFBluePrint) \
    ROW(firstPlanetTrink) ROW(secondPlanetTrink) ROW(thirdPlanetTrink) ROW(fourthPlanetTrink) ROW(fifthPlanetTrink) \
    ROW(truckWolfBluePrint) ROW(truckBerserkerBluePrint) ROW(truckBeastBluePrint) ROW(truckThreeHandsBluePrint) \
    ROW(miningToolManscriptBluePrint) ROW(miningToolDrillBluePrint) ROW(miningToolImpactBluePrint) \
    ROW(miningToolParticleBluePrint) \
    ROW(miningToolPickaxeTypeB) ROW(miningToolPickaxeTypeC) ROW(miningToolDrillTypeB) ROW(miningToolDrillTypeC) \
    ROW(miningToolImpactTypeB) ROW(miningToolImpactTypeC) ROW(miningToolParticleTypeB) ROW(miningToolParticleTypeC) \
    ROW(stuffBiggerBagBluePrint) ROW(stuffTopographicSurveyBluePrint)
// clang-format on

#define DECLARE_EQUIPMENT(item) int item##BluePrintGot = 0, item##Equipped = 0;
#define DECLARE_FIND(find) int find##Got = 0;

/// The player's lasting finds, and which weapons and labs are equipped (not saved); each a flag of 0 or 1.
/// Names are keys such as "gun"; one that builds no flag reads as 0 and changes nothing. Kept across scenes.
class BluePrintAndUnlockManager : public Component, public IDataPersistence {
public:
    static inline Ref<BluePrintAndUnlockManager> instance;

    EQUIPMENT(DECLARE_EQUIPMENT)
    FINDS(DECLARE_FIND)

    std::vector<std::string> unlockBluePrintList;
    bool allBluePrintsFond = false;
    std::vector<std::string> toCheckWeaponList;  ///< Capitalised weapon keys: "Gun", ...
    std::vector<std::string> thisRoundEquippedWeaponList;

    void OnCreate() override;
    void OnStart() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
    void ForgetSlot() override;

    /// Saves the slot, as every change to a find does.
    void SaveData();
    /// Back to a new player's blueprints, with nothing equipped.
    void ResetData();
    /// In the tutorial, equips the gun and grants the weapons it offers.
    void CheckIfInOpenScene();

    /// Grants the find of that name, whatever its kind.
    void FondBluePrint(const std::string& name);
    void UnlockBluePrintByValueName(const std::string& flagName);

    /// Each opens a chest: grants and shows the first entry of one of the level's lists that is still missing, else
    /// "money".
    void FondNextBluePrint();
    void FondNextArtifactBluePrint();
    void FondNextBossBluePrint();
    /// The level's cave still hides a truck or mining tool that was never found.
    bool HasArtifactBluePrintLeft();
    /// What a blueprint chest would give from this list.
    std::string NextBluePrint(const std::vector<std::string>& list);
    /// What a cave's technology chest would give from this list.
    std::string NextArtifactBluePrint(const std::vector<std::string>& list);

    /// Each toggles.
    void EquipWeapon(const std::string& weaponName);
    void EquipLab(const std::string& labName);
    void UnEquipAllWeapons();
    /// Fills `thisRoundEquippedWeaponList`.
    void CheckThisRoundGotWeapons();

    int GetValueByString(const std::string& flagName);
    bool GetBluePrintGotValueByString(const std::string& weaponName);
    bool GetEquippedValueByString(const std::string& weaponName);
    bool GetLabEquippedValueByString(const std::string& labName);

private:
    /// The flag <prefix><Name><suffix>, or null.
    int* Flag(std::string_view prefix, const std::string& name, std::string_view suffix);
    bool IsMissing(std::initializer_list<std::string_view> kinds, const std::string& name);
    bool IsChildTypeDue(const std::string& name);
    void Toggle(int* flag);
    void Reveal(const std::string& name);
};
