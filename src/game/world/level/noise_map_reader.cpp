/*
 * Generates the underground as a grid of values, low for stone and high for open space, with y
 * growing downwards from the surface. Noise fills the grid first; then the maze, the road, the big
 * rooms and the small rooms are stamped over it in turn, each overwriting what lay there.
 * Minerals, flowers and bombs come last, because they are chosen by the finished values and, for
 * bombs, by the room lists. The chunk grid must hold its level before this starts.
 */
#include "game/world/level/noise_map_reader.h"

#include "engine/base/noise.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/tiles/ground_tiles_map_manager.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

COMPONENT(NoiseMapReader, Component,
          FIELDS(currentLevelMapData, worldWidth, worldHeight, noiseScale, widthMultiplier, heightMultiplier, addValue,
                 offset, bottomRange, mazeMapSprite, mazeWidth, mazeHeight, mazeRadius, mazeCenterPos, mazePointsList,
                 mazeRoadPointsList, bigRoomCount, smallRoomCount, hardMineralCount, bombCount, flowerCount,
                 bluePrintCount, deviceCount, altarCount, gamblingMachineCount, relicCount, treasureBoxCount,
                 portalCount, droneCount, truckAbilityBoxCount, timeCrackCount, specialRoomVelunCount,
                 bigRoomPointsList, smallRoomPointsList, hardMineralPointsList, flowerPointsList, bombPointsList,
                 roomStuffList, initWorld),
          OPERATIONS(SpawnBigRoomRemindIconObject));

namespace {

constexpr int mostRoomTries = 1000;
constexpr int mostBombTries = 100;
// These also decide what can lie there: the road's 0.5 is too low for minerals and flowers, which
// need more than that, but suits bombs, which need 0.2 to 0.8. For rooms it is the other way
// round.
constexpr float hollowValue = 1, bigRoomValue = 0.95f, smallRoomValue = 0.9f, roadValue = 0.5f;

/// Takes up to that many of the candidates, at random.
std::vector<Vec2> DrawPoints(std::vector<Vec2>& candidates, int count) {
    std::vector<Vec2> drawn;
    // Ends early when the candidates run out. Each drawn point is erased from the caller's list,
    // so a second draw from that list cannot repeat it.
    while (std::ssize(drawn) < count && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Int(0, std::ssize(candidates));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}

}  // namespace

void ValueGrid::Fill(int x, int y, int columns, int rows, float value) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) Set(x + column, y + row, value);
    }
}

void NoiseMapReader::InitWorld() {
    // The values and point lists are complete before the map texture and the room contents are
    // made, and the flag is set after both.
    SetGlobalValues();
    GroundTilesMapManager::instance->CreatMapTexture();
    SpawnRoomsStuff();
    initWorld = true;
}

void NoiseMapReader::SetGlobalValues() {
    currentLevelMapData = TilesGridChunkManager::instance->currentLevelMapDataSO;
    CopyLevel(*currentLevelMapData);
    FillWithNoise();
    StampMaze();
    StampRoad();
    PlaceBigRooms();
    PlaceSmallRooms();
    PlaceHardMineralsAndFlowers();
    PlaceBombs();
}

void NoiseMapReader::CopyLevel(const LevelMapDataSO& level) {
    worldWidth = 20 * level.chunkCountHalf;
    worldHeight = 10 * level.chunkCountDepth;
    noiseScale = level.noiseScale;
    widthMultiplier = level.widthMultiplier;
    heightMultiplier = level.heightMultiplier;
    addValue = level.addValue;
    mazeMapSprite = level.mazeSprite;
    mazeRadius = level.mazeRadius;
    hardMineralCount = level.hardMineralCount;
    bombCount = level.bombCount;
    flowerCount = level.flowerCount;

    bluePrintCount = level.bluePrintCount;
    deviceCount = level.deviceCount;
    altarCount = level.altarCount;
    gamblingMachineCount = level.gamblingMachineCount;
    bigRoomCount = bluePrintCount + deviceCount + altarCount + gamblingMachineCount;

    relicCount = level.relicCount;
    treasureBoxCount = level.treasureBoxCount;
    portalCount = level.portalCount;
    droneCount = level.droneCount;
    truckAbilityBoxCount = level.truckAbilityBoxCount;
    timeCrackCount = level.timeCrackRoomCount;
    specialRoomVelunCount = level.specialRoomVelunCount;
    smallRoomCount = relicCount + treasureBoxCount + portalCount + droneCount + truckAbilityBoxCount + timeCrackCount +
                     specialRoomVelunCount;
}

void NoiseMapReader::FillWithNoise() {
    // A new random offset samples another part of the noise, so that the same level differs from
    // run to run.
    offset = Vec2{Random::Value(), Random::Value()} * 100.f;
    globalValues = ValueGrid(worldWidth, worldHeight);
    const float fadeStart = worldHeight - bottomRange;
    for (int x = 0; x < worldWidth; ++x) {
        for (int y = 0; y < worldHeight; ++y) {
            const Vec2 sample = Vec2(x / 10.f * widthMultiplier, y / 10.f * heightMultiplier) * noiseScale + offset;
            const float value = Clamp01(GradientNoise(sample.x, sample.y) + addValue);
            // The lowest rows fade towards stone: with a height of 60 and a bottom range of 10,
            // row 55 loses 0.5 and row 59 loses 0.9. With a range of 0 no row is past the start,
            // so nothing is divided by zero.
            globalValues.Set(x, y, y > fadeStart ? Clamp01(value - (y - fadeStart) / bottomRange) : value);
        }
    }
}

void NoiseMapReader::GetMazeValue() {
    if (!mazeMapSprite) return;
    mazeWidth = mazeMapSprite->Width();
    mazeHeight = mazeMapSprite->Height();
    mazeValues = ValueGrid(mazeWidth, mazeHeight);
    for (int x = 0; x < mazeWidth; ++x) {
        for (int y = 0; y < mazeHeight; ++y) {
            const Color pixel = mazeMapSprite->GetPixel(x, y);
            // The weights add up to 1, so white becomes 1 and black 0, the same range as the
            // noise.
            mazeValues.Set(x, y, 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b);
        }
    }
}

void NoiseMapReader::StampMaze() {
    // The centre is drawn even without a picture, because the road starts from it and the rooms
    // and bombs keep away from it. The world must be wider than twice the radius.
    const int centerX = Random::Int(mazeRadius, worldWidth - mazeRadius);
    // With a height of 100 and a radius of 20 this is 74 or 75, which leaves 6 or 5 rows below the
    // maze.
    const int centerY = RoundToInt(Random::Real(worldHeight - 1.3f * mazeRadius, worldHeight - 1.25f * mazeRadius));
    mazeCenterPos = Vec2(centerX, centerY);
    mazePointsList.clear();
    GetMazeValue();
    if (!mazeMapSprite) return;

    const auto pixelOf = [this](int fromCenter, int pixels) {
        // Rounding can reach one past the last pixel, hence the limit: with a radius of 20 and 16
        // pixels, cell 19 gives 15.6, rounds to 16 and is held at 15.
        return std::min(RoundToInt((fromCenter + mazeRadius) / (2.f * mazeRadius) * pixels), pixels - 1);
    };
    for (int i = -mazeRadius; i < mazeRadius; ++i) {
        for (int k = -mazeRadius; k < mazeRadius; ++k) {
            if (!globalValues.Contains(centerX + i, centerY + k)) continue;
            globalValues.Set(centerX + i, centerY + k, mazeValues.At(pixelOf(i, mazeWidth), pixelOf(k, mazeHeight)));
            mazePointsList.emplace_back(centerX + i, centerY + k);
        }
    }
    // The diamond-shaped hollow in its middle.
    for (int column = -3; column <= 2; ++column) {
        // From left to right the halves are 1, 2, 3, 4, 3, 2; the middle column opens rows -4 to 3
        // around the centre.
        const int half = 4 - std::abs(column);
        globalValues.Fill(centerX + column, centerY - half, 1, 2 * half, hollowValue);
    }
}

void NoiseMapReader::StampRoad() {
    constexpr int steps = 10, stepsAwayFromMaze = 3;
    constexpr float stride = 3;
    const float halfWidth = worldWidth * 0.5f;
    // Road points are world positions, with x counted from the middle and y negative below ground.
    // The first lies on the maze's right edge: in a world 80 wide, a centre at 40 with a radius of
    // 20 gives x = 20.
    mazeRoadPointsList = {Vec3(mazeCenterPos.x - halfWidth + mazeRadius, -mazeCenterPos.y, 0)};
    for (int step = 0; step < steps; ++step) {
        // The y part is not negative, so the road does not lead down; for the first three steps x
        // is not negative either, which takes it away from the maze.
        const Vec3 direction{Random::Value() - (step < stepsAwayFromMaze ? 0 : 0.5f), Random::Value(), 0};
        mazeRoadPointsList.push_back(mazeRoadPointsList.back() + Normalized(direction) * stride);
    }
    for (Vec3 point : mazeRoadPointsList) {
        // A stride of 3 is shorter than the 4 cells of a stamp, so neighbouring stamps overlap and
        // the road has no gaps.
        globalValues.Fill(RoundToInt(point.x + halfWidth) - 2, RoundToInt(-point.y) - 2, 4, 4, roadValue);
    }
}

void NoiseMapReader::PlaceBigRooms() {
    bigRoomPointsList.clear();
    for (int tries = 0; tries < mostRoomTries && std::ssize(bigRoomPointsList) < bigRoomCount; ++tries) {
        const int x = Random::Int(5, worldWidth - 5), y = Random::Int(8, worldHeight - 10);
        const Vec2 point(x, y);
        // Centres at least 12 apart differ by 9 or more on one axis, which leaves two cells or
        // more between rooms 7 wide. The extra 4 around the maze does the same for its square.
        if (CheckTooCloseToPoints(point, bigRoomPointsList, 12) || NearMazeCenter(point, mazeRadius + 4)) continue;
        bigRoomPointsList.push_back(point);
        globalValues.Fill(x - 3, y - 3, 7, 7, bigRoomValue);
    }
}

void NoiseMapReader::PlaceSmallRooms() {
    smallRoomPointsList.clear();
    for (int tries = 0; tries < mostRoomTries && std::ssize(smallRoomPointsList) < smallRoomCount; ++tries) {
        const int x = Random::Int(5, worldWidth - 5), y = Random::Int(5, worldHeight - 5);
        const Vec2 point(x, y);
        // Measured against the big rooms too, so those must be placed first. If the tries run out,
        // the level has fewer rooms than asked for.
        if (CheckTooCloseToPoints(point, bigRoomPointsList, 7) ||
            CheckTooCloseToPoints(point, smallRoomPointsList, 6) || NearMazeCenter(point, mazeRadius + 2)) {
            continue;
        }
        smallRoomPointsList.push_back(point);
        globalValues.Fill(x - 2, y - 2, 5, 5, smallRoomValue);
    }
}

void NoiseMapReader::PlaceHardMineralsAndFlowers() {
    std::vector<Vec2> candidates;
    for (int x = 0; x < worldWidth; ++x) {
        for (int y = 0; y < worldHeight; ++y) {
            if (globalValues.At(x, y) > 0.5f && BordersOnStone(x, y)) candidates.emplace_back(x, y);
        }
    }
    // Minerals draw first and flowers from what is left, so the two never share a cell.
    hardMineralPointsList = DrawPoints(candidates, hardMineralCount);
    flowerPointsList = DrawPoints(candidates, flowerCount);
}

/// Looks left, up and up-left, but not at the surface row.
bool NoiseMapReader::BordersOnStone(int x, int y) const {
    // The bounds are tested before the value is read, so column 0 does not look outside the grid.
    const auto stony = [this](int i, int j) { return i >= 0 && j >= 1 && globalValues.At(i, j) < 0.2f; };
    return stony(x - 1, y) || stony(x, y - 1) || stony(x - 1, y - 1);
}

void NoiseMapReader::PlaceBombs() {
    bombPointsList.clear();
    for (int tries = 0; tries < mostBombTries && std::ssize(bombPointsList) < bombCount; ++tries) {
        const int x = RoundToInt(Random::Real(0.1f, 0.9f) * worldWidth);
        const int y = RoundToInt(Random::Real(0.1f, 0.9f) * worldHeight);
        const Vec2 point(x, y);
        const float value = globalValues.At(x, y);
        const bool nearRoom =
            CheckTooCloseToPoints(point, bigRoomPointsList, 4) || CheckTooCloseToPoints(point, smallRoomPointsList, 4);
        // The range keeps bombs out of firm stone as well as out of rooms and the maze's hollow,
        // which are above 0.8.
        if (value >= 0.2f && value <= 0.8f && !nearRoom && !NearMazeCenter(point, 10)) bombPointsList.push_back(point);
    }
}

bool NoiseMapReader::NearMazeCenter(Vec2 point, float reach) const {
    // Tests a square, not a circle; a point exactly at the reach counts as outside.
    return std::abs(point.x - mazeCenterPos.x) < reach && std::abs(point.y - mazeCenterPos.y) < reach;
}

bool NoiseMapReader::CheckTooCloseToPoints(Vec2 point, std::span<const Vec2> points, float distance) {
    // An empty list is never too close, so the first room passes this test. A point exactly at the
    // distance passes as well.
    return std::ranges::any_of(points, [&](Vec2 other) { return Distance(point, other) < distance; });
}
