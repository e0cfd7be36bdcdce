/*
 * Checks which blueprint a chest gives next and which unlock flags outlive a relaunch.
 * NextBluePrint only names an entry; FondBluePrint has to book it before the next call moves on.
 */
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "support/data_test.h"

using BluePrintsTest = DataTest;

TEST_F(BluePrintsTest, AChestGivesTheFirstEntryThatIsMissingAndDue) {
    BluePrintAndUnlockManager& finds = *BluePrintAndUnlockManager::instance;
    const Names list = {"gun", "0", "drill", "impactTypeC", "pickaxeTypeB", "planetB", "bank", "beast", "biggerBag"};
    for (const char* expected : {"pickaxeTypeB", "planetB", "bank", "beast", "biggerBag", "money"}) {
        EXPECT_EQ(finds.NextBluePrint(list), expected);
        finds.FondBluePrint(expected);
    }
    // impactTypeC stood early in the list but was passed over until impact itself was found.
    finds.FondBluePrint("impact");
    EXPECT_EQ(finds.NextBluePrint(list), "impactTypeC");
}

TEST_F(BluePrintsTest, FindsAreSavedAndEquipFlagsAreNot) {
    auto finds = BluePrintAndUnlockManager::instance;
    finds->FondBluePrint("thirdPlanetTrink");
    finds->EquipLab("weaponsDamageStatisctics");
    for (const char* weapon : {"sniper", "gun", "topGun", "gun"}) finds->EquipWeapon(weapon);
    finds->CheckThisRoundGotWeapons();
    // The second gun call takes the gun off again, and the list does not follow the order of
    // equipping.
    EXPECT_EQ(finds->thisRoundEquippedWeaponList, (Names{"TopGun", "Sniper"}));
    finds->UnEquipAllWeapons();
    EXPECT_FALSE(finds->GetEquippedValueByString("sniper"));
    EXPECT_TRUE(finds->GetLabEquippedValueByString("weaponsDamageStatisctics"));

    Launch();
    // Launch replaces the manager, so the instance is fetched again.
    finds = BluePrintAndUnlockManager::instance;
    EXPECT_EQ(finds->thirdPlanetTrinkGot, 1);
    EXPECT_EQ(finds->labWeaponsDamageStatiscticsEquipped, 0);
}
