#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class LifeSlider;
class Material;
class MonsterAttackRangeIndicator;
class MonsterBuffDisplay;
class MonsterBuffEffectSystem;
class MonsterCrowd;
class MonsterDataBaseSO;
class SpriteRenderer;
struct MonsterLevelData;

/// Every enemy of a run. On each step it tracks the truck, acts out its state, breathes, and shoulders its neighbours
/// aside; kinds and bosses override single operations. Its collider is a trigger on its own node, on the layer
/// "Monster", and its body is the first sprite below it, drawn at a quarter of its size.
///
/// Movement and attacks are in monster.cpp, hits and death in monster_damage.cpp, status effects in
/// status/monster_status.cpp.
class Monster : public Component {
public:
    enum class MonsterEnum { Move, Attack, MoveAway, MoveToTargetPos, Gliding, Walking, FlyingDown, StickToTruck };

    /// What the approaches that ignore the truck's own size add to `attackRange`.
    static constexpr float truckReach = 3;

    // What every step reads and writes comes first, packed into few cache lines: a crowd of a thousand is gathered,
    // then stepped, one monster after another, and each pass finds the monsters gone from the cache since the last.

private:
    // What the crowd reads of each monster, beside its state.
    Ref<Collider> hull;
    Ref<Node> self;                   ///< Its node, which the crowd names without reading it.
    Vec2 shove;                       ///< How far its neighbours moved it in the last step.
    float arrival = 0;                ///< Its body grows to full size as this reaches 1.
    bool breathed = false;            ///< Since the last frame.
    std::optional<bool> turnedAbout;  ///< Which way the body was last made to face.

public:
    // State
    MonsterEnum thisMonsterEnum = MonsterEnum::Move;
    MonsterEnum oldMonsterEnum = MonsterEnum::Move;  ///< To return to after an attack.
    float lifeCurrent = 0;
    bool dead = false;
    bool canBeHitted = false;  ///< For weapons to test; Hitted does not.
    bool attackDone = false;
    float attackTimer = 0;  ///< The blow falls at 0.75, and the cycle ends at 1.
    float scalingTimer = 0;
    float scalingValue = 1;
    float monsterBodySpeed = 1;  ///< What status effects leave of its pace.
    Vec3 additionalVelocity;     ///< Knockback.
    Vec3 attackStayPos;

    // As of the start of the step
    Vec3 monsterPos;
    Vec3 trunkPos;  ///< The point of the truck that it aims at.
    Vec3 dirToTank;
    float distanceToTank = 0;
    float truckRadius = 0;

    // Stats. The wave loop overwrites them from the monster's type; a summoned monster keeps its template's.
    float lifeMax = 7;
    float moveSpeed = 0.5f;
    float attackSpeed = 1;
    float attackReadyTime = 2;  ///< The rest between two attacks.
    float attackRange = 1;
    float attackDamage = 1;
    float experienceDropChance = 0;

    // Build
    bool isBossMonster = false;
    bool isMountainMonster = false;  ///< The truck cannot drive through it.
    bool originalSpriteFaceRight = false;
    bool canBePushed = true;
    bool fixSpeedWithScaling = true;  ///< Breathes, and moves in surges with each breath.
    float monsterHeight = 1;
    Vec3 monsterCenterOffset;
    float scalingSpeed = 10;
    float monsterScaleMultiplier = 1;
    float scalingSpeedMultiplier = 1;
    float scalingAmplitude = 1;
    float moveDistance = 1;  ///< Stretches the attack's lunge.

    // Status effects
    bool stuned = false, frozen = false, onHitted = false, slowDown = false, fragile = false;
    bool onFire = false, poisoned = false, bleeding = false;

    bool shakedOver = false, canBeHittedWhite = false;  ///< Looks
    std::vector<Ref<Node>> nearbyUnits;                 ///< As of the start of the step
    Curve attackPosCurve;                               ///< Build

    // Less often. A `TimeLast` counts the ticks of damage that are left after the next.
    Vec3 currentDir, targetDir, flyindDownDir, glidingDir, targetPos, stickOffset;
    float stunedTimer = 0, frozenTimer = 0, onHittedTimer = 0, slowDownTimer = 0, fragileTimer = 0;
    float fireTimer = 0, poisonedTimer = 0, bleedingTimer = 0;
    int fireTimeLast = 0, poisonedTimeLast = 0, bleedingTimeLast = 0;

    // Looks
    Ref<Node> monsterTransform;
    Ref<SpriteRenderer> monsterSpriteRenderer;
    Ref<Material> monsterMatOriginal, monsterMatHittedWhite;
    Ref<LifeSlider> lifeSlider;
    float lifeSliderOffset = 0;
    Ref<MonsterBuffDisplay> monsterBuffDisplay;
    Ref<MonsterBuffEffectSystem> monsterBuffEffectSystem;
    Ref<MonsterAttackRangeIndicator> monsterAttackRangeIndicator;

    void OnCreate() override;
    void OnEnable() override;
    /// May be run again, to bring the monster back at full life.
    void OnStart() override;
    void OnStep() override;
    /// Shows what the steps have worked out: at high speed a frame holds many of them.
    void OnLateFrame() override;
    void OnDisable() override;

    static Vec3 TruckPosition();
    /// The truck takes no harm from monsters between waves.
    static void HurtTruck(float damage, Vec3 from);
    bool inTruckRight() const { return Position().x > TruckPosition().x; }
    float lifePercent() const { return lifeCurrent / lifeMax; }
    /// Where weapons aim, and where hits show.
    Vec3 monsterPosFixed() const { return Position() + monsterCenterOffset; }

    // Set-up by the wave loop, in this order.
    void LoadData(const MonsterLevelData& level);
    void LoadBaseData(const MonsterDataBaseSO& type);
    /// Level 1 and unknown levels change nothing.
    void FixDataByLevel(int level);

    // Behaviour
    virtual void MonsterStateLogic();
    virtual void MonsterScaling();
    virtual void MonsterRotationCheck();
    virtual void EnterAttackState();
    virtual void ExitAttackState();
    virtual void MoveToTank();
    virtual void WalkingToTank();
    virtual void MoveToTargetPos();
    virtual void Gliding();
    virtual void FlyingDown();
    virtual void StickToTruck();
    virtual void Attack();
    /// The moment at which an attack lands.
    virtual void AttackPoint();
    virtual void MeleeAttack();
    virtual void SpawnMonsterBullet() { SpawnMonsterBullets(1); }
    /// A fan centred on the truck.
    virtual void SpawnMonsterBullets(int count);
    void MoveWithNormalSpeed(Vec3 dir);
    /// The monster stops acting, for good.
    void TankDestroyed() { thisMonsterEnum = MonsterEnum::MoveAway; }

    // Hits and death

    /// Takes one hit, after spread, crits and relics. A monster that has not started yet cannot be hit.
    virtual void Hitted(float damageValue);
    /// Replaces any earlier knockback.
    virtual void Pushed(Vec3 dir);
    /// Reports to the wave loop, drops its loot and leaves; only the first call counts.
    virtual void Dead();
    /// Leaves the wave without dying or dropping anything.
    void MonsterDisapear();
    void SpawnDamageValueTextEffect(float damageValue, bool isCrit);
    void HittedWhite();
    void HittedWhiteBack();
    Routine HittedShake();
    void DropExperiencePoint();
    void MonsterDeadSpriteRendererEffect();

    // Status effects. Applying one that is active starts it afresh.
    void Stuned();
    void DizzinessByElectronic() { Stuned(); }
    void SlowDown();
    void Frozen();
    void OnFire();
    void Poisoned();
    void Bleed();
    void Fragile();
    void MonsterBuffLogic();
    void OnFireDamage() { TakeTick(); }
    void PoisonedDamage() { TakeTick(); }
    void BleedingDamage() { TakeTick(); }

    // Accessories
    void SpawnLifeSlider();
    void ShowLifeSlider();
    void HideLifeSlider();
    void SpawnBossCloud();
    void SpawnBossFightSmoke();
    void SpawnMonsterAttackRangeIndicator();

protected:
    static bool TruckHidden();
    /// -1 or 1 along x.
    float SideOfTruck() const { return inTruckRight() ? -1.f : 1.f; }
    void EnterAttackIfInReach();
    /// Moves up, or down for a negative speed, for one step.
    void Rise(float speed) { node->Move({0, speed * Time::Delta(), 0}); }
    /// Colours the body together with its limbs.
    void Tint(Color color);
    void ShowLife(float percent);
    /// Where its shots leave from.
    virtual Vec3 Muzzle() const { return Position(); }

private:
    friend class MonsterManager;

    void TrackTruck();
    void JoinCrowd(MonsterCrowd& crowd) const;
    void KeepDistance();
    float CritChance() const;
    float BoostedDamage(float damage);
    void ExecuteIfLow();
    void Leave();
    void DropLoot();
    void DropBossLoot();
    void FloatText(std::string_view text, Color color = Color::white) const;
    bool Announce(std::string_view buffName, std::string_view text);
    void CountDown(bool& active, float& timer, std::string_view buffName);
    void CountTicks(bool& active, float& timer, int& ticksLeft, float period, std::string_view buffName);
    void TakeTick() { Hitted(std::min(0.02f * lifeMax, 10.f)); }

    bool begun = false;
};
