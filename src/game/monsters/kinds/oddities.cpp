/*
 * Bends the common life cycle for the kinds that explode, multiply or come back. Monsters made
 * here are handed to MonsterManager's Enlist, and the training dummy leaves its list on death and
 * rejoins it on rebirth. Fuses, splits and rebirths finish later, through After or a routine.
 */
#include "game/monsters/kinds/oddities.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/monsters/kinds/fliers.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/shots/monster_attack_range_indicator.h"

COMPONENT(MonsterBomb, Monster);
COMPONENT(MonsterMother, Monster);
COMPONENT(MonsterSplit, Monster, FIELDS(canSplit, monsterSplit));
COMPONENT(MonsterFloatingDamageTest, Monster, FIELDS(startPos));

void MonsterBomb::Attack() {
    constexpr float fuse = 2;
    // This replaces Monster::Attack, which is what clears `attackDone` after each cycle, so the
    // flag stays set and the fuse is lit only once.
    if (std::exchange(attackDone, true)) return;
    After(fuse, &MonsterBomb::Explosion);
    TweenScale(node, 2, fuse);
    TweenColor(monsterSpriteRenderer, Color::red, fuse);
    SpawnMonsterAttackRangeIndicator();
    monsterAttackRangeIndicator->ShowCircleRange(attackRange + 2);
    monsterAttackRangeIndicator->FadeCircle(fuse, attackRange * 2 + 4);
    AudioManager::instance->PlayClip("Audio/Monster/fuse");
}

void MonsterBomb::Explosion() {
    lifeCurrent = 0;
    monsterAttackRangeIndicator->Explosion();
    Spawn("Effects/monsterBombBlast", Position())->SetLocalScale(attackRange + 2);
    AudioManager::instance->PlayClip("Audio/Monster/burst");
    // The damage is a flat 3, whatever `attackDamage` holds. With an `attackRange` of 1 it strikes
    // a truck less than 5 away.
    if (distanceToTank < attackRange + 4) HurtTruck(3, Position());
    Dead();
}

void MonsterMother::SummonMonsters() {
    // The last character of her sprite's path chooses the gliders' sprite: a path ending in b
    // loads monsters/gliding_b. The path must not be empty.
    const char levelLetter = monsterSpriteRenderer->sprite->Path().back();
    const auto colours = Load<Sprite>(fmt::format("monsters/gliding_{}", levelLetter));
    for (bool left : {true, false}) {
        const auto glider = Spawn<MonsterGliding>("Monsters/monsterGliding", Position(), node->Parent());
        // SetGlidingDir derives the course from `dirToTank`, so the glider needs the mother's
        // value first.
        glider->dirToTank = dirToTank;
        glider->SetGlidingDir(left);
        glider->lifeMax = lifeMax;
        glider->monsterSpriteRenderer->sprite = colours;
        MonsterManager::instance->Enlist(glider);
    }
    AudioManager::instance->PlayClip("Audio/Monster/hatch");
}

void MonsterSplit::Hitted(float damageValue) {
    Monster::Hitted(damageValue);
    // `canSplit` is tested last, so only the hit that meets the other conditions uses it up.
    if (canBeHitted && lifePercent() < 0.65f && std::exchange(canSplit, false)) Split();
}

void MonsterSplit::Split() {
    if (!node->Active()) return;
    const auto copy = monsterSplit = Clone(Ref(this), MonsterManager::instance->node);
    copy->canSplit = false;
    copy->monsterScaleMultiplier *= 0.65f;
    copy->lifeSlider = {};
    // A split happens inside a hit, when the body may be wearing the white material. OnCreate
    // records whatever material it finds, so both references are set from the parent's true
    // original.
    copy->monsterSpriteRenderer->material = copy->monsterMatOriginal = monsterMatOriginal;
    MonsterManager::instance->Enlist(copy);
    AudioManager::instance->PlayClip("Audio/Monster/hatch");
    Run(SplitOverIE());
}

Routine MonsterSplit::SplitOverIE() {
    const Vec3 side = Perpendicular(dirToTank);
    TweenMove(node, Position() + side, 1);
    TweenMove(monsterSplit, Position() - side, 1);
    co_await Seconds(1);
    Get<CircleCollider>()->SetEnabled(true);
    // The copy may have been killed during the second of waiting.
    if (monsterSplit) monsterSplit->Get<CircleCollider>()->SetEnabled(true);
}

void MonsterFloatingDamageTest::OnStart() {
    Monster::OnStart();
    startPos = Position();
}

void MonsterFloatingDamageTest::Dead() {
    // Monster::Dead is not called, so this death skips its loot and its report to the wave loop.
    if (std::exchange(dead, true)) return;
    SetPosition({100, 100, 0});
    std::erase(MonsterManager::instance->monstersList, Ref<Monster>(this));
    After(6, &MonsterFloatingDamageTest::Rebirth);
}

void MonsterFloatingDamageTest::Rebirth() {
    // The position must be restored before OnStart, which records it as `startPos`; otherwise the
    // dummy would settle at its hiding place.
    SetPosition(startPos);
    MonsterManager::instance->Enlist(this);
    OnStart();
    HittedWhiteBack();
}
