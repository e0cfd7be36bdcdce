/*
 * Runs the cycle of waves: a countdown in OnStep, then a special event or a wave of monsters, then
 * the return to the countdown. SpawnGroups turns the wave's text into inactive monsters in
 * `toActiveMonstersList`, while ActiveMonsters moves them in batches to `monstersList`. Deaths
 * reported through MonsterDead shrink that list, and EndWaveIfCleared closes the wave once both
 * lists are empty and no groups are still to come. `thisMonsterState` ties it together: the
 * countdown runs only in NoMonsters, and a wave can end only outside it.
 */
#include "game/monsters/monster_manager.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/waves/monster_data_base_so.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/monsters/waves/wave_data_manager.h"
#include "game/progression/events/special_events.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/truck_life.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/monster_wave_time_panel.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/ui_round/tutorial/open_scene_events_manager.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(MonsterManager, Component,
          FIELDS(thisMonsterState, monsters, monstersList, toActiveMonstersList, monsterSpawnTimer, waveInterval,
                 waveIntervalIncrements, waveIndex, needUpgradeTime, bossWaveInterval, currentMonstersMapDataSO,
                 currentBossMapDataSO, monsterMapDataSOOverride, monsterDataBaseSOs, monsterWaveTimePause,
                 allWavesSpawned, truckRange, monsterKilledCount, specialEvents, halfIntervalPass),
          OPERATIONS(SpawnMonsterGroup, SkipToBossWave, MonsterTimePauseButton, WaveIndexPlusOne, WaveIndexPlusFifteen,
                     CircleDamage));

namespace {

/// Far more than any wave asks for, and few enough that a mistyped count cannot exhaust the memory.
constexpr int mostInAGroup = 1000;

const LevelMapDataSO& Level() { return *GameManager::instance->currentLevelMapData(); }

/// Past the end of the list, its last entry.
std::string EntryOrLast(const std::vector<std::string>& list, int index) {
    // A negative index gives the first entry, and an empty list an empty string, so callers need
    // not check the range.
    return list.empty() ? "" : list[std::clamp<int>(index, 0, std::ssize(list) - 1)];
}

}  // namespace

void MonsterManager::OnCreate() {
    instance = this;
    deathCries = AudioClip::AllIn("Audio/MonsterDead");
    monsterDataBaseSOs = LoadAll<MonsterDataBaseSO>("MonsterLevelDataSO");
}

void MonsterManager::OnStart() {
    if (DebugManager::instance->skipSpawnMonsterWaitingTime) waveInterval = 2;
    LoadData();
    After(0.1f, &MonsterManager::LoadMonsters);
    // Comes after LoadMonsters, since WaveCount is 0 until the map data is set.
    After(0.2f, &MonsterManager::UpdateWaveIndexDataDisplay);
}

void MonsterManager::LoadMonsters() {
    // An override replaces the ordinary waves only; bosses and their interval still come from the
    // level.
    currentMonstersMapDataSO = monsterMapDataSOOverride ? monsterMapDataSOOverride : Level().monstersMapDataSO;
    currentBossMapDataSO = Level().bossMapDataSO;
    bossWaveInterval = Level().bossWaveInterval;
}

int MonsterManager::WaveCount() const {
    return currentMonstersMapDataSO ? std::ssize(currentMonstersMapDataSO->wavesDataStringList) : 0;
}

void MonsterManager::UpdateWaveIndexDataDisplay() {
    MonsterWaveTimePanel::instance->RenderWaveIndexText(waveIndex);
    MonsterWaveTimePanel::instance->RenderWaveTotalText(WaveCount());
}

// The countdown

void MonsterManager::OnStep() {
    // While the countdown is held, the timer keeps its value and goes on from there.
    if (!CountdownRuns()) return;
    // Levels without mining count eight times as fast: an interval of 40 is over in 5 seconds.
    if (!monsterWaveTimePause) monsterSpawnTimer += Time::step * (Level().noMining ? 8 : 1);
    if (monsterSpawnTimer > waveInterval / 2) halfIntervalPass = true;
    if (monsterSpawnTimer > waveInterval) BeginWave();
    // The factor 1.2 keeps the slider full for the first sixth of the interval; halfway through it
    // stands at 0.6.
    MonsterWaveTimePanel::instance->UpdateWaveTimeSlider(std::min(1.f, 1.2f * (1 - monsterSpawnTimer / waveInterval)));
}

bool MonsterManager::CountdownRuns() const {
    // Until LoadMonsters has set the map data there is nothing to count down to.
    if (allWavesSpawned || thisMonsterState != MonstersState::NoMonsters || !currentMonstersMapDataSO) return false;
    const GameManager& game = *GameManager::instance;
    if (game.relicChoosing || game.minerInSpecialRoom || game.minerInCave) return false;
    if (DebugManager::instance->noMonsters) return false;
    return game.thisGameState == GameState::Idle || game.thisGameState == GameState::Mining ||
           game.thisGameState == GameState::TankMoving;
}

// A wave

void MonsterManager::BeginWave() {
    monsterSpawnTimer = 0;
    // No event ever takes a boss's place.
    specialEvents = !BossWave() && EntryOrLast(Level().waveTypeMapList, waveIndex) == "specialEvent";
    // Without a SpecialEventsManager, the turn is filled by an ordinary wave.
    if (specialEvents && SpecialEventsManager::instance) {
        thisMonsterState = MonstersState::SpecialEvent;
        SpecialEventsManager::instance->SpawnSpecialEvent();
    } else {
        // The state must leave NoMonsters for the wave to be able to end, as EndWaveIfCleared
        // returns at once in that state.
        thisMonsterState = MonstersState::AtLeastOneMonster;
        SpawnMonsters();
    }
    halfIntervalPass = false;
    GameManager::instance->NewWaveBegin();
    if (TruckReturnPanel::instance) TruckReturnPanel::instance->HideReturnButton();
}

void MonsterManager::SpawnMonsters() {
    TruckRangeManager::instance->ShowRange();
    TruckLife::instance->NewWaveEnergyShieldRecharge();
    RelicManager::instance->NewWaveBegin();
    // Both lists are emptied before the groups start, because SpawnGroups fills the second one.
    monstersList.clear();
    toActiveMonstersList.clear();
    // The handle is kept so that ActiveMonsters and EndWaveIfCleared can tell an empty list from
    // one that is still being filled.
    grouping = Run(SpawnGroups(WaveString()));
    GameManager::instance->MonsterShow();
    // Sets the length of the next countdown, not of this wave: 60 with an increment of 5 becomes
    // 65. Special events do not pass here and leave it as it is.
    waveInterval = DebugManager::instance->skipSpawnMonsterWaitingTime ? 1 : waveInterval + waveIntervalIncrements;
    WeaponsDamageStatisticsManager::instance->ResetDamageData();
    Run(ActiveMonsters());
    if (auto recorder = WaveDataManager::instance) recorder->WaveBegin();
    BGMPlayerManager::instance->EnterFightMode();
    AudioManager::instance->PlayClip("Audio/Warning/waveBegin");
}

bool MonsterManager::BossWave() const {
    // With an interval of 5, the boss waves are at indices 4, 9 and 14. The test for a positive
    // interval also guards the remainder against a division by zero.
    return currentBossMapDataSO && bossWaveInterval > 0 && (waveIndex + 1) % bossWaveInterval == 0;
}

std::string MonsterManager::WaveString() const {
    if (BossWave()) {
        // The division numbers the boss waves from 0: with an interval of 5, index 4 gives entry 0
        // and index 9 entry 1.
        return EntryOrLast(currentBossMapDataSO->wavesDataStringList, waveIndex / bossWaveInterval);
    }
    return EntryOrLast(currentMonstersMapDataSO->wavesDataStringList, waveIndex);
}

Routine MonsterManager::SpawnGroups(std::string wave) {
    for (std::string_view group : Split(wave, '/')) {
        for (std::string_view token : Split(group, ',')) SpawnMonsterGroup(token);
        co_await Seconds(0.1f);
    }
}

// A token has the form type_letter_count, such as "x_b_6" for six of type x at letter b. Those
// with fewer than three parts are skipped silently; an unknown type or a count that is unreadable,
// negative or above the limit is logged and spawns nothing.
void MonsterManager::SpawnMonsterGroup(std::string_view token) {
    const auto parts = Split(token, '_');
    if (parts.size() < 3) return;
    if (DebugManager::instance->bossNoSmallMonster && !Contains(parts[0], "boss")) return;
    // Searched from the back, so that of several entries with the same type the last one loaded is
    // used.
    const auto type = std::ranges::find_if(monsterDataBaseSOs.rbegin(), monsterDataBaseSOs.rend(),
                                           [&](auto candidate) { return candidate->monsterType == parts[0]; });
    const auto count = ParseNumber<int>(parts[2]);
    const bool countable = count && *count >= 0 && *count <= mostInAGroup;
    if (type == monsterDataBaseSOs.rend() || !countable) return LogError("bad wave token \"{}\"", token);
    SpawnFormation(**type, parts[1], *count);
}

void MonsterManager::SpawnFormation(const MonsterDataBaseSO& type, std::string_view letter, int count) {
    const auto formation = NewNode("monsterFormationRoot")->Add<MonsterFormationRoot>();
    formation->SetPosition(Monster::TruckPosition());
    formation->thisMonsterFormationType = type.thisMonsterFormationType;
    formation->monsterGapMultiplier = type.monsterGapMultiplier;

    // The split multiplies the count after its limit was checked: a count of 6 with a split of 3
    // makes 24 monsters.
    const int copies = type.monsterSplitCount + 1;
    const MonsterLevelData level = type.Level(letter);
    for (int i = 0; i < count * copies; ++i) {
        const auto monster = Spawn<Monster>(type.monsterPrefab, formation->Position(), node);
        // Monsters wait inactive in the list until ActiveMonsters brings on their batch.
        monster->SetActive(false);
        monster->LoadData(level);
        monster->LoadBaseData(type);
        monster->experienceDropChance = 1.f / copies;
        // Letters count from 1: 'a' is level 1 and 'c' level 3. A longer or empty letter part
        // skips this adjustment.
        if (letter.size() == 1) monster->FixDataByLevel(letter[0] - 'a' + 1);
        toActiveMonstersList.push_back(monster);
        formation->AddMonster(monster);
    }
    // Sorting waits until the formation has all its members.
    formation->SortByFormation();
}

Routine MonsterManager::ActiveMonsters() {
    co_await Seconds(1);
    const MonstersMapDataSO& table = *currentMonstersMapDataSO;
    // At least one a round, or the list would never empty and the loop never end. Boss waves take
    // their batches from the ordinary map's table too.
    const int batchSize = std::max(table.monsterGroupMonsterCountMax, 1);
    const float interval = table.monsterGroupsInterval;
    // With batches of 10, 25 waiting monsters arrive as 10, 10 and 5. An empty list does not stop
    // the loop while groups are still being spawned.
    while (true) {
        EraseDead(toActiveMonstersList);
        const auto batch =
            std::span(toActiveMonstersList).first(std::min<size_t>(batchSize, toActiveMonstersList.size()));
        for (auto monster : batch) {
            monster->SetActive(true);
            Spawn("Effects/monsterArrival", monster->monsterPosFixed());
            monstersList.push_back(monster);
        }
        // Erased only after the loop, since `batch` is a view into this very list.
        toActiveMonstersList.erase(toActiveMonstersList.begin(), toActiveMonstersList.begin() + batch.size());
        if (toActiveMonstersList.empty() && !IsRunning(grouping)) break;
        co_await Seconds(interval);
    }
    // Needed for a wave whose monsters all died before the groups were done, or which had none: no
    // further death would come to end it.
    EndWaveIfCleared();
}

void MonsterManager::Enlist(Ref<Monster> monster) {
    if (monster->node->Parent() != node) monster->node->SetParent(node);
    // Enlisting twice is harmless. Being in this list is what makes the monster's death count
    // towards the end of the wave.
    if (std::ranges::count(monstersList, monster) == 0) monstersList.push_back(monster);
}

void MonsterManager::Untrack(Ref<Monster> monster) {
    // Compared by handle, without reading the monster itself. If it is not in the list, nothing
    // happens.
    const auto found = std::ranges::find(monsters, monster.GetHandle(), &Ref<Monster>::GetHandle);
    if (found != monsters.end()) monsters.erase(found);
}

// Rebuilt on the first call of a step and then shared, so callers in the same step see the same
// positions, even if monsters have moved since. Every entry of `monsters` must still be alive
// here, as each is asked to join.
MonsterCrowd& MonsterManager::Crowd() {
    if (const uint32_t step = Service<Clocks>().step; std::exchange(crowdStep, step) != step) {
        // Each monster and its collider are fetched a few ahead, in the order in which they are found: the monster's
        // slot, the monster, its collider's slot, the collider's first line, which says where the rest is, and then
        // the rest. The collider is fetched whole, with what a move of its node reads: the monsters' steps come next,
        // and a thousand of them find most of it still in the cache. A loop as plain as this one waits on many
        // fetches at once; a step, which waits on one after another, would pay more for them.
        const auto ahead = [this](size_t i) { return i < monsters.size() ? monsters[i].Get() : nullptr; };
        // The distances fall from 16 to 3 because each fetch reads what the one before it brought
        // in. Near the end of the list the fetches run out, which costs nothing but speed.
        for (size_t i = 0; i < monsters.size(); ++i) {
            if (i + 16 < monsters.size()) PrefetchSlot(monsters[i + 16].GetHandle());
            if (const Monster* next = ahead(i + 12)) {
                __builtin_prefetch(&next->hull);
                __builtin_prefetch(&next->thisMonsterEnum);
            }
            if (const Monster* next = ahead(i + 9)) PrefetchSlot(next->hull.GetHandle());
            if (const Monster* next = ahead(i + 6)) __builtin_prefetch(next->hull.Get());
            if (const Monster* next = ahead(i + 3)) {
                if (const Collider* hull = next->hull.Get()) hull->Prefetch();
            }
            monsters[i]->JoinCrowd(crowd);
        }
        // Centres the grid's columns on the truck.
        crowd.Pack(Monster::TruckPosition().x);
    }
    return crowd;
}

void MonsterManager::MonsterDead(Ref<Monster> monster) {
    // Monsters that leave through MonsterDisapear are counted here as well, since both exits go
    // through Leave.
    ++monsterKilledCount;
    // Only a monster that was in the fight can end the wave; one still waiting or never enlisted
    // is just counted.
    if (std::erase(monstersList, monster) > 0) EndWaveIfCleared();
    if (auto record = RoundDataManager::instance) record->MonstersKillCountPlusOne();
    if (auto tutorial = OpenSceneEventsManager::instance) tutorial->MonsterDead();
}

// Safe to call at any moment: it does nothing unless a wave is under way and truly finished. After
// a game over the wave is left open.
void MonsterManager::EndWaveIfCleared() {
    if (thisMonsterState == MonstersState::NoMonsters || IsRunning(grouping)) return;
    if (thisMonsterState == MonstersState::SpecialEvent && MigrationOxRoot::HerdsComing()) return;
    if (GameManager::instance->thisGameState == GameState::GameOver) return;
    // Clears out references to monsters that are gone without having been reported, which would
    // otherwise hold the wave open.
    EraseDead(monstersList);
    if (monstersList.empty() && toActiveMonstersList.empty()) EndWave();
}

// Moves the wave index on without EndWave, so no wave-end rewards or music follow; the state is
// left to SpecialEventOver.
void MonsterManager::MeteorShowerOver() {
    ++waveIndex;
    PassLastWave();
    UpdateWaveIndexDataDisplay();
}

void MonsterManager::SpecialEventOver() {
    thisMonsterState = MonstersState::NoMonsters;
    if (TruckReturnPanel::instance) TruckReturnPanel::instance->ShowReturnButton();
}

void MonsterManager::PassLastWave() {
    // Expects the index to have been raised already: with 20 waves, the last one has passed when
    // it reaches 20.
    if (waveIndex < WaveCount()) return;
    allWavesSpawned = true;
    MainCanvas::instance->ShowTruckReturnPanel();
    // The countdown stops for good now, so the trader comes at once rather than halfway through it.
    GameManager::instance->SpawnWanderingTrader();
}

void MonsterManager::EndWave() {
    StopRoutines();
    TruckRangeManager::instance->HideRange();
    // Raised before the calls that read it, so the record gets the number of waves passed: 1 after
    // the wave at index 0.
    ++waveIndex;
    PassLastWave();
    if (auto record = RoundDataManager::instance) record->SetWaveReached(waveIndex);
    UpdateWaveIndexDataDisplay();
    thisMonsterState = MonstersState::NoMonsters;
    GameManager::instance->AllMonsterDead();
    WeaponsManager::instance->WeaponsUpdateData();
    RelicManager::instance->NewWaveEnd();
    BGMPlayerManager::instance->EnterMiningMode();
    AudioManager::instance->PlayClip("Audio/Warning/waveCleared");
    GameManager::instance->ShowWaveMapCanvas();
    if (TruckReturnPanel::instance) TruckReturnPanel::instance->ShowReturnButton();
    if (auto tutorial = OpenSceneEventsManager::instance) tutorial->WaveOver();
}

void MonsterManager::AllMonstersMoveAway() {
    EraseDead(monstersList);
    for (auto monster : monstersList) monster->TankDestroyed();
}

// For developers

void MonsterManager::SkipToBossWave() {
    monsterSpawnTimer = 0;
    waveIndex = WaveCount() - 1;
    UpdateWaveIndexDataDisplay();
    MonsterWaveTimePanel::instance->BecomeBossWaveSlider();
    // EndWave will add one when the current fight is over. With 20 waves the index goes to 18 in a
    // fight and 19 outside one, and the panel has been given 19 either way.
    if (thisMonsterState == MonstersState::AtLeastOneMonster) --waveIndex;
}

void MonsterManager::SkipWaves(int count) {
    waveIndex += count;
    needUpgradeTime += count;
    UpdateWaveIndexDataDisplay();
}

void MonsterManager::ResetNeedUpgradeTime() {
    needUpgradeTime = 0;
    UpdateWaveIndexDataDisplay();
}

void MonsterManager::MonstersKeepDistance() {
    for (size_t i = 0; i < monsters.size(); ++i) {
        // Starts after `i`, so each pair is handled once.
        for (size_t j = i + 1; j < monsters.size(); ++j) {
            Node &a = *monsters[i]->node, &b = *monsters[j]->node;
            const Vec3 apart = a.Position() - b.Position();
            // Skips pairs in which either stands at a height of 1 or less, and those far enough
            // apart. The limit is on the squared distance, so it is about 0.92 units.
            if (std::min(a.Position().y, b.Position().y) <= 1 || glm::dot(apart, apart) >= 0.85f) continue;
            // `apart` was taken before either moved, so both are pushed along the same line in
            // opposite directions, at one unit a second.
            a.Move(Normalized(apart) * Time::Delta());
            b.Move(-Normalized(apart) * Time::Delta());
        }
    }
}

// Overwrites the list with everything tracked, so the wave then waits for all of them.
void MonsterManager::FindMonsters() { monstersList = monsters; }
