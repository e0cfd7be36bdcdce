// The abilities that move the truck or change its state.

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/abilities/truck_ability_data_manager.h"
#include "game/truck/abilities/truck_ability_shots.h"
#include "game/truck/body/shields.h"
#include "game/truck/body/truck_animation.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(TruckAbilityDashBullet, Component,
          FIELDS(startPos, posOffsetCurve, posOffsetMaxLength, timer, fireEffects, fireEffectTimer, fireSizeCurrent,
                 fireSizeLastFrame, curveValue, dashAudioSource, dashingRight));
COMPONENT(InvisibleSpeedUpBullet, Component, FIELDS(timer, lastTime), OPERATIONS(InvisibleOver));
COMPONENT(TruckAbilityJumpBullet, Component,
          FIELDS(startPos, jumpHeightCurve, jumpHeightMax, timer, truckAnimator, jumping, jumpUpTimer, jumpUp,
                 landingTimer, landing, landedTimer, landed, landedDamageValue),
          OPERATIONS(BeginJump));
COMPONENT(SuperVisionBullet, Component, OPERATIONS(SuperVisionOver));

namespace {

// Needs a truck in the scene; the abilities here use it without a check.
MinerTruck& Truck() { return *MinerTruck::instance; }
const TruckAbilityDataManager& Values() { return *TruckAbilityDataManager::instance; }
float Side(bool right) { return right ? 1.f : -1.f; }

}  // namespace

void TruckAbilityDashBullet::OnStart() {
    node->DestroyAfter(1.5f);
    startPos = Truck().Position();
    node->SetPosition(startPos);
    // Taken once, so turning the truck during the dash does not change its course.
    dashingRight = Truck().movingRight;
}

void TruckAbilityDashBullet::OnStep() {
    if (timer < 1) {
        timer += Time::step;
        curveValue = posOffsetCurve.Evaluate(timer);
        // The offset is always measured from startPos, not added up step by step. With a curve
        // value of 0.5 and a length of 7, the truck is 3.5 from where it began, unless FixPos
        // corrects it.
        const Vec3 to = Truck().FixPos(startPos + Axis::right * (Side(dashingRight) * curveValue * posOffsetMaxLength));
        Truck().node->SetPosition(to);
        node->SetPosition(to);
    }
    // Counts steps, not seconds: the fire changes at every fourth one. This goes on after the dash
    // itself ends at 1 s, so the flames settle.
    if (++fireEffectTimer > 3) UpdateFire();
}

void TruckAbilityDashBullet::UpdateFire() {
    fireEffectTimer = 0;
    fireSizeLastFrame = fireSizeCurrent;
    fireSizeCurrent = curveValue;
    // The curve's rise since the last update stands for the truck's speed. A rise of 0.05 gives
    // scale 1.5, volume 0.75 and pitch 1.25; with no rise they are 1, 0.5 and 1.
    const float surge = fireSizeCurrent - fireSizeLastFrame;
    for (Ref<Node> fire : fireEffects) {
        fire->SetLocalScale(10 * surge + 1);
        if (!dashingRight)
            fire->SetLocalRotation(glm::angleAxis(pi, Axis::up));  // The flame trails behind, to the right.
    }
    if (!dashAudioSource) return;
    dashAudioSource->volume = 5 * surge + 0.5f;
    dashAudioSource->pitch = 5 * surge + 1;
}

void TruckAbilityDashBullet::OnFrame() {
    // Mutes the dash while time is stopped; the next UpdateFire sets the volume again.
    if (Time::Scale() == 0 && dashAudioSource) dashAudioSource->volume = 0;
}

void InvisibleSpeedUpBullet::OnStart() {
    // At level 1 this is 1 * 2 + 5 = 7 seconds.
    lastTime = Values().invisibleSpeedUpLastTimeCurrentValue;
    Truck().truckInvisibleAndSpeedUp = true;
    TruckManager::instance->currentTruckSelf->EnterInvisible();
    if (TrunkShield::instance) TrunkShield::instance->HideShield();
    AudioManager::instance->PlayClip("Audio/truckAbility/invisible", 0.35f);
}

void InvisibleSpeedUpBullet::OnStep() {
    timer += Time::step;
    if (timer >= lastTime) InvisibleOver();
}

// Undoes each change made in OnStart, so anything added there needs its reverse here. It is also
// an operation and may end the effect before its time.
void InvisibleSpeedUpBullet::InvisibleOver() {
    Truck().truckInvisibleAndSpeedUp = false;
    TruckManager::instance->currentTruckSelf->EndInvisible();
    node->Destroy();
    if (TrunkShield::instance) TrunkShield::instance->ShowShield();
}

void TruckAbilityJumpBullet::OnStart() {
    // Only legs that are present and active count. Otherwise truckAnimator stays empty and Cue
    // does nothing.
    if (const auto legs = TruckAnimator::truckSpiderAnimatorInstance; legs && legs->node->Active()) {
        truckAnimator = legs->animator;
    }
    startPos = Truck().Position();
    node->SetPosition(startPos);
    Cue("jumpReady");
    // OnStep waits for this, which leaves half a second for the "jumpReady" cue before the truck
    // lifts.
    After(0.5f, &TruckAbilityJumpBullet::BeginJump);
    landedDamageValue = Values().jumpLandedDamageCurrentValue;
    AudioManager::instance->PlayClip("Audio/truckAbility/truckJump", 0.35f);
}

void TruckAbilityJumpBullet::OnStep() {
    if (!jumping) return;
    float x = Truck().Position().x;
    if (timer < 1) {
        timer += Time::step;
        const float height = jumpHeightCurve.Evaluate(timer);
        // Height follows the curve from startPos.y, but x moves on from where the truck is now, so
        // it can turn in the air. With jumpHeightMax 4 and a step of 0.02 it goes 0.08 sideways,
        // and a curve value of 0.5 puts it 2 up.
        const Vec3 to = Truck().FixPos(
            {x + Side(Truck().movingRight) * jumpHeightMax * Time::step, startPos.y + height * jumpHeightMax, 0});
        Truck().node->SetPosition(to);
        // FixPos may have changed x, and the landing must use the corrected one.
        x = to.x;
    }
    // Each flag lets its cue through once. The checks stand in order, so a long step that passes
    // several marks still gives the cues in sequence.
    if (!jumpUp && timer > jumpUpTimer) Cue("jumpUp"), jumpUp = true;
    if (!landing && timer > landingTimer) Cue("landing"), landing = true;
    // Must come before the end of the jump below, which destroys the node.
    if (!landed && timer > landedTimer) Land(x);
    if (timer >= 1) {
        // Sets the truck on the ground at height 0, whatever the curve's last value.
        Truck().node->SetPosition({x, 0, 0});
        node->Destroy();
    }
}

void TruckAbilityJumpBullet::Cue(std::string_view trigger) const {
    if (truckAnimator) truckAnimator->Trigger(trigger);
}

void TruckAbilityJumpBullet::Land(float x) {
    landed = true;
    Cue("landed");
    AudioManager::instance->PlayClip("Audio/truckAbility/truckJumpLanded", 0.35f);
    Spawn("Effects/truckAbility/truckJumpLandedEffect", Vec3(x, 0, 0))->DestroyAfter(5);
    MainCam::instance->CameraShake();
    std::vector<Ref<Monster>> struck;
    // No layer is given, because the blow is for tiles as well as monsters.
    for (Ref<Collider> collider : OverlapBox(Vec2(x, 0), {5, 1})) {
        if (const auto tile = collider->Get<TileSingle>()) tile->Digged(landedDamageValue);
        const auto monster = collider->Get<Monster>();
        // A monster with several colliders in the box is hit, stunned and pushed once.
        if (!monster || monster->dead || std::ranges::count(struck, monster)) continue;
        struck.push_back(monster);
        monster->Hitted(landedDamageValue);
        monster->Stuned();
        // Pushes away from the landing point; a monster exactly at x goes left.
        monster->Pushed(Axis::right * Side(monster->Position().x > x));
    }
}

void SuperVisionBullet::OnStart() {
    // The flag changes before Refresh, both here and at the end, so that the others update with
    // the new state.
    Truck().truckSuperVision = true;
    Refresh();
    // At level 1 the effect lasts 1 * 5 + 5 = 10 seconds.
    After(TruckAbilityDataManager::instance->superVisionLastTimeCurrentValue, &SuperVisionBullet::SuperVisionOver);
    AudioManager::instance->PlayClip("Audio/truckAbility/superVision", 0.75f);
}

void SuperVisionBullet::SuperVisionOver() {
    Truck().truckSuperVision = false;
    Refresh();
    node->Destroy();
}

void SuperVisionBullet::Refresh() {
    MainCam::instance->UpdateView();
    MonsterManager::instance->LoadData();
    // ShowRange reads its radius from the MonsterManager, so this follows LoadData.
    if (TruckRangeManager::instance) TruckRangeManager::instance->ShowRange();
    if (WeaponsManager::instance) WeaponsManager::instance->WeaponsUpdateData();
}
