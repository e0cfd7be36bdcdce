#pragma once

#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "support/game_test.h"

/// A run on the first planet, landed without ceremony, with its countdown paused and the truck at the origin.
class BattleTest : public GameTest {
protected:
    void SetUp() override;

    static MonsterManager& Waves() { return *MonsterManager::instance; }
    /// Starts the next wave now, with that string.
    void BeginWave(const std::string& wave);
    /// A monster of the template "Monsters/monster" + kind that has started. It is part of no wave.
    Ref<Monster> Place(std::string_view kind, Vec2 position, float life = 1000);
    /// The same, but it never moves.
    Ref<Monster> PlaceStill(Vec2 position, float life = 1000);
};
