/*
 * Sets a monster up and drives it step by step. The stats must be loaded before OnStart, which
 * fills `lifeCurrent` from `lifeMax`. OnStep first measures the truck, then applies knockback and
 * status effects, runs the method that `thisMonsterEnum` selects, and last breathes, turns and
 * gives way to neighbours. The state methods share that one measurement of distance and direction.
 * An attack saves the state it interrupts in `oldMonsterEnum` and returns to it afterwards, while
 * OnLateFrame turns the results into what is drawn.
 */
#include "game/monsters/monster.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/holders.h"
#include "game/core/presentation/life_slider.h"
#include "game/core/settings/debug_manager.h"
#include "game/core/settings/game_options_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/shots/monster_attack_range_indicator.h"
#include "game/monsters/shots/monster_bullet.h"
#include "game/monsters/status/monster_buff_display.h"
#include "game/monsters/waves/monster_data_base_so.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/truck_manager.h"

COMPONENT(Monster, Component,
          FIELDS(lifeMax, moveSpeed, attackSpeed, attackReadyTime, attackRange, attackDamage, experienceDropChance),
          FIELDS(isBossMonster, isMountainMonster, originalSpriteFaceRight, canBePushed, fixSpeedWithScaling,
                 monsterHeight, monsterCenterOffset, scalingSpeed, monsterScaleMultiplier, scalingSpeedMultiplier,
                 scalingAmplitude, moveDistance, attackPosCurve),
          FIELDS(thisMonsterEnum, oldMonsterEnum, lifeCurrent, dead, canBeHitted, attackTimer, attackDone, scalingTimer,
                 scalingValue, monsterBodySpeed, additionalVelocity, attackStayPos, currentDir, targetDir,
                 flyindDownDir, glidingDir, targetPos, stickOffset),
          FIELDS(monsterPos, trunkPos, dirToTank, distanceToTank, truckRadius, nearbyUnits),
          FIELDS(stuned, frozen, onHitted, slowDown, fragile, onFire, poisoned, bleeding, stunedTimer, frozenTimer,
                 onHittedTimer, slowDownTimer, fragileTimer, fireTimer, poisonedTimer, bleedingTimer, fireTimeLast,
                 poisonedTimeLast, bleedingTimeLast),
          FIELDS(monsterTransform, monsterSpriteRenderer, monsterMatOriginal, monsterMatHittedWhite, shakedOver,
                 canBeHittedWhite, lifeSlider, lifeSliderOffset, monsterBuffDisplay, monsterBuffEffectSystem,
                 monsterAttackRangeIndicator),
          OPERATIONS(Hitted, Pushed, Dead, Stuned, SlowDown, Frozen, OnFire, Poisoned, Bleed, Fragile));

namespace {

constexpr float bodyScale = 4;
constexpr float arrivalTime = 0.25f;
constexpr float climbSpeed = 5;
constexpr float elbowPush = 0.05f;  // For each neighbour and step.

struct LevelFactors {
    float life, speed, range, damage;
};
// One row for each level from 1 to 5. Life grows 25 times with each level, the other stats far
// more slowly.
constexpr LevelFactors levelFactors[] = {
    {1, 1, 1, 1}, {25, 1.25f, 1.2f, 2}, {625, 1.5f, 1.5f, 3.5f}, {15625, 1.75f, 1.75f, 5}, {390625, 2, 2, 10}};

}  // namespace

Vec3 Monster::TruckPosition() { return MinerTruck::Where(); }

bool Monster::TruckHidden() { return MinerTruck::instance && MinerTruck::instance->truckInvisibleAndSpeedUp; }

void Monster::HurtTruck(float damage, Vec3 from) { TruckLife::instance->HittedByMonster(damage, from); }

void Monster::LoadData(const MonsterLevelData& level) {
    // Bosses keep the sprite they were built with, and so does a monster whose level data has
    // none.
    if (!isBossMonster && level.monsterSprite) monsterSpriteRenderer->sprite = level.monsterSprite;
}

void Monster::LoadBaseData(const MonsterDataBaseSO& type) {
    const auto labs = LabsDataTemporary::instance;
    // The cap of 1 means that research can lower a monster's life but not raise it. Without lab
    // data the factor is 1.
    lifeMax = type.lifeMax * (labs ? std::min(labs->monsterResearchLifeMuitiplier, 1.f) : 1);
    // A type with 10 life ends up with 37.5, or with 3.75 when the debug option is on.
    lifeMax = (DebugManager::instance->monsterOneHitDead ? 1 : lifeMax) * 3.75f;
    scalingSpeed = 8 * type.moveSpeed;
    moveSpeed = type.moveSpeed * 0.95f;
    attackSpeed = type.attackSpeed;
    attackReadyTime = type.attackReadyTime;
    attackRange = type.attackRange;
    attackDamage = type.attackDamage * 0.75f;
}

// Multiplies the stats in place, so it must run once after each LoadBaseData: a second call would
// apply the factors again. `scalingSpeed` stays at the type's pace.
void Monster::FixDataByLevel(int level) {
    if (level < 1 || level > std::ssize(levelFactors)) return;
    const LevelFactors& factors = levelFactors[level - 1];
    lifeMax *= factors.life;
    moveSpeed *= factors.speed;
    attackSpeed *= factors.speed;
    attackRange *= factors.range;
    attackDamage *= factors.damage;
}

void Monster::OnCreate() {
    monsterTransform = node;
    monsterSpriteRenderer = GetInChildren<SpriteRenderer>();
    // Recorded at creation, before a hit can swap the material, so that there is an original to go
    // back to.
    if (monsterSpriteRenderer) monsterMatOriginal = monsterSpriteRenderer->material;
    monsterMatHittedWhite = Load<Material>("Mats/MonsterHittedWhite");
    hull = Get<Collider>();
    self = node;
    moveDistance = scalingValue = 1;
}

void Monster::OnEnable() {
    // Before the first OnStart this does nothing, because OnStart does the tracking itself. Later
    // it brings back a monster that was disabled and enabled again.
    if (begun) MonsterManager::instance->Track(this);
}

void Monster::OnDisable() {
    // The manager may already be gone when a scene is torn down.
    if (auto manager = MonsterManager::instance) manager->Untrack(this);
}

void Monster::OnStart() {
    // OnStart can run again to revive a monster; `begun` keeps such a restart from tracking it
    // twice.
    if (!std::exchange(begun, true)) MonsterManager::instance->Track(this);
    lifeCurrent = lifeMax;
    dead = false;
    canBeHitted = shakedOver = canBeHittedWhite = true;
    moveDistance = 1;
    // A random phase keeps a crowd from breathing in unison.
    scalingTimer = Random::Value() * pi;
    attackPosCurve = CurveManager::instance->monsterAttackPosCurve;
    // The height has to be settled before the life bar and the buff display are placed, since both
    // are positioned from it. Bosses keep their configured height.
    if (!isBossMonster && monsterSpriteRenderer && monsterSpriteRenderer->sprite) {
        monsterHeight = monsterSpriteRenderer->sprite->WorldSize().y * bodyScale;
    }
    SpawnLifeSlider();
    // A restart reuses the display and the effect system that the first start made.
    if (!monsterBuffDisplay) monsterBuffDisplay = Spawn<MonsterBuffDisplay>("Prefab/monsterBuffDisplay", node);
    monsterBuffDisplay->node->SetLocalPosition({0, monsterHeight - 0.35f, 0});
    if (!monsterBuffEffectSystem) monsterBuffEffectSystem = node->Add<MonsterBuffEffectSystem>();
    if (TruckManager::instance) truckRadius = TruckManager::instance->truckSize;
    // Kinds read `dirToTank` as soon as this method returns, so it must be measured by then.
    TrackTruck();
}

void Monster::OnStep() {
    TrackTruck();
    // Knockback loses a tenth on each step. Summed over its whole decay, a push of v moves the
    // monster by about 13.5 * v * `Time::step`.
    if (additionalVelocity != Vec3()) {
        // The cut-off keeps the decay out of the denormal numbers, which are slow.
        additionalVelocity *= glm::dot(additionalVelocity, additionalVelocity) > 1e-12f ? 0.9f : 0;
        node->Move(additionalVelocity * Time::step * 1.5f);
    }
    MonsterBuffLogic();
    // A tick of fire, poison or bleeding goes through Hitted and can kill the monster, so it must
    // not go on to act.
    if (!Live()) return;
    if (GameManager::instance->thisGameState != GameState::GameOver) MonsterStateLogic();
    // Acting can be fatal too, for instance when the truck's spikes answer a bite.
    if (!Live()) return;

    MonsterScaling();
    MonsterRotationCheck();
    // A walker holds its own height and a clinging monster follows the truck, so neither is pushed
    // or lifted here.
    if (thisMonsterEnum == MonsterEnum::Walking || thisMonsterEnum == MonsterEnum::StickToTruck) return;
    if (!isBossMonster) KeepDistance();
    // A monster flying down is exempt because it has to pass below 0 to start walking.
    if (Position().y < 0.05f && thisMonsterEnum != MonsterEnum::FlyingDown) Rise(climbSpeed);
}

void Monster::TrackTruck() {
    monsterPos = Position();
    // The aim point is one unit above the truck's position, and every range test on
    // `distanceToTank` measures to there.
    trunkPos = TruckPosition() + Axis::up;
    dirToTank = Normalized(trunkPos - monsterPos);
    distanceToTank = Distance(trunkPos, monsterPos);
}

void Monster::JoinCrowd(MonsterCrowd& crowd) const {
    if (!hull || !hull->Live()) return;
    // An attacker returns to its spot on every step. Counting it where it was shoved to would set a pack trembling.
    const Vec2 back = thisMonsterEnum == MonsterEnum::Attack ? shove : Vec2();
    // The collider knows where its node is, which spares this pass the node.
    const Bounds bounds = hull->WorldBounds();
    // Half the shorter side: a collider 2 wide and 1 high counts as a circle of radius 0.5.
    const float radius = std::min(bounds.Size().x, bounds.Size().y) / 2;
    crowd.Add({hull->NodePosition() - back, bounds.Center() - back, radius, self});
}

void Monster::KeepDistance() {
    const Vec3 position = Position();
    // `shove` is kept after the move because JoinCrowd subtracts it for an attacker.
    shove = elbowPush * MonsterManager::instance->Crowd().Pressure(position, self, nearbyUnits);
    // At height 0.02 a downward push of 0.1 is cut to 0.02; below the ground no downward push is
    // left.
    shove.y = std::max(shove.y, std::min(0.f, -position.y));  // Not into the ground.
    if (shove != Vec2()) SetPosition(position + Vec3(shove, 0));
}

void Monster::MonsterScaling() {
    scalingValue = 1;
    // Without breathing the value stays at 1, so movement is even, and `breathed` is not set,
    // which spares OnLateFrame the rescaling.
    if (!fixSpeedWithScaling) return;
    scalingTimer += Time::Delta() * scalingSpeed * scalingSpeedMultiplier * monsterBodySpeed;
    if (scalingTimer > 2 * pi) scalingTimer -= 2 * pi;
    // The pace swings between 0.35 and 1.65 times normal and averages 1 over a full breath.
    scalingValue = 1 + 0.65f * std::sin(scalingTimer);
    breathed = true;
}

void Monster::OnLateFrame() {
    if (lifeSlider) lifeSlider->SetPosition(node->ShownPosition() + Axis::up * (monsterHeight + lifeSliderOffset));
    // `arrival` starts at 0 and advances only past the test below, so the first breath starts the
    // growth. From then on it finishes even if breathing stops.
    const bool growing = arrival > 0 && arrival < 1;
    if (!std::exchange(breathed, false) && !growing) return;
    arrival = isBossMonster ? 1 : std::min(arrival + Time::Delta() / arrivalTime, 1.f);
    const float size = monsterScaleMultiplier * bodyScale * arrival;
    // Width and height are a quarter of a breath apart, which squashes and stretches the body. At
    // an amplitude of 1, phase 0 gives 1.2 by 1 and a quarter turn later gives 1 by 1.2.
    const Vec2 breath{std::cos(scalingTimer), std::sin(scalingTimer)};
    const Vec2 scale = (1.f + scalingAmplitude * 0.2f * breath) * size;
    monsterSpriteRenderer->node->SetLocalScale({originalSpriteFaceRight ? scale.x : -scale.x, scale.y, 0});
}

void Monster::MonsterRotationCheck() {
    // `turnedAbout` is empty at first, so the first call always sets the rotation; later ones act
    // only on a change of side. While `shakedOver` is false the turn waits, and is made up
    // afterwards.
    if (!shakedOver || turnedAbout == inTruckRight()) return;
    turnedAbout = inTruckRight();
    monsterSpriteRenderer->node->SetLocalRotation(Euler(0, *turnedAbout ? 180 : 0, 0));
}

void Monster::MonsterStateLogic() {
    // A stunned monster's attack timer stands still as well, so the attack resumes where it
    // stopped.
    if (stuned) return;
    switch (thisMonsterEnum) {
        case MonsterEnum::Move: return MoveToTank();
        case MonsterEnum::Attack: return Attack();
        case MonsterEnum::MoveToTargetPos: return MoveToTargetPos();
        case MonsterEnum::Gliding: return Gliding();
        case MonsterEnum::Walking: return WalkingToTank();
        case MonsterEnum::FlyingDown: return FlyingDown();
        case MonsterEnum::StickToTruck: return StickToTruck();
        case MonsterEnum::MoveAway: return;
    }
}

// The length of `dir` counts: a unit vector gives normal speed, and a longer one, such as the
// jumper's velocity, goes faster. When slowed, a speed of 2 becomes 0.7.
void Monster::MoveWithNormalSpeed(Vec3 dir) {
    float speed = moveSpeed * monsterBodySpeed;
    if (slowDown) speed *= 0.35f;
    if (fixSpeedWithScaling) speed *= scalingValue;
    node->Move(dir * (speed * Time::Delta()));
}

void Monster::MoveToTank() {
    // While the truck is hidden the monster neither advances nor starts an attack.
    if (TruckHidden()) return;
    MoveWithNormalSpeed(dirToTank);
    // This approach allows for the truck's real size, whereas EnterAttackIfInReach adds the fixed
    // `truckReach`.
    if (distanceToTank < attackRange + truckRadius) EnterAttackState();
}

void Monster::WalkingToTank() {
    MoveWithNormalSpeed(Axis::right * SideOfTruck());
    EnterAttackIfInReach();
    // The two corrections keep a walker in a band between heights 0 and 0.5.
    if (Position().y < 0) Rise(climbSpeed);
    if (Position().y > 0.5f) Rise(-climbSpeed);
}

void Monster::MoveToTargetPos() {
    MoveWithNormalSpeed(Normalized(targetPos - Position()));
    if (Distance(Position(), targetPos) < 0.25f) thisMonsterEnum = MonsterEnum::Move;
}

void Monster::Gliding() {
    // Turning by under one percent a step is what draws the long curve.
    glidingDir = Lerp(glidingDir, dirToTank, 0.0085f);
    if (Position().y < 0.5f) {
        // Near the ground the course is replaced by a level one, so the glide cannot dive any
        // further.
        glidingDir = Axis::right * SideOfTruck();
        Rise(climbSpeed);
    }
    MoveWithNormalSpeed(glidingDir);
    EnterAttackIfInReach();
}

void Monster::FlyingDown() {
    // The descent bypasses MoveWithNormalSpeed, so neither slowing nor `monsterBodySpeed` affects
    // it.
    node->Move(flyindDownDir * moveSpeed * Time::Delta());
    fixSpeedWithScaling = Position().y < 0;
    if (Position().y < 0) thisMonsterEnum = MonsterEnum::Walking;
}

void Monster::StickToTruck() {
    // The offset may not drop below the truck's own height.
    stickOffset.y = std::max(stickOffset.y, 0.f);
    SetPosition(TruckPosition() + stickOffset);
}

void Monster::EnterAttackIfInReach() {
    if (distanceToTank < attackRange + truckReach) EnterAttackState();
}

void Monster::EnterAttackState() {
    // Call this only from another state. During an attack it would save Attack as the state to
    // return to, and the monster could not leave.
    oldMonsterEnum = std::exchange(thisMonsterEnum, MonsterEnum::Attack);
    attackStayPos = Position();
}

void Monster::ExitAttackState() {
    thisMonsterEnum = std::exchange(oldMonsterEnum, MonsterEnum::Attack);
    attackStayPos = Position();
}

void Monster::Attack() {
    if (TruckHidden()) return;
    attackTimer += Time::Delta() * attackSpeed * monsterBodySpeed;
    if (attackTimer > 1) {
        // The timer runs at `attackSpeed`, so the rest shortens with it: a ready time of 2 at
        // speed 1.25 takes 1.6 seconds. The first attack starts from 0, without a rest.
        attackTimer = -attackReadyTime;
        attackDone = false;
        // Reach is tested only at the end of a cycle, so an attack that has begun runs to its end
        // even if the truck drives off.
        if (distanceToTank > attackRange + truckReach) ExitAttackState();
    }
    if (attackTimer > 0.75f && !std::exchange(attackDone, true)) AttackPoint();
    // The position is worked out from the fixed spot each time, not added to the last one, so the
    // lunge does not drift and shoves do not pile up.
    SetPosition(attackStayPos + dirToTank * attackPosCurve.Evaluate(attackTimer) * moveDistance);
    if (Position().y <= 0) Rise(moveSpeed);
}

void Monster::AttackPoint() {
    // The truck may have moved since the attack began, in which case the bite misses.
    if (distanceToTank <= attackRange + truckRadius) MeleeAttack();
}

void Monster::MeleeAttack() {
    AudioManager::instance->PlayClip("Audio/Monster/bite");
    HurtTruck(attackDamage, Position());
    const RelicManager& relics = *RelicManager::instance;
    // The spikes answer with a share of the truck's full life: 0.05 of 100 sends a hit of 5, which
    // may kill the biter.
    if (relics.truckSpikesCount > 0) Hitted(relics.truckSpikesPercentValue * TruckLife::instance->tankLifeMax);
}

void Monster::SpawnMonsterBullets(int count) {
    if (count > 0) AudioManager::instance->PlayClip("Audio/Monster/spit");
    for (int i = 0; i < count; ++i) {
        // The offsets are symmetrical about the aim. Three bullets get -0.31, 0 and 0.31, about 17
        // degrees apart; two get -0.16 and 0.16, with none in the middle.
        const float aside = (i - (count - 1) / 2.f) * pi / 10;
        const auto bullet = Spawn<MonsterBullet>("MonsterBullets/monsterBullet", Muzzle());
        bullet->SetMoveDir(Normalized(dirToTank + aside * Perpendicular(dirToTank)));
        if (isBossMonster) bullet->BecomeBossBullet();
    }
}

void Monster::Pushed(Vec3 dir) {
    if (canBePushed) additionalVelocity = dir;
}

void Monster::Tint(Color color) {
    for (auto part : monsterSpriteRenderer->node->GetAllInChildren<SpriteRenderer>()) part->color = color;
}

void Monster::SpawnLifeSlider() {
    // With the option off `lifeSlider` stays empty, which is why the methods that use it test it
    // first.
    if (!GameOptionsManager::instance->showMonsterLifeSliders) return;
    lifeSlider = Spawn<LifeSlider>(isBossMonster ? "Prefab/poolObject/lifeSliderBoss" : "Prefab/poolObject/lifeSlider",
                                   Position() + Axis::up * monsterHeight, LifeSliderManager::instance->node);
    lifeSlider->lifeMax = lifeMax;
    // Shifts the bar in steps of 0.1 between -0.2 and 0.5, so the bars of a crowd do not all line
    // up.
    lifeSliderOffset = 0.1f * RoundToInt((Random::Value() - 0.25f) * 6);
}

void Monster::ShowLife(float percent) {
    if (!lifeSlider) return;
    lifeSlider->EnsureStarted();
    lifeSlider->UpdateLifeSlider(percent);
}

void Monster::ShowLifeSlider() {
    if (lifeSlider) lifeSlider->SetActive(true);
}

void Monster::HideLifeSlider() {
    if (lifeSlider) lifeSlider->SetActive(false);
}

void Monster::SpawnBossCloud() { Spawn("Effects/bossCloudEffect", Position(), node)->SetLocalPosition({}); }

void Monster::SpawnBossFightSmoke() { Spawn("Effects/bossFightSmoke", TruckPosition()); }

// Must run before anything uses `monsterAttackRangeIndicator`, as in MonsterBomb::Attack. The
// indicator comes from a pool instead of being spawned.
void Monster::SpawnMonsterAttackRangeIndicator() {
    monsterAttackRangeIndicator =
        MonsterStuffObjectPoolManager::monsterAttackRangeIndicatorPool->TakeAt<MonsterAttackRangeIndicator>(Position());
}
