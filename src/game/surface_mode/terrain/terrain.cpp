/*
 * Builds a row of strips 20 units wide and fills each with ground, boxes and ores when the camera
 * first comes near. TerrainManager clones the strips and gives each a type, a stock of counts and
 * a box count, then checks the camera about once a second and shows only the current strip and its
 * neighbours. A Terrain plans all its places first, drawing them from one shared grid of points,
 * and only then spawns objects there. TerrainMask is separate: its columns sink around the box
 * during mining.
 */
#include "game/surface_mode/terrain/terrain.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/core/presentation/holders.h"
#include "game/mining/chests/treasure_box.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/objects/surface_objects.h"

COMPONENT(TerrainManager, Component,
          FIELDS(terrainCount, terrainList, terrainPrefab, fList, treasureBoxCountList, treasureBoxCountTotal, total,
                 ocean, cliff, currentTerrain, showTerrains, timer),
          OPERATIONS(SetTerrain, GetCurrentTerrain, GetTreasureBoxCountData));
COMPONENT(Terrain, Component,
          FIELDS(thisTerrainType, terrainColor, treasureBoxes, groundTextures, stoneList, earthList, iceList,
                 liquidMineralContainers, allMinerals, bgs, treasureBoxPoints, mineralPoints, goldMineralPoints,
                 earthPoints, liquidMineralPoints, icePoints, stonePoints, treasureBoxCount, earthCount,
                 liquidMineralCount, iceCount, stoneCount, mineralCount, rockProportion, goldProportion,
                 diamondProportion, coalProportion, heavyGoldProportion, totalProportion, spawned),
          OPERATIONS(ChangeMineralsDataByType, SetGroundColor, GetNameByType, SpawnMinerals, GetTreasureBoxPoints));
COMPONENT(TerrainMask, Component, FIELDS(tileMaskPrefab, tileList), OPERATIONS(SpawnMask));

namespace {

using StripType = Terrain::TerrainType;

Color Blend(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// Counts are drawn from [a, b), weights from [a, b].
struct Stock {
    int earth[2], liquid[2], ice[2], stone[2], mineral[2];
    float rock[2], gold[2], diamond[2], coal[2], heavyGold[2];
};

// clang-format off
constexpr Stock stocks[] = {
    {{0, 4},  {0, 5},  {0, 3},  {0, 12}, {30, 160}, {0.1f, 0.5f}, {0.1f, 0.9f}, {0.1f, 0.9f}, {0, 0.5f},    {0, 0.1f}},
    {{3, 14}, {0, 5},  {0, 0},  {0, 8},  {10, 100}, {0, 0.3f},    {0.1f, 0.9f}, {0.1f, 0.9f}, {0, 0.5f},    {0, 0.1f}},
    {{0, 0},  {0, 4},  {8, 25}, {0, 5},  {50, 150}, {0, 0.3f},    {0.1f, 0.5f}, {0.1f, 0.5f}, {0, 0.2f},    {0, 0.1f}},
    {{0, 2},  {6, 12}, {0, 0},  {0, 10}, {20, 80},  {0.1f, 0.5f}, {0.1f, 0.3f}, {0.1f, 0.3f}, {0.5f, 1},    {0, 0.1f}},
    {{0, 4},  {0, 5},  {0, 0},  {5, 20}, {20, 140}, {0.5f, 1},    {0.5f, 1},    {0.5f, 1},    {0.5f, 1},    {0, 0.2f}},
    {{0, 3},  {0, 6},  {0, 0},  {0, 10}, {40, 140}, {0.5f, 1},    {0.1f, 0.5f}, {0.1f, 0.5f}, {0.5f, 1},    {0, 0.1f}},
};
// clang-format on

int Draw(const int (&range)[2]) { return range[1] > range[0] ? Random::Int(range[0], range[1]) : range[0]; }
float Draw(const float (&range)[2]) { return Random::Real(range[0], range[1]); }

template <class T>
void DestroyAll(std::vector<Ref<T>>& list) {
    for (const Ref<T>& each : list) {
        if (each) each->node->DestroyNow();
    }
    list.clear();
}

// Preferred over the template for lists of nodes, whose entries are destroyed directly and not
// through a component's node.
void DestroyAll(std::vector<Ref<Node>>& list) {
    for (const Ref<Node>& each : list) {
        if (each) each->DestroyNow();
    }
    list.clear();
}

}  // namespace

void TerrainManager::OnCreate() {
    // Already at the limit, so the first step runs GetCurrentTerrain instead of leaving the strips
    // empty for a second.
    timer = 1;
    SetTerrain();
}

void TerrainManager::SetTerrain() {
    DestroyAll(terrainList);
    // Switched on only while it is being cloned, and hidden again after the loop.
    terrainPrefab->SetActive(true);
    const int n = terrainCount;
    for (int i = 0; i < n; ++i) {
        // An even count centres the row between two strips.
        const float offset = i - (n - 1) / 2.f;
        const Ref<Terrain> strip = Clone(terrainPrefab, node);
        strip->SetActive(true);
        // Four strips have offsets -1.5 to 1.5 and stand at -30, -10, 10 and 30; three stand at
        // -20, 0 and 20.
        strip->node->SetLocalPosition({20 * offset, 0, 0});
        terrainList.push_back(strip);
        // Read later by GetTreasureBoxPoints, so GetTreasureBoxCountData has to run before this
        // method for its counts to be used. Strips beyond the list get no boxes.
        strip->treasureBoxCount = i < std::ssize(treasureBoxCountList) ? treasureBoxCountList[i] : 0;
        const float x = Random::Value() * 6;
        // The fraction is cut off, so 3.7 gives type 3, Swamp. A draw of exactly 6 would be no
        // valid type and leaves the strip's own.
        if (x < 6) strip->thisTerrainType = static_cast<StripType>(static_cast<int>(x));
        // Needs the type set above, as do the colour and the name.
        strip->ChangeMineralsDataByType();
        strip->SetGroundColor();
        strip->GetNameByType();
    }
    terrainPrefab->SetActive(false);
    // The end pieces sit one strip's width beyond the last centres: with four strips, at -50 and
    // 50.
    if (ocean) ocean->node->SetLocalPosition({-10.f * n - 10, 0, 0});
    if (cliff) cliff->node->SetLocalPosition({10.f * n + 10, 0, 0});
}

void TerrainManager::OnStep() {
    if ((timer += Time::step) <= 1) return;
    timer = 0;
    GetCurrentTerrain();
}

void TerrainManager::GetCurrentTerrain() {
    if (!MainCam::instance) return;
    const float cameraX = MainCam::instance->Position().x;
    for (const Ref<Terrain>& strip : terrainList) {
        const float x = strip->Position().x;
        // Both comparisons are strict, so a camera exactly on a border keeps the strip found
        // earlier.
        if (x - 10 < cameraX && cameraX < x + 10) currentTerrain = strip;
    }
    if (!currentTerrain) return;
    showTerrains.clear();
    const auto at = std::ranges::find(terrainList, currentTerrain) - terrainList.begin();
    // Limited at both ends of the row: when the first strip is current, only it and the second are
    // shown.
    for (auto i = std::max<decltype(at)>(at - 1, 0); i <= std::min<decltype(at)>(at + 1, std::ssize(terrainList) - 1);
         ++i)
        showTerrains.push_back(terrainList[i]);
    for (const Ref<Terrain>& strip : terrainList) {
        const bool shown = std::ranges::find(showTerrains, strip) != showTerrains.end();
        if (shown && !strip->node->ActiveSelf()) strip->SetActive(true);
        // Filled on first showing only; hiding a strip later keeps its contents, so what was dug
        // out does not come back.
        if (shown && !strip->spawned) strip->SpawnMinerals();
        if (!shown && strip->node->ActiveSelf()) strip->SetActive(false);
    }
}

// Shares treasureBoxCountTotal among the strips by random weights, carrying what is left of each
// weight over to the next strip. With weights 1, 1.5 and 0.5 and two boxes, a box costs 1.5: the
// first strip gets 0 and carries 1, the second gets 1 and carries 1, the third gets 1.
void TerrainManager::GetTreasureBoxCountData() {
    const int n = terrainCount;
    fList.clear();
    total = 0;
    for (int i = 0; i < n; ++i) {
        fList.push_back(Random::Real(0.5f, 2));
        total += fList.back();
    }
    treasureBoxCountList.assign(std::max(n, 0), 0);
    // Leaves the zeros just written and avoids dividing by zero below.
    if (treasureBoxCountTotal <= 0) return;
    const float unit = total / treasureBoxCountTotal;
    float carry = 0;
    for (int i = 0; i < n; ++i) {
        const int count = FloorToInt((carry + fList[i]) / unit);
        carry = carry + fList[i] - unit * count;
        treasureBoxCountList[i] = count;
    }
}

void Terrain::ChangeMineralsDataByType() {
    const Stock& stock = stocks[static_cast<int>(thisTerrainType)];
    earthCount = Draw(stock.earth);
    liquidMineralCount = Draw(stock.liquid);
    iceCount = Draw(stock.ice);
    stoneCount = Draw(stock.stone);
    mineralCount = Draw(stock.mineral);
    rockProportion = Draw(stock.rock);
    goldProportion = Draw(stock.gold);
    diamondProportion = Draw(stock.diamond);
    coalProportion = Draw(stock.coal);
    heavyGoldProportion = Draw(stock.heavyGold);
}

// Draws new shades on every call, terrainColor included, so anything that must match the ground
// has to be coloured afterwards.
void Terrain::SetGroundColor() {
    DestroyAll(groundTextures);
    for (int i = 0; i < 6; ++i) {
        const Ref<SpriteRenderer> layer = Spawn<SpriteRenderer>("Prefab/ground", node);
        // Six layers stacked 8 units apart, centred from -4.6 down to -44.6.
        layer->node->SetLocalPosition({0, -8.f * i - 4.6f, 0});
        groundTextures.push_back(layer);
    }
    const ColorManager& colors = *ColorManager::instance;
    const auto [from, to] =
        thisTerrainType == StripType::Ice     ? std::pair(colors.iceGroundColorA, colors.iceGroundColorB)
        : thisTerrainType == StripType::Swamp ? std::pair(colors.swampGroundColorA, colors.swampGroundColorB)
        : thisTerrainType == StripType::Gobi  ? std::pair(colors.gobiGroundColorA, colors.gobiGroundColorB)
                                              : std::pair(colors.groundColorRed, colors.groundColorYellow);
    terrainColor = Blend(from, to, Random::Value());
    for (int k = 0; k < 6; ++k) {
        const Color tone = Blend(from, to, Random::Value());
        // Deeper layers are nearer to black, from a share of 0.1 at the top to about 0.93 at the
        // bottom, and are drawn behind the ones above.
        groundTextures[k]->color = Blend(tone, Color{0, 0, 0, 1}, k / 6.f + 0.1f);
        groundTextures[k]->order = -20 - k;
    }
    // Empty when the manager first calls this, since the mountains are made in SpawnMinerals.
    for (const Ref<Node>& mountain : bgs) {
        if (const auto look = mountain->GetInChildren<SpriteRenderer>())
            look->color = Blend(Blend(from, to, Random::Value()), Color{1, 1, 1, 1}, 0.15f);
    }
}

void Terrain::GetNameByType() {
    static constexpr const char* names[] = {"Normal", "Earth", "Ice", "Swamp", "Stone", "Gobi"};
    node->name = names[static_cast<int>(thisTerrainType)];
}

template <class T>
Ref<T> Terrain::Place(std::string_view path, Vec3 point) {
    // Planned points are offsets from the strip, so its position is added here.
    return Spawn<T>(path, Position() + point, node);
}

// The order matters: the mountains must exist before SetGroundColor tints them, the stones take
// the terrainColor it draws, and both placing methods read the lists PlanPoints fills.
void Terrain::SpawnMinerals() {
    spawned = true;
    DestroyAll(bgs);
    for (float x : {-8.f, -4.f, 0.f, 4.f, 8.f}) {
        const Ref<Node> mountain = Spawn("Prefab/mountain", node);
        mountain->SetLocalPosition({x, 0, 0});
        mountain->SetLocalScale({Random::Real(0.5f, 1.5f), Random::Real(0.5f, 1.5f), 1});
        bgs.push_back(mountain);
    }
    SetGroundColor();
    PlanPoints();
    PlaceBoxesAndGround();
    PlaceOres();
}

void Terrain::PlanPoints() {
    for (auto* list : {&treasureBoxPoints, &mineralPoints, &goldMineralPoints, &liquidMineralPoints, &earthPoints,
                       &icePoints, &stonePoints})
        list->clear();
    for (int i = -10; i <= 10; ++i) {
        for (int j = -1; j >= -39; --j) {
            const float r1 = Random::Value(), r2 = Random::Value();
            // A grid of 21 by 39 points, each shifted by up to half a unit both ways. The rows are
            // 1.15 apart, and the first lies about 2.65 below the surface.
            mineralPoints.push_back({i + r1 - 0.5f, 1.15f * j + r2 - 0.5f - 1.5f, 0});
        }
    }
    // Boxes choose first, from the full grid. Each later kind draws from what the earlier ones
    // left, so it keeps at least their radius away from them, and the ores get the remainder.
    GetTreasureBoxPoints();
    RemovePoints(earthCount, 5, earthPoints);
    RemovePoints(stoneCount, 3, stonePoints);
    RemovePoints(liquidMineralCount, 4, liquidMineralPoints);
    RemovePoints(iceCount, 3.5f, icePoints);
    // Ores remove just their own point, so they may lie close together; a count above the points
    // left simply stops early.
    for (int i = 0; i < mineralCount && !mineralPoints.empty(); ++i)
        TakeGridPoint(Random::Int(0, std::ssize(mineralPoints)), goldMineralPoints);
}

void Terrain::PlaceBoxesAndGround() {
    DestroyAll(treasureBoxes);
    for (Vec3 point : treasureBoxPoints) treasureBoxes.push_back(Place<TreasureBox>("Minerals/treasureBox", point));
    DestroyAll(earthList);
    for (Vec3 point : earthPoints) {
        earthList.push_back(Place<Earth>("Minerals/earth", point));
        earthList.back()->RandomSizeAndRotation();
    }
    DestroyAll(iceList);
    // Ice lumps are Stone components as well, so they are knocked and broken in the same way.
    for (Vec3 point : icePoints) iceList.push_back(Place<Stone>("Prefab/iceStone", point));
    DestroyAll(liquidMineralContainers);
    for (Vec3 point : liquidMineralPoints) {
        const auto pocket = Place<LiquidMineralContainer>("Minerals/liquidMineralContainer", point);
        pocket->RandomShapeRotation();
        using Liquid = LiquidMineralContainer::LiquidType;
        // Must be settled before GetColor, which reads it. Strips of the other types keep the type
        // stored in the prefab.
        if (thisTerrainType == StripType::Swamp) pocket->thisLiquidType = Liquid::biogas;
        if (thisTerrainType == StripType::Ice) pocket->thisLiquidType = Liquid::water;
        if (thisTerrainType == StripType::Earth)
            pocket->thisLiquidType = Random::Value() < 0.5f ? Liquid::water : Liquid::gasoline;
        pocket->GetColor();
        liquidMineralContainers.push_back(pocket);
    }
    DestroyAll(stoneList);
    for (Vec3 point : stonePoints) {
        // Placed first: the stone's size follows its depth.
        const auto stone = Place<Stone>("Minerals/stone", point);
        stone->RandomShapeAndRotation();
        stone->SetColor(terrainColor);
        stoneList.push_back(stone);
    }
}

void Terrain::PlaceOres() {
    DestroyAll(allMinerals);
    totalProportion = rockProportion + goldProportion + diamondProportion + coalProportion + heavyGoldProportion;
    static constexpr const char* kinds[] = {"Minerals/rockMineral", "Minerals/goldMineral", "Minerals/diamondMineral",
                                            "Minerals/coalMineral", "Minerals/heavyGoldMineral"};
    const float weights[] = {rockProportion, goldProportion, diamondProportion, coalProportion, heavyGoldProportion};
    for (Vec3 point : goldMineralPoints) {
        // A draw over the sum of the weights, which need not add up to 1. With weights 0.2, 0.4,
        // 0.2, 0.2 and 0, a draw of 0.5 passes 0.2 and stops at 0.6, giving gold.
        const float r = Random::Value() * totalProportion;
        float sum = 0;
        for (int k = 0; k < 5; ++k) {
            sum += weights[k];
            // Strict, so a kind whose weight is 0 is never chosen: it does not raise the sum above
            // the one already passed.
            if (r < sum) {
                allMinerals.push_back(Place<Mineral>(kinds[k], point));
                allMinerals.back()->RandomRotationAndScale();
                break;
            }
        }
    }
}

void Terrain::GetTreasureBoxPoints() {
    treasureBoxPoints.clear();
    if (treasureBoxCount == 1) AddYRangePoint(-5, -20);
    // Several boxes get separate depth bands, so they are spread from shallow to deep instead of
    // gathering at one level.
    if (treasureBoxCount == 2) {
        AddYRangePoint(-5, -15);
        AddYRangePoint(-20, -35);
    }
    if (treasureBoxCount == 3) {
        AddYRangePoint(-5, -15);
        AddYRangePoint(-15, -27);
        AddYRangePoint(-27, -40);
    }
    // Done after all the picks, so one box does not thin out the band of the next. The boxes' own
    // points go too, being at distance 0.
    std::erase_if(mineralPoints, [this](Vec3 point) {
        return std::ranges::any_of(treasureBoxPoints, [point](Vec3 box) { return Distance(point, box) < 5; });
    });
}

// The first bound is the upper one and both are negative, as in (-5, -20). The limit of 7 keeps
// boxes 3 units inside the strip's sides, and an empty band adds no box.
void Terrain::AddYRangePoint(float a, float b) {
    std::vector<Vec3> band;
    for (Vec3 point : mineralPoints) {
        if (-7 < point.x && point.x < 7 && b < point.y && point.y < a) band.push_back(point);
    }
    if (!band.empty()) treasureBoxPoints.push_back(Random::Pick(band));
}

void Terrain::TakeGridPoint(size_t index, std::vector<Vec3>& targetPoints) {
    targetPoints.push_back(mineralPoints[index]);
    mineralPoints.erase(mineralPoints.begin() + static_cast<std::ptrdiff_t>(index));
}

// Each pick clears everything nearer than the radius, itself included, so two picks from one call
// are at least that far apart. The count is an upper limit: a crowded grid runs out sooner.
void Terrain::RemovePoints(int count, float radius, std::vector<Vec3>& targetPoints) {
    for (int i = 0; i < count && !mineralPoints.empty(); ++i) {
        const Vec3 picked = Random::Pick(mineralPoints);
        targetPoints.push_back(picked);
        std::erase_if(mineralPoints, [&](Vec3 point) { return Distance(point, picked) < radius; });
    }
}

void TerrainMask::SpawnMask() {
    DestroyAll(tileList);
    tileMaskPrefab->SetActive(true);
    for (int i = -10; i <= 9; ++i) {
        const Ref<Node> column = Clone(tileMaskPrefab, node);
        // Twenty columns one unit apart, from -9.5 to 9.5, cover one strip's width.
        column->SetLocalPosition({i + 0.5f, 0, 0});
        tileList.push_back(column);
    }
    tileMaskPrefab->SetActive(false);
}

void TerrainMask::OnStep() {
    if (GameManager::instance->thisGameState != GameManager::GameState::Mining || !MinerBox::instance) return;
    const Vec3 box = MinerBox::instance->Position();
    for (const Ref<Node>& column : tileList) {
        // The distance is measured to the column's own position, so a column straight under the
        // box sinks until it is 6 units away and then waits for the box to come closer. Nothing
        // here raises it again; SpawnMask rebuilds the set.
        if (Distance(column->Position(), box) < 6) column->Move(Axis::down * (3.5f * Time::step));
    }
}
