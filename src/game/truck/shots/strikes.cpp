/*
 * Deals damage straight to chosen monsters. `SnapBullet` and `WeldingPoint` strike as they start,
 * so their targets must be set before `OnStart`; `TeslaTowerLightning` looks its own up there, and
 * `TopLightningBullet` follows its target until the delayed `DealDamage`.
 */
#include "game/truck/shots/strikes.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"

COMPONENT(SnapBullet, DamageBase, FIELDS(targetMonsters));
COMPONENT(TeslaTowerLightning, DamageBase, FIELDS(lightningLine, targetMonsters, timer, mats, matIndex));
COMPONENT(TopLightningBullet, DamageBase, FIELDS(targetMonster));
COMPONENT(WeldingPoint, DamageBase, FIELDS(targetMonster));

void SnapBullet::OnStart() {
    for (auto monster : targetMonsters) {
        if (monster) HitShowing(*monster, WeaponStuffObjectPoolManager::snapHitEffectPool);
    }
}

void TeslaTowerLightning::OnStart() {
    node->DestroyAfter(0.5f);
    targetMonsters = MonsterManager::instance->getCloestMonsters(Position(), targetCount);
    // The line begins at its own origin and each further point is an offset from here, so the arc
    // visits the monsters in the order the query gave them.
    lightningLine->points = {Vec3()};
    for (auto monster : targetMonsters) {
        lightningLine->points.push_back(monster->monsterPosFixed() - Position());
        HitShowing(*monster, WeaponStuffObjectPoolManager::teslaTowerHitEffectPool);
    }
}

void TeslaTowerLightning::OnFrame() {
    timer += Time::Delta();
    if (timer <= 0.15f) return;
    timer = 0;
    // Needs at least one material. With three, index 2 is followed by 0.
    matIndex = (matIndex + 1) % std::ssize(mats);
    lightningLine->material = mats[matIndex];
}

void TopLightningBullet::OnStep() {
    // Once the target is gone the shot stays where it last was, then ends without effect or sound.
    if (targetMonster) SetPosition(targetMonster->monsterPosFixed());
}

void TopLightningBullet::DealDamage() {
    if (targetMonster) {
        HitShowing(*targetMonster, WeaponStuffObjectPoolManager::topLightningHitEffectPool);
        AudioObjectPoolManager::instance->weaponTopLightningAudioPool.PlayAt(Position());
    }
    node->Destroy();
}

void WeldingPoint::OnStart() {
    node->DestroyAfter(1);
    if (targetMonster) MonsterStateChange(*targetMonster);
}
