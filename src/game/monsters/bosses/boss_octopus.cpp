/*
 * Drives a boss that cycles through rest, a walk and one of two attacks by comparing bossTimer
 * with thresholds counted from the entry to each state. MonsterStateLogic runs the handler of the
 * current state on each tick, and the handlers move on through Enter. One-shot steps inside an
 * attack are latched by attackDone and damagePoint, which Walk clears before it starts either
 * attack. The boss itself sets off the burst of the tentacles it spawned, while a bubble steers
 * and strikes on its own once launched.
 */
#include "game/monsters/bosses/boss_octopus.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/platform/steam_achievements.h"
#include "game/truck/body/shields.h"
#include "game/truck/truck_life.h"

COMPONENT(BossOctopus, BossMonster,
          FIELDS(thisOctopusState, damagePoint, shootingBubble, shootingBubbleTimer, tentacleBullet),
          OPERATIONS(TentacleAttackAttackPoint, ShootBubble));
COMPONENT(BossOctopusBubbleBullet, Component, FIELDS(moveDir, moveSpeed));
COMPONENT(BossOctopusTentacleBullet, Component, FIELDS(bossAttackRangeDisplayList, tentacleDistance),
          OPERATIONS(DamagePoint));

namespace {

using State = BossOctopus::OctopusState;

constexpr float bubbleInterval = 0.25f;
constexpr float bubbleWander = 0.05f;
constexpr float bubbleDamage = 1;

}  // namespace

void BossOctopus::OnStart() {
    Monster::OnStart();
    lifeSliderOffset = 6;
    animator = Get<Animator>();
    BeginFight("Audio/Boss/octopusRoar");
}

void BossOctopus::MonsterStateLogic() {
    bossTimer += Time::Delta();
    switch (thisOctopusState) {
        case State::Idle:
            if (bossTimer > 2) {
                Enter(thisOctopusState, State::MovingToPlayer);
                SetParameter("moveForward", 1);
            }
            break;
        case State::MovingToPlayer: Walk(); break;
        case State::TentacleAttacking: Tentacles(); break;
        case State::Dashing: Bubbles(); break;
        case State::AttackOver: break;
    }
    // The stream keeps its own clock beside the state's. Bubbles leaves it on for about three
    // seconds, so at one shot per 0.25 s it gives a dozen bubbles at most; time beyond the
    // interval is dropped, not carried over.
    if (!shootingBubble) return;
    shootingBubbleTimer += Time::Delta();
    if (shootingBubbleTimer > bubbleInterval) {
        shootingBubbleTimer = 0;
        ShootBubble();
    }
}

void BossOctopus::Walk() {
    MoveToTank();
    // Only the x of the step is kept, which holds the walker on the ground line.
    node->SetLocalPosition({Position().x, 0, 0});
    if (distanceToTank < 5 || bossTimer > 3) {
        SetParameter("moveForward", 0);
        // The limit is 6 here, not 5, so a walk that times out at distance 5.5 still ends in
        // bubbles, while one that times out at 8 ends in tentacles.
        const bool close = distanceToTank < 6;
        Enter(thisOctopusState, close ? State::Dashing : State::TentacleAttacking);
        Trigger(close ? "bubble" : "summon");
        attackDone = damagePoint = false;
    }
    node->SetLocalScale({TruckPosition().x > Position().x ? -1.f : 1.f, 1, 1});
}

void BossOctopus::Tentacles() {
    // The time test must come first: std::exchange sets the flag as it reads it, so the other
    // order would spend the latch on the first tick and nothing would spawn.
    if (bossTimer > 2 && !std::exchange(attackDone, true)) {
        TentacleAttackAttackPoint();
        damagePoint = false;
    }
    if (bossTimer > 4 && !std::exchange(damagePoint, true) && tentacleBullet) tentacleBullet->DamagePoint();
    if (bossTimer > 5) {
        Enter(thisOctopusState, State::Idle);
        RemoveTentacles();
    }
}

void BossOctopus::Bubbles() {
    if (bossTimer > 1 && !std::exchange(attackDone, true)) shootingBubble = true;
    // Here damagePoint only latches the end of the stream; no burst belongs to this attack.
    if (bossTimer > 4 && !std::exchange(damagePoint, true)) shootingBubble = false;
    if (bossTimer > 5) Enter(thisOctopusState, State::Idle);
}

void BossOctopus::TentacleAttackAttackPoint() {
    RemoveTentacles();
    // The spot is fixed two seconds before the burst, so a moving truck can leave it. With the
    // truck at x 20, an offset of 1 and the default spacing, the tentacles stand at 16, 21 and 26.
    const Vec3 at = TruckPosition() + Axis::right * static_cast<float>(Random::Int(-1, 1));
    tentacleBullet = Spawn<BossOctopusTentacleBullet>("MonsterBullets/bossOctopusTentacleBullet", at);
    AudioManager::instance->PlayClip("Audio/Monster/burrow");
}

void BossOctopus::ShootBubble() {
    const auto bubble = Spawn<BossOctopusBubbleBullet>("MonsterBullets/bossOctopusBubbleBullet", Position() + Axis::up);
    bubble->moveDir = Axis::right * (TruckPosition().x > Position().x ? 1.f : -1.f);
    AudioManager::instance->PlayClip("Audio/Boss/bubble", 0.6f);
}

void BossOctopus::RemoveTentacles() {
    if (tentacleBullet) tentacleBullet->node->Destroy();
    tentacleBullet = {};
}

void BossOctopus::Dead() {
    if (dead) return;
    Monster::Dead();
    RemoveTentacles();
    Report(&SteamAchievements::KillOctopusBossEvent);
}

void BossOctopusBubbleBullet::OnCreate() { node->DestroyAfter(10); }

void BossOctopusBubbleBullet::OnStep() {
    node->Move(moveDir * (moveSpeed * Time::Delta()));
    // Adding a random vector of length 0.05 turns the course by less than 3 degrees a step, and
    // normalizing keeps the speed at moveSpeed however far the bubble has wandered.
    moveDir = Normalized(moveDir + bubbleWander * Normalized(Vec3(Random::Spread(1), Random::Spread(1), 0)));
    if (Position().y < 0) node->Destroy();
}

void BossOctopusBubbleBullet::OnTriggerEnter(Collider& other) {
    // Colliders without a TrunkShield are passed through, and the bubble lives on.
    if (!other.Get<TrunkShield>()) return;
    node->Destroy();
    TruckLife::instance->Hitted(bubbleDamage, Position());
}

void BossOctopusTentacleBullet::OnStart() {
    for (int i = -1; i <= 1; ++i) {
        const Vec3 at = node->ToWorld({tentacleDistance * i, 2, 0});
        bossAttackRangeDisplayList.push_back(BossAttackRangeDisplay::Box(at, {2, 4}, node));
    }
}

void BossOctopusTentacleBullet::DamagePoint() {
    for (auto display : bossAttackRangeDisplayList) {
        if (display) display->DamagePoint();
    }
    if (const auto burst = Get<Animator>()) burst->Trigger("burst");
    AudioManager::instance->PlayClip("Audio/Boss/slam");
}
