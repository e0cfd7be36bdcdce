/*
 * Lets the robot open a box once: the touch sets `got`, and OpenBox greys the box, hides its
 * treasure and spawns a random number of crystals.
 */
#include "game/mining/chests/treasure_box.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/rooms/caves.h"

COMPONENT(TreasureBox, Component,
          FIELDS(treasureSpriteRenderer, holeSpriteRenderer, got, gotGraySpriteRenderer, countMin, countMax));

void TreasureBox::SetHoleSprite() {
    if (holeSpriteRenderer) holeSpriteRenderer->sprite = HoleSpriteOfLevel();
}

void TreasureBox::OnTriggerEnter(Collider& other) {
    // The robot is tested first, so another collider does not use up the box. The exchange returns
    // the old flag, which is false only for the first touch.
    if (other.Get<MinerRobot>() && !std::exchange(got, true)) OpenBox();
}

void TreasureBox::OpenBox() {
    if (gotGraySpriteRenderer) gotGraySpriteRenderer->color = {0.2f, 0.2f, 0.2f, 1};
    if (treasureSpriteRenderer) treasureSpriteRenderer->SetActive(false);
    AudioManager::instance->PlayClip("Audio/Mineral/crystal");
    Spawn("Effects/treasureBurst", Position());
    // In a cave the crystals stay with it, which is hidden when the robot leaves.
    const Ref<Cave> cave = GetInParents<Cave>();
    // The upper bound is excluded, so 1 and 4 give one to three crystals.
    for (int left = Random::Int(countMin, countMax); left > 0; --left) {
        Spawn("Prefab/mineralSingle_crystal", Position(), cave ? cave->node : nullptr);
    }
}
