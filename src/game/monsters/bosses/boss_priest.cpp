/*
 * Runs a flying boss that rises, closes in, attacks once and retreats, with bossTimer measuring
 * the time spent in each state. MoveToPlayer ends by distance alone, and ChooseAttack then picks
 * the beam or the summons with even odds. The beam is a separate component that aims itself when
 * it starts, but the priest decides when it does damage and when it disappears. Summoned monsters
 * are handed to the MonsterManager and are not tracked here.
 */
#include "game/monsters/bosses/boss_priest.h"

#include "engine/anim/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/platform/steam_achievements.h"
#include "game/monsters/monster_manager.h"

COMPONENT(BossPriest, BossMonster, FIELDS(thisPriestState, damageWork, bossPriestLaserBullet, childSprite),
          OPERATIONS(Shoot, Summon));
COMPONENT(BossPriestLaserBullet, Component, FIELDS(line, targetPos, bossAttackRangeDisplay), OPERATIONS(DamagePoint));

namespace {

using State = BossPriest::PriestState;

constexpr int summonCount = 4;
constexpr float summonShare = 0.05f;
const Color beam = Color::red;

}  // namespace

void BossPriest::OnStart() {
    // The lift comes before the base start, which therefore already sees the raised position.
    node->Move(Axis::up * 10.f);
    Monster::OnStart();
    animator = Get<Animator>();
    BeginFight("Audio/Boss/priestRoar");
}

void BossPriest::MonsterStateLogic() {
    bossTimer += Time::Delta();
    switch (thisPriestState) {
        case State::Idle:
            if (bossTimer > 2) {
                Enter(thisPriestState, State::MoveToPlayer);
                SetParameter("moving", 1);
            } else {
                MoveWithNormalSpeed(Axis::up);
            }
            return;
        case State::MoveToPlayer:
            MoveToTank();
            if (distanceToTank < attackRange) ChooseAttack(Random::Chance(0.5f));
            return;
        case State::Shooting: return Shooting();
        case State::Summoning: return Summoning();
        case State::MovingAway: return MoveAway();
    }
}

void BossPriest::ChooseAttack(bool shoot) {
    Enter(thisPriestState, shoot ? State::Shooting : State::Summoning);
    // Only attackDone is cleared here; damageWork is cleared when the beam is cast, before the
    // later test reads it.
    attackDone = false;
    SetParameter("moving", 0);
}

void BossPriest::Shooting() {
    if (bossTimer > 1 && !std::exchange(attackDone, true)) {
        Shoot();
        Trigger("laser");
        damageWork = false;
    }
    // The beam does its damage about two seconds after the cast and stays for one more, so it is
    // gone well before the state ends at 6 s. The latch is spent even if the beam no longer
    // exists.
    if (bossTimer > 3 && !std::exchange(damageWork, true) && bossPriestLaserBullet) {
        bossPriestLaserBullet->DamagePoint();
        bossPriestLaserBullet->node->DestroyAfter(1);
    }
    if (bossTimer > 6) {
        Enter(thisPriestState, State::MovingAway);
        SetParameter("moving", 1);
    }
}

void BossPriest::Summoning() {
    if (bossTimer > 1 && !std::exchange(attackDone, true)) {
        Summon();
        Trigger("summon");
    }
    if (bossTimer > 5) {
        Enter(thisPriestState, State::MovingAway);
        SetParameter("moving", 1);
    }
}

// Away from the truck and upward. The timer goes on, so the rise that follows is what is left of two seconds.
void BossPriest::MoveAway() {
    // The extra unit takes the priest past the distance that starts an attack: with attackRange 8
    // it attacks inside 8 but backs off to 9.
    if (distanceToTank < attackRange + 1) {
        // With the truck below and to the right, dirToTank (0.8, -0.6) gives (-0.8, 1.6), or about
        // (-0.45, 0.89) once normalized, so the retreat climbs more than it recedes.
        Vec3 away = Axis::up - dirToTank;
        away.z = 0;
        MoveWithNormalSpeed(Normalized(away));
    } else {
        // Set directly, since Enter would restart the timer. A retreat of more than two seconds
        // leaves no rise at all, and Idle moves on at its next tick.
        thisPriestState = State::Idle;
        SetParameter("moving", 0);
    }
}

void BossPriest::Shoot() {
    Log("shoot");
    if (bossPriestLaserBullet) bossPriestLaserBullet->node->Destroy();
    bossPriestLaserBullet = Spawn<BossPriestLaserBullet>("MonsterBullets/bossPriestLaserBullet", Position());
}

void BossPriest::Summon() {
    Log("summon");
    AudioManager::instance->PlayClip("Audio/Boss/cast");
    MonsterManager& waves = *MonsterManager::instance;
    for (int i = 0; i < summonCount; ++i) {
        const auto child = Spawn<Monster>("Monsters/monsterNormal", Position() + dirToTank * 1.5f, waves.node);
        // Each child gets a twentieth of the boss's full life: with lifeMax 1000 that is 50 each
        // and 200 for the four. All of them appear at the same point, 1.5 toward the truck.
        child->lifeMax = lifeMax * summonShare;
        if (childSprite) child->monsterSpriteRenderer->sprite = childSprite;
        waves.Enlist(child);
    }
}

void BossPriest::Dead() {
    if (dead) return;
    Monster::Dead();
    // A beam still charging goes with its caster, so it can't strike after the boss is dead.
    if (bossPriestLaserBullet) bossPriestLaserBullet->node->Destroy();
    bossPriestLaserBullet = {};
    Report(&SteamAchievements::KillBrainBugBossEvent);
}

void BossPriestLaserBullet::OnStart() {
    line = GetInChildren<LineRenderer>();
    line->SetWidth(0.35f);
    line->SetColor(beam);
    // The aim is taken once. The line, the telegraph and the later effect all use this point, so
    // the truck can drive out of it while the beam charges.
    targetPos = Monster::TruckPosition();
    line->points = {Position(), targetPos};
    bossAttackRangeDisplay = BossAttackRangeDisplay::Box(targetPos + Axis::up, {9, 2}, node);
    AudioManager::instance->PlayClip("Audio/Boss/laserCharge");
}

void BossPriestLaserBullet::DamagePoint() {
    if (line) {
        // The thin aiming line of 0.35 widens to 1.5 at the moment of damage.
        line->SetWidth(1.5f);
        line->SetColor(beam);
    }
    if (bossAttackRangeDisplay) bossAttackRangeDisplay->DamagePoint();
    Spawn("Effects/bossAttackEffect", targetPos);
    AudioManager::instance->PlayClip("Audio/Boss/beam");
}
