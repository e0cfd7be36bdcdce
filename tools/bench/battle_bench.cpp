#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "playtest/driver.h"

namespace {

/// A crowd with life bars, too tough to die, that has had ten seconds to close in on the truck. No wave runs, so the
/// truck takes no harm.
void Besiege(Driver& game, int crowd) {
    game.options.scene = "Planet";
    game.Restart();
    game.Wait(0.5f);
    PlanetLandingShip::instance->SetActive(false);
    GameManager::instance->LandingCompleted();
    GameManager::instance->CancelCalls();

    MonsterManager& waves = *MonsterManager::instance;
    waves.monsterWaveTimePause = true;
    const std::vector types{"normal", "walker", "gliding", "dash", "brokenLine"};
    while (std::ssize(waves.toActiveMonstersList) < crowd) {
        waves.SpawnMonsterGroup(fmt::format("{}_b_20", types[waves.toActiveMonstersList.size() / 20 % types.size()]));
    }
    for (auto monster : waves.toActiveMonstersList) {
        monster->lifeMax = 1e6f;
        monster->SetActive(true);
    }
    game.Wait(10);
}

/// One fixed step of the crowd alone.
void BM_MonsterStep(benchmark::State& state) {
    Driver game;
    Besiege(game, state.range());
    Service<Clocks>().inStep = true;
    for (auto _ : state) {
        ++Service<Clocks>().step;
        Service<Scene>().RunSteps(Handler::OnStep);
        Service<Physics>().Step();
    }
}
BENCHMARK(BM_MonsterStep)->Arg(1000)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// The same under fire from all seventeen weapons, at eight times the speed. An iteration is one fixed step together
/// with its share of the frames' work, drawing aside.
void BM_BattleStep(benchmark::State& state) {
    Driver game;
    Besiege(game, state.range());
    for (std::string_view key : weaponKeys) BluePrintAndUnlockManager::instance->EquipWeapon(std::string(key));
    WeaponsManager::instance->GetWeapons();
    Time::SetScale(8);
    game.Wait(2);

    constexpr int stepsInThreeFrames = 20;
    const uint32_t firstStep = Service<Clocks>().step;
    while (state.KeepRunningBatch(stepsInThreeFrames)) game.Frames(3);
    state.counters["steps"] = Service<Clocks>().step - firstStep;
    state.counters["monsters"] = double(MonsterManager::instance->monsters.size());
    state.counters["weapons_hitting"] = WeaponsDamageStatisticsManager::instance->activeWeaponCount;
}
BENCHMARK(BM_BattleStep)->Arg(1000)->Arg(2000)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
