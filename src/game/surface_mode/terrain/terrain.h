#pragma once

// The ground of the surface mode: a row of 20-unit strips, each filled with its minerals, stones and pockets the first
// time the camera comes near, and the mask that sinks where the box digs.

#include "engine/base/color.h"
#include "engine/scene/component.h"

class Earth;
class LiquidMineralContainer;
class Mineral;
class SpriteRenderer;
class Stone;
class Terrain;
class TreasureBox;

class TerrainManager : public Component {
public:
    int terrainCount = 15;
    std::vector<Ref<Terrain>> terrainList;
    Ref<Terrain> terrainPrefab;
    std::vector<float> fList;
    std::vector<int> treasureBoxCountList;
    int treasureBoxCountTotal = 0;
    float total = 0;
    Ref<Terrain> ocean, cliff;
    Ref<Terrain> currentTerrain;
    std::vector<Ref<Terrain>> showTerrains;
    float timer = 1;

    void OnCreate() override;
    void OnStep() override;
    void SetTerrain();
    void GetCurrentTerrain();
    /// Shares `treasureBoxCountTotal` out over the strips; none when there is nothing to share.
    void GetTreasureBoxCountData();
};

class Terrain : public Component {
public:
    enum class TerrainType { Normal, Earth, Ice, Swamp, Stone, Gobi };

    TerrainType thisTerrainType = TerrainType::Normal;
    Color terrainColor;
    std::vector<Ref<TreasureBox>> treasureBoxes;
    std::vector<Ref<SpriteRenderer>> groundTextures;
    std::vector<Ref<Stone>> stoneList;
    std::vector<Ref<Earth>> earthList;
    std::vector<Ref<Stone>> iceList;
    std::vector<Ref<LiquidMineralContainer>> liquidMineralContainers;
    std::vector<Ref<Mineral>> allMinerals;
    std::vector<Ref<Node>> bgs;
    std::vector<Vec3> treasureBoxPoints, mineralPoints, goldMineralPoints, earthPoints, liquidMineralPoints, icePoints,
        stonePoints;
    int treasureBoxCount = 0;
    int earthCount = 0, liquidMineralCount = 0, iceCount = 0, stoneCount = 0, mineralCount = 0;
    float rockProportion = 0, goldProportion = 0, diamondProportion = 0, coalProportion = 0, heavyGoldProportion = 0;
    float totalProportion = 0;
    bool spawned = false;

    void ChangeMineralsDataByType();
    void SetGroundColor();
    void GetNameByType();
    void SpawnMinerals();
    void GetTreasureBoxPoints();
    void AddYRangePoint(float a, float b);
    void RemovePoints(int count, float radius, std::vector<Vec3>& targetPoints);

private:
    /// Scatters the grid of points below the strip and shares it out: boxes, earth, stones, liquids, ice and ores.
    void PlanPoints();
    /// Puts treasure boxes, earth, ice, liquid pockets and stones on their points.
    void PlaceBoxesAndGround();
    /// Puts an ore on each of its points, of a kind drawn by the strip's proportions.
    void PlaceOres();
    void TakeGridPoint(size_t index, std::vector<Vec3>& targetPoints);
    template <class T>
    Ref<T> Place(std::string_view path, Vec3 point);
};

class TerrainMask : public Component {
public:
    Ref<Node> tileMaskPrefab;
    std::vector<Ref<Node>> tileList;

    void OnStep() override;
    void SpawnMask();
};
