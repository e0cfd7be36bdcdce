#pragma once

#include "engine/assets/resources.h"

class MonstersMapDataSO;
class Texture;

/// One level: the size and make-up of its underground, its colours, its waves and what can be found in it. The folder
/// "LevelMapDataSO" lists them in planet order, with the tutorial's last.
class LevelMapDataSO : public Resource {
public:
    // The underground, in chunks of 10 x 10 tiles.
    int chunkCountHalf = 0;  ///< Columns on each side of x = 0.
    int chunkCountDepth = 0;
    int bigRoomsCount = 0;
    int smallRoomsCount = 0;
    float tileLifeMin = 0;  ///< In the top row of chunks.
    float tileLifeMax = 0;  ///< In the bottom row.

    float mineralRichness = 0;
    float mineralTileCountMin = 0;  ///< Nuggets in one tile.
    float mineralTileCountMax = 0;
    float greatMineralChance = 0;
    float goodMineralChance = 0;
    float mineralPriceValueMultiplier = 1;

    Color earthColorDeep = Color::clear;
    Color earthColorSoft = Color::clear;
    Color skyColorDeep = Color::clear;
    Color skyColorSoft = Color::clear;

    float stoneLayerValue = 0;  ///< A cell of a lower value is stone.
    float airLayerValue = 0;    ///< A cell of a higher value is air.
    Vec2 perlinNoiseXYMultiplier;
    float perlinNoiseSize = 0;

    Ref<MonstersMapDataSO> monstersMapDataSO;
    Ref<MonstersMapDataSO> bossMapDataSO;
    int bossWaveInterval = 0;
    std::vector<int> weaponAppearsWaves;  ///< Counted from 0.
    int specialEventCount = 0;
    /// For each wave: "monster", "weapon", "boss" or "specialEvent".
    std::vector<std::string> waveTypeMapList;

    std::string unlockBluePrintsString;
    std::vector<std::string> unlockBluePrintList;  ///< A chest gives the first that is not yet found.
    std::vector<std::string> bossDropBluePrintList;
    std::vector<std::string> artifactBluePrintList;  ///< In the cave's technology chest.

    // Big rooms, by their content.
    int bluePrintCount = 1;
    int deviceCount = 2;
    int altarCount = 1;
    int gamblingMachineCount = 1;
    // Small rooms; those for portals stay empty.
    int relicCount = 2;
    int treasureBoxCount = 3;
    int portalCount = 1;
    int droneCount = 0;
    int truckAbilityBoxCount = 0;
    int timeCrackRoomCount = 0;
    int specialRoomVelunCount = 0;

    int hardMineralCount = 5;
    int flowerCount = 5;
    int bombCount = 5;
    int littleTreasureCount = 1;

    float noiseScale = 0.5f;
    float widthMultiplier = 2.73f;
    float heightMultiplier = 2.26f;
    float addValue = -0.2f;
    Ref<Texture> mazeSprite;  ///< Its grey values become those of the cells.
    int mazeRadius = 0;

    bool noMining = false;  ///< The robot never leaves the truck.

    /// The level that the player chose in the hub.
    static Ref<LevelMapDataSO> Chosen();
    /// The level of this scene and its index: the chosen one, but the tutorial has its own, set on the first planet.
    static Ref<LevelMapDataSO> OfScene();
    static int PlanetOfScene();

    /// Rebuilds `waveTypeMapList`, with the special events on new random waves.
    void InitWaveTypeMapList();
    /// For authoring.
    void SplitUnlockBluePrintsStringToList();
    /// Refuses a level that could not be generated.
    void AfterRead();

private:
    void PlaceSpecialEvents();
};
