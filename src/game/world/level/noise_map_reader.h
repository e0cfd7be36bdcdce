#pragma once

#include <span>

#include "engine/scene/component.h"

class LevelMapDataSO;
class Texture;

/// A rectangle of numbers. Writes outside it are dropped; reads outside it give 0.
class ValueGrid {
public:
    ValueGrid(int width = 0, int height = 0) : width(width), height(height), values(size_t(width) * height) {}

    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    float At(int x, int y) const { return Contains(x, y) ? values[x * height + y] : 0; }
    void Set(int x, int y, float value) {
        if (Contains(x, y)) values[x * height + y] = value;
    }
    /// The block of that size whose first cell is (x, y).
    void Fill(int x, int y, int columns, int rows, float value);

private:
    int width, height;
    std::vector<float> values;
};

/// The level generator. Shortly after the scene starts it gives every cell of the underground a value from 0 (stone)
/// to 1 (air): noise, with a maze, a road up from it and rooms stamped in. It also picks the special tiles.
/// A cell is (gx, gy), counted from the left edge and from the surface downward.
class NoiseMapReader : public Component {
public:
    static inline Ref<NoiseMapReader> instance;

    Ref<LevelMapDataSO> currentLevelMapData;
    int worldWidth = 0;
    int worldHeight = 0;
    ValueGrid globalValues;
    float noiseScale = 0;
    float widthMultiplier = 0;
    float heightMultiplier = 0;
    float addValue = 0;
    Vec2 offset;             ///< Where in the noise this world lies.
    float bottomRange = 40;  ///< The rows above the bottom over which the ground turns to stone.

    Ref<Texture> mazeMapSprite;
    ValueGrid mazeValues;
    int mazeWidth = 0;
    int mazeHeight = 0;
    int mazeRadius = 0;
    Vec2 mazeCenterPos;
    std::vector<Vec2> mazePointsList;
    std::vector<Vec3> mazeRoadPointsList;  ///< In world units.

    // What the level asks for; the lists hold what there was room for.
    int bigRoomCount = 0, smallRoomCount = 0;
    int hardMineralCount = 0, bombCount = 0, flowerCount = 0;
    int bluePrintCount = 0, deviceCount = 0, altarCount = 0, gamblingMachineCount = 0;
    int relicCount = 0, treasureBoxCount = 0, portalCount = 0, droneCount = 0, truckAbilityBoxCount = 0;
    int timeCrackCount = 0, specialRoomVelunCount = 0;
    std::vector<Vec2> bigRoomPointsList, smallRoomPointsList;
    std::vector<Vec2> hardMineralPointsList, flowerPointsList, bombPointsList;

    std::vector<Ref<Node>>
        roomStuffList;  ///< What furnishes the rooms, in the order it was made; not the cave entrance.

    bool initWorld = false;  ///< The world is generated and furnished.

    void OnCreate() override { instance = this; }
    void OnStart() override { After(0.1f, &NoiseMapReader::InitWorld); }

    void InitWorld();
    void SetGlobalValues();
    /// Puts the cave entrance at the maze's heart, and chests, machines and special rooms in the rooms.
    void SpawnRoomsStuff();
    /// Points the robot at one of the room contents, for a blueprint's sake.
    void SpawnBigRoomRemindIconObject();
    /// Reads the maze picture, if there is one, into `mazeValues`.
    void GetMazeValue();
    float GetGlobalNoiseValue(int i, int j) const { return globalValues.At(i, j); }
    /// The world position of a cell's centre.
    Vec2 GetPosByGlobalXY(float x, float y) const { return {x - worldWidth * 0.5f + 0.5f, -y - 0.5f}; }
    static bool CheckTooCloseToPoints(Vec2 point, std::span<const Vec2> points, float distance);

private:
    void CopyLevel(const LevelMapDataSO& level);
    void FillWithNoise();
    void StampMaze();
    void StampRoad();
    void PlaceBigRooms();
    void PlaceSmallRooms();
    void PlaceHardMineralsAndFlowers();
    void PlaceBombs();
    bool NearMazeCenter(Vec2 point, float reach) const;
    bool BordersOnStone(int x, int y) const;
    Vec3 RoomPosition(Vec2 cell) const { return Vec3(GetPosByGlobalXY(cell.x, cell.y), 0); }
    /// Places the template in the room, as part of the room contents.
    Ref<Node> Furnish(std::string_view path, Vec2 room);
};
