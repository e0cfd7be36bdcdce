/*
 * Lists the members that make up a saved record and builds the set of blueprints a new player
 * owns.
 */
#include "game/core/save/game_data.h"

#include "engine/base/register.h"

STRUCT(IntDictionary, FIELDS(keys, values));
STRUCT(BoolDictionary, FIELDS(keys, values));
STRUCT(GameData,
       FIELDS(playerRoundTime, diamondCount, monstersKilledCount, goldCountGotTotal, goldCount, upgradeTimeTotal,
              playerExperienceTotal, firstPlanetProgress, secondPlanetProgress, thirdPlanetProgress,
              fourthPlanetProgress, fifthPlanetProgress, openScenePlayed, unlockedBluePrintList, weaponDataFixLevelList,
              weaponDataPermanentLevelList, weaponGroupBDataPermanentLevelList, weaponGroupCDataPermanentLevelList,
              labDataPermanentLevelList, baseDataLevelList, moneyDataList, diamondSpentList, tipsShowTimeList,
              unlockedRelicList, playerPrefsList));

// Runs as the default initialiser of `unlockedBluePrintList`, so a newly constructed GameData
// already holds these entries, before a file's contents replace it.
BoolDictionary GameData::StartingBluePrints() {
    BoolDictionary owned;
    for (const std::string item :
         {"weaponGun", "weaponMissile", "weaponLaser", "weaponBoomerange", "weaponGear", "weaponWelding",
          "weaponTopGun", "weaponFlameThrower", "weaponIceThrower", "truckWolf", "miningToolManscript"}) {
        // The suffix completes the key: "weaponGun" is stored as "weaponGunBluePrintGot". A
        // changed suffix would no longer match existing saves.
        owned.Set(item + "BluePrintGot", true);
    }
    return owned;
}
