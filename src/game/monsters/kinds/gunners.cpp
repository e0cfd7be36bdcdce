/*
 * Supplies the shots of the kinds that attack from afar. Monster::Attack keeps the timing and
 * calls AttackPoint once a cycle; the overrides here spawn the projectile, and one of them also
 * changes the state.
 */
#include "game/monsters/kinds/gunners.h"

#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/monsters/shots/monster_bullet.h"

COMPONENT(MonsterShooter, Monster, FIELDS(singleShootBulletCount));
COMPONENT(MonsterShooterMoveHorizontal, Monster, FIELDS(attackTime));
COMPONENT(MonsterGiraffe, Monster);
COMPONENT(MonsterLaserWalker, Monster);
COMPONENT(MonsterThrower, Monster);

void MonsterShooterMoveHorizontal::AttackPoint() {
    SpawnMonsterBullet();
    if (++attackTime < 2) return;
    attackTime = 0;
    ChangeTargetPos();
    thisMonsterEnum = MonsterEnum::MoveToTargetPos;
}

void MonsterShooterMoveHorizontal::ChangeTargetPos() {
    // From the truck's right the angle falls between 99 and 171 degrees, from its left between 9
    // and 81, so the direction points up and across.
    const float angle = (inTruckRight() ? 135 : 45) + Random::Real(-36, 36);
    targetPos = TruckPosition() + DirectionOf(angle) * distanceToTank + Random::InSquare(2);
}

void MonsterLaserWalker::AttackPoint() {
    Spawn("MonsterBullets/monsterLaserBullet", Position() + Axis::up * 0.35f);
    AudioManager::instance->PlayClip("Audio/Monster/laser");
}

void MonsterThrower::AttackPoint() {
    const auto glob = Spawn<MonsterBullet>("MonsterBullets/monsterThrowerBullet", Position() + Axis::up);
    glob->SetMoveDir(Normalized(Vec3(SideOfTruck(), 1, 0)));
    // The throw grows with the range: an `attackRange` of 4 gives a speed of 7.
    glob->SetMoveSpeed(attackRange * 1.75f);
    AudioManager::instance->PlayClip("Audio/Monster/lob");
}
