/*
 * Decides which level and planet a scene uses, and fills in what a level derives from its own
 * data. The stored choice is an index both into the list of levels and for the planet's art, while
 * the tutorial scene has its own level and counts as planet 0. The wave list starts out as plain
 * monster waves; weapons, the boss and then random events are marked over it.
 */
#include "game/world/level/level_map_data_so.h"

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/monsters/waves/monsters_map_data_so.h"

DATA_ASSET(LevelMapDataSO, Resource,
           FIELDS(chunkCountHalf, chunkCountDepth, bigRoomsCount, smallRoomsCount, tileLifeMin, tileLifeMax,
                  mineralRichness, mineralTileCountMin, mineralTileCountMax, greatMineralChance, goodMineralChance,
                  mineralPriceValueMultiplier, earthColorDeep, earthColorSoft, skyColorDeep, skyColorSoft,
                  stoneLayerValue, airLayerValue, perlinNoiseXYMultiplier, perlinNoiseSize, monstersMapDataSO,
                  bossMapDataSO, bossWaveInterval, weaponAppearsWaves, specialEventCount, waveTypeMapList,
                  unlockBluePrintsString, unlockBluePrintList, bossDropBluePrintList, artifactBluePrintList,
                  bluePrintCount, deviceCount, altarCount, gamblingMachineCount, relicCount, treasureBoxCount,
                  portalCount, droneCount, truckAbilityBoxCount, timeCrackRoomCount, specialRoomVelunCount,
                  hardMineralCount, flowerCount, bombCount, littleTreasureCount, noiseScale, widthMultiplier,
                  heightMultiplier, addValue, mazeSprite, mazeRadius, noMining));

namespace {
bool InTutorial() { return SceneName() == "Open"; }
}  // namespace

Ref<LevelMapDataSO> LevelMapDataSO::Chosen() {
    return LoadAll<LevelMapDataSO>("LevelMapDataSO").at(PlayerPrefsManager::StoredLevel());
}

Ref<LevelMapDataSO> LevelMapDataSO::OfScene() {
    return InTutorial() ? Load<LevelMapDataSO>("LevelMapDataSO/open") : Chosen();
}

int LevelMapDataSO::PlanetOfScene() { return InTutorial() ? 0 : PlayerPrefsManager::StoredLevel(); }

void LevelMapDataSO::InitWaveTypeMapList() {
    waveTypeMapList.assign(monstersMapDataSO->wavesDataStringList.size(), "monster");
    const auto mark = [this](int wave, const char* type) {
        // Waves outside the list are skipped, among them the -1 that a boss interval of 0 gives.
        if (wave >= 0 && wave < std::ssize(waveTypeMapList)) waveTypeMapList[wave] = type;
    };
    for (int wave : weaponAppearsWaves) mark(wave, "weapon");
    // Waves count from 0, so an interval of 5 marks index 4. Marked after the weapons, the boss
    // wins a wave that both claim.
    mark(bossWaveInterval - 1, "boss");
    PlaceSpecialEvents();
}

void LevelMapDataSO::PlaceSpecialEvents() {
    // Ends the search when there are too few plain waves for the events; the level then gets fewer
    // of them.
    constexpr int mostDraws = 100;
    const int lastWave = std::ssize(waveTypeMapList) - 1;
    if (lastWave < 2) return;
    for (int draws = 0, placed = 0; draws < mostDraws && placed < specialEventCount; ++draws) {
        // The upper bound is left out, so neither the first nor the last wave is drawn: with 3
        // waves, just index 1 remains.
        const int wave = Random::Int(1, lastWave);
        // The list marks only the first boss, but one comes at every multiple of the interval.
        const bool bossComes = bossWaveInterval > 0 && (wave + 1) % bossWaveInterval == 0;
        if (bossComes || waveTypeMapList[wave] != "monster") continue;
        waveTypeMapList[wave] = "specialEvent";
        ++placed;
    }
}

void LevelMapDataSO::SplitUnlockBluePrintsStringToList() {
    const std::vector<std::string_view> keys = Split(unlockBluePrintsString, ',');
    unlockBluePrintList.assign(keys.begin(), keys.end());
}

void LevelMapDataSO::AfterRead() {
    // A half count of 1 already makes two columns, one on each side of x = 0.
    if (chunkCountHalf < 1 || chunkCountDepth < 2) throw std::runtime_error("a level needs at least 2 x 2 chunks");
    if (mazeRadius > 0 && !mazeSprite) throw std::runtime_error("a maze needs a picture");
}
