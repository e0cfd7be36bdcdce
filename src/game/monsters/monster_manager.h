#pragma once

#include "engine/scene/component.h"
#include "game/monsters/monster_crowd.h"

class AudioClip;
class Monster;
class MonsterDataBaseSO;
class MonstersMapDataSO;

/// The wave loop, and the parent of all monsters. It counts down between waves, turns a wave's string into monsters,
/// lets them in by batches, and ends the wave when the last has died. Weapons ask it for their targets.
class MonsterManager : public Component {
public:
    static inline Ref<MonsterManager> instance;

    enum class MonstersState { NoMonsters, AtLeastOneMonster, SpecialEvent };
    using MonsterList = std::vector<Ref<Monster>>;

    MonstersState thisMonsterState = MonstersState::NoMonsters;
    MonsterList monsters;              ///< All that are active and have started, oldest first.
    MonsterList monstersList;          ///< Those that the wave waits for.
    MonsterList toActiveMonstersList;  ///< Made, but not let in yet.
    float monsterSpawnTimer = 0;
    float waveInterval = 0;
    float waveIntervalIncrements = 3;
    int waveIndex = 0;
    int needUpgradeTime = 0;  ///< Upgrades owed for the waves that a developer skipped.
    int bossWaveInterval = 0;
    Ref<MonstersMapDataSO> currentMonstersMapDataSO;
    Ref<MonstersMapDataSO> currentBossMapDataSO;
    Ref<MonstersMapDataSO> monsterMapDataSOOverride;
    std::vector<Ref<MonsterDataBaseSO>> monsterDataBaseSOs;
    bool monsterWaveTimePause = false;
    bool allWavesSpawned = false;
    float truckRange = 0;  ///< How far weapons see.
    int monsterKilledCount = 0;
    bool specialEvents = false;
    bool halfIntervalPass = false;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    /// The number of waves; 0 until the level's tables are loaded, 0.1 s into the scene.
    int WaveCount() const;
    /// Adopts a monster that was summoned in mid-wave: the wave does not end before it does.
    void Enlist(Ref<Monster> monster);
    /// A monster died or left. The wave ends with its last one, unless the truck is destroyed.
    void MonsterDead(Ref<Monster> monster);
    void AllMonstersMoveAway();
    /// Ends the wave if none of its monsters is left, none is still to come and no herd is still on its way.
    void EndWaveIfCleared();
    /// The shower has passed for a wave.
    void MeteorShowerOver();
    /// The countdown runs again, and the truck may go home.
    void SpecialEventOver();
    /// Makes the monsters of a token such as "normal_b_7", pending and in formation. A bad token is logged and skipped.
    void SpawnMonsterGroup(std::string_view token);

    // For developers.
    void SkipToBossWave();
    void MonsterTimePauseButton() { monsterWaveTimePause = !monsterWaveTimePause; }
    void WaveIndexPlusOne() { SkipWaves(1); }
    void WaveIndexPlusFifteen() { SkipWaves(10); }
    void ResetNeedUpgradeTime();
    void MonstersKeepDistance();
    void FindMonsters();

    // Target queries (monster_targets.cpp). Distances are between node positions, ties go to the older monster, and
    // finding nothing gives an empty Ref or list. The lists are copies: hit their monsters freely.

    /// Recomputes `truckRange`.
    void LoadData();
    /// Within `truckRange`.
    Ref<Monster> getCloestMonster(Vec3 centerPos) const;
    /// Within `truckRange`, and below a height of 2.
    Ref<Monster> getCloestGroundMonster(Vec3 centerPos) const;
    /// Within 12, and less than 45 degrees from straight above the truck.
    Ref<Monster> getCloestTopHalfRightAngleMonster(Vec3 centerPos) const;
    /// Nearest first, at any distance.
    MonsterList getCloestMonsters(Vec3 centerPos, int count) const;
    /// Highest first; none that is below a height of -1.
    MonsterList getTopHeightMonsters(int count) const;
    /// Each on the toss of a coin.
    MonsterList getHalfGlobalMonsters() const;
    MonsterList GetMonstersInCircle(Vec3 centerPos, float radius) const;
    void CircleDamage(Vec3 centerPos, float radius, float damageValue);
    void LineDamage(Vec3 centerPos, Vec3 dir, float damageValue);

private:
    friend class Monster;

    void Track(Ref<Monster> monster) { monsters.push_back(monster); }
    void Untrack(Ref<Monster> monster);
    /// Gathered when the first monster of a step asks.
    MonsterCrowd& Crowd();

    void LoadMonsters();
    void UpdateWaveIndexDataDisplay();
    void SkipWaves(int count);
    bool CountdownRuns() const;
    void BeginWave();
    /// Every `bossWaveInterval`-th wave is the boss's.
    bool BossWave() const;
    /// After the last wave, no countdown runs and the truck is told it may go.
    void PassLastWave();
    void SpawnMonsters();
    std::string WaveString() const;
    Routine SpawnGroups(std::string wave);
    void SpawnFormation(const MonsterDataBaseSO& type, std::string_view letter, int count);
    Routine ActiveMonsters();
    void EndWave();

    RoutineId grouping{};
    MonsterCrowd crowd;
    uint32_t crowdStep = 0;
    std::vector<Ref<AudioClip>> deathCries;
};
