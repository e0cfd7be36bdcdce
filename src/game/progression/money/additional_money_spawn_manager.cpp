/*
 * Spawns pickups at a position: mixed nuggets through MoneyManager, crystals one by one from their
 * prefab. A count of zero or less spawns nothing.
 */
#include "game/progression/money/additional_money_spawn_manager.h"

#include "engine/scene/scene.h"
#include "game/progression/money/money_manager.h"

COMPONENT(AdditionalMoneySpawnManager, Component, OPERATIONS(SpawnMinerals, SpawnCrystal));

void AdditionalMoneySpawnManager::SpawnMinerals(Vec3 pos, int count) {
    MoneyManager::instance->SpawnGoldAndDiamonds(pos, count);
}

void AdditionalMoneySpawnManager::SpawnCrystal(Vec3 pos, int count) {
    for (int i = 0; i < count; ++i) Spawn("Prefab/mineralSingle_crystal", pos);
}
