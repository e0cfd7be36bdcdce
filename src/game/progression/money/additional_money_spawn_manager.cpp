#include "game/progression/money/additional_money_spawn_manager.h"

#include "engine/scene/scene.h"
#include "game/progression/money/money_manager.h"

COMPONENT(AdditionalMoneySpawnManager, Component, OPERATIONS(SpawnMinerals, SpawnCrystal));

void AdditionalMoneySpawnManager::SpawnMinerals(Vec3 pos, int count) {
    MoneyManager::instance->SpawnGoldAndDiamonds(pos, count);
}

void AdditionalMoneySpawnManager::SpawnCrystal([[maybe_unused]] Vec3 pos, [[maybe_unused]] int count) {
    // TODO(digging): spawn that many of the MineralSingle template Prefab/mineralSingle_crystal at pos.
}
