/*
 * Brings a run to the landed state with the waves paused, then starts waves by rewriting the
 * current wave's string, or places single monsters.
 */
#include "support/battle_test.h"

#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/progression/relics/relic_gifts.h"

void BattleTest::SetUp() {
    Start("Planet");
    ASSERT_TRUE(Until([] { return Waves().WaveCount() > 0; }));
    Waves().monsterWaveTimePause = true;
    PlanetLandingShip::instance->SetActive(false);
    GameManager::instance->LandingCompleted();
    GameManager::instance->CancelCalls();
    // The supply box would stop the truck and pause the run the moment it is driven over.
    for (const auto& box : FindAllInScene<SupplyBox>()) box->node->Destroy();
    Frames(2);
}

void BattleTest::BeginWave(const std::string& wave) {
    Waves().currentMonstersMapDataSO->wavesDataStringList.at(Waves().waveIndex) = wave;
    // A timer past the interval makes the wave due at once, even with the countdown paused.
    Waves().monsterSpawnTimer = Waves().waveInterval + 1;
    ASSERT_TRUE(Until([] { return Waves().thisMonsterState != MonsterManager::MonstersState::NoMonsters; }, 1));
}

Ref<Monster> BattleTest::Place(std::string_view kind, Vec2 position, float life) {
    const auto monster = Spawn<Monster>(fmt::format("Monsters/monster{}", kind), Vec3(position, 0), Waves().node);
    // The life is set before EnsureStarted, so the monster's start already finds it.
    monster->lifeMax = life;
    monster->EnsureStarted();
    return monster;
}

Ref<Monster> BattleTest::PlaceStill(Vec2 position, float life) {
    const auto monster = Place("Normal", position, life);
    // The monster is told that the tank is destroyed, which is what keeps it still.
    monster->TankDestroyed();
    return monster;
}
