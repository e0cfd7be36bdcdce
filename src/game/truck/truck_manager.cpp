/*
 * Picks the truck model from the stored choice and connects it to the rest of the truck.
 * `TruckManager` selects it in `OnCreate` and copies its size, which `OnStart` hands to the
 * shield. The active `TruckSelf` takes over the weapons and the truck's animation, and can fade
 * its sprites.
 */
#include "game/truck/truck_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/body/truck_animation.h"
#include "game/truck/miner_truck.h"
#include "game/truck/weapons/weapons_manager.h"

COMPONENT(TruckSelf, Component,
          FIELDS(truckSize, truckMoveSpeedMultiplier, attackSpeedMultiplier, attackDamageMultiplier, lifeMultiplier,
                 additionalWeaponCount, weaponsRoot, truckSpriteRenderList));
// After the truck and before everything that reads the model.
COMPONENT(TruckManager, Component, ORDER(-510),
          FIELDS(thisTruckType, truckWolf, truckBerserker, truckBeast, truckThreeHands, currentTruckSelf, truckIndex,
                 truckSize));

void TruckSelf::OnEnable() {
    const auto weapons = WeaponsManager::instance;
    // A model that is not under a `MinerTruck` must not pull the weapons over to itself.
    if (!weaponsRoot || !weapons || !GetInParents<MinerTruck>()) return;
    weapons->weaponsRoot = weaponsRoot;
    weapons->node->SetParentKeepingLocal(weaponsRoot);
}

void TruckSelf::OnStart() {
    if (MinerTruck::instance) MinerTruck::instance->currentTruckAnimation = GetInChildren<TruckAnimation>();
}

void TruckSelf::EnterInvisible() {
    // Beams and glows are translucent by design, and would come back opaque.
    for (Ref<SpriteRenderer> sprite : node->GetAllInChildren<SpriteRenderer>()) {
        // Sprites already faded are skipped but stay in the list, so entering twice adds no
        // duplicates.
        if (sprite->color.a == 1) truckSpriteRenderList.push_back(sprite);
    }
    SetOpacity(0.35f);
}

void TruckSelf::SetOpacity(float alpha) {
    // Sprites may have been destroyed since they were collected.
    EraseDead(truckSpriteRenderList);
    for (Ref<SpriteRenderer> sprite : truckSpriteRenderList) sprite->color.a = alpha;
    // Forgets the sprites once opaque, so that the next fade collects them anew.
    if (alpha == 1) truckSpriteRenderList.clear();
}

void TruckManager::OnCreate() {
    instance = this;
    truckIndex = PlayerPrefsManager::StoredTruck();
    thisTruckType = static_cast<TruckType>(truckIndex);
    SetData();
}

void TruckManager::OnStart() { TrunkShield::instance->SetShield(truckSize); }

void TruckManager::SetData() {
    // The order must match `TruckType`, whose value is the index. `at` throws for a stored index
    // outside the four.
    const std::array models{truckWolf, truckBerserker, truckBeast, truckThreeHands};
    currentTruckSelf = models.at(static_cast<size_t>(thisTruckType));
    truckSize = currentTruckSelf->truckSize;
    for (Ref<TruckSelf> model : models) model->SetActive(model == currentTruckSelf);
}

void TruckManager::TruckDestroyed() {
    if (const auto engine = currentTruckSelf->GetInChildren<AudioSource>()) engine->Stop();
}
