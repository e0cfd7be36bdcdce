#pragma once

#include "game/monsters/bosses/boss_frame.h"

class BossAttackRangeDisplay;
class BossOctopusTentacleBullet;

/// A walker. It rests, walks at the truck, and then either bursts three tentacles out of the ground around it or,
/// when close, blows a stream of wandering bubbles.
class BossOctopus : public BossMonster {
public:
    enum class OctopusState { Idle, MovingToPlayer, TentacleAttacking, Dashing, AttackOver };

    OctopusState thisOctopusState = OctopusState::Idle;
    bool damagePoint = false;
    bool shootingBubble = false;
    float shootingBubbleTimer = 0;
    Ref<BossOctopusTentacleBullet> tentacleBullet;

    void OnStart() override;
    void MonsterStateLogic() override;
    /// It turns by its own scale, toward the truck, while it walks.
    void MonsterRotationCheck() override {}
    void Dead() override;

    void TentacleAttackAttackPoint();
    void ShootBubble();

private:
    void Walk();
    void Tentacles();
    void Bubbles();
    void RemoveTentacles();
};

/// A bubble that drifts off its course; it costs the truck 1, between waves too.
class BossOctopusBubbleBullet : public Component {
public:
    Vec3 moveDir;
    float moveSpeed = 4;

    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Three tentacles under the ground, 5 apart, each under a 2 x 4 telegraph until they burst out.
class BossOctopusTentacleBullet : public Component {
public:
    std::vector<Ref<BossAttackRangeDisplay>> bossAttackRangeDisplayList;
    float tentacleDistance = 5;

    void OnStart() override;
    void DamagePoint();
};
