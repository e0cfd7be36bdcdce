#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "playtest/driver.h"

namespace {

/// One fixed step of a crowd with life bars that has had ten seconds to close in on the truck. No wave runs, so the
/// truck takes no harm.
void BM_MonsterStep(benchmark::State& state) {
    Driver game;
    game.options.scene = "Planet";
    game.Restart();
    game.Wait(0.5f);
    PlanetLandingShip::instance->SetActive(false);
    GameManager::instance->LandingCompleted();
    GameManager::instance->CancelCalls();

    MonsterManager& waves = *MonsterManager::instance;
    waves.monsterWaveTimePause = true;
    const std::vector types{"normal", "walker", "gliding", "dash", "brokenLine"};
    while (std::ssize(waves.toActiveMonstersList) < state.range()) {
        waves.SpawnMonsterGroup(fmt::format("{}_b_20", types[waves.toActiveMonstersList.size() / 20 % types.size()]));
    }
    for (auto monster : waves.toActiveMonstersList) monster->SetActive(true);
    game.Wait(10);

    Service<Clocks>().inStep = true;
    for (auto _ : state) {
        ++Service<Clocks>().step;
        Service<Scene>().RunSteps(Handler::OnStep);
        Service<Physics>().Step();
    }
}
BENCHMARK(BM_MonsterStep)->Arg(1000)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
