#pragma once

#include "game/core/save/serializable_dictionary.h"

/// The record in a save slot; as constructed, that of a new player. The names of these members, and of the listeners'
/// fields that key the dictionaries, are the file format.
struct GameData {
    int playerRoundTime = 0;
    int diamondCount = 0;  ///< Always 0: the bank is in `moneyDataList`.
    int monstersKilledCount = 0;
    int goldCountGotTotal = 0;
    int goldCount = 0;  ///< Always 0.
    int upgradeTimeTotal = 0;
    float playerExperienceTotal = 0;
    int firstPlanetProgress = 0;
    int secondPlanetProgress = 0;
    int thirdPlanetProgress = 0;
    int fourthPlanetProgress = 0;
    int fifthPlanetProgress = 0;
    bool openScenePlayed = false;
    BoolDictionary unlockedBluePrintList = StartingBluePrints();
    IntDictionary weaponDataFixLevelList;
    IntDictionary weaponDataPermanentLevelList;
    IntDictionary weaponGroupBDataPermanentLevelList;
    IntDictionary weaponGroupCDataPermanentLevelList;
    IntDictionary labDataPermanentLevelList;
    IntDictionary baseDataLevelList;
    IntDictionary moneyDataList;
    IntDictionary diamondSpentList;
    IntDictionary tipsShowTimeList;
    BoolDictionary unlockedRelicList;
    IntDictionary playerPrefsList;

    static BoolDictionary StartingBluePrints();
};
