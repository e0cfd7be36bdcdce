#pragma once

// What the five bosses share: the telegraph that warns of an area attack, and the smoke of the fight.

#include "game/monsters/monster.h"

class Animator;
class LineRenderer;
class SpriteRenderer;
class SteamAchievements;

/// What every boss is: a monster whose states give way to a timed cycle of its own, counted by `bossTimer` in the
/// seconds of its current step. Stuns do not pause it; slowing still drags its moves.
class BossMonster : public Monster {
public:
    float bossTimer = 0;
    Ref<Animator> animator;

protected:
    /// The cloud around it, the dust under the truck and its roar. Each boss calls it at the end of its start.
    void BeginFight(std::string_view roar);
    /// Moves the cycle on to another step, from its beginning.
    template <class State>
    void Enter(State& field, State to) {
        field = to;
        bossTimer = 0;
    }
    void Trigger(std::string_view trigger) const;
    void SetParameter(std::string_view parameter, float value) const;
    /// Its death cry, and the news for the stats service.
    static void Report(void (SteamAchievements::*kill)());
};

/// The warning of an area attack: an outline first, then, at the attack's moment, a damage area that costs the truck's
/// shield 5 each time it enters (100 in the tutorial). It destroys itself 10 s after it is made, or `lastTime` after
/// its damage moment.
class BossAttackRangeDisplay : public Component {
public:
    Ref<LineRenderer> line;
    Ref<SpriteRenderer> attackArea;  ///< The area that `DamagePoint` switches on.
    Ref<SpriteRenderer> attackAreaBox, attackAreaCircle;
    Ref<SpriteRenderer> warningArea;  ///< The faint fill of the warning, scaled with the box.
    float lastTime = 0.25f;

    /// Makes one at `pos`, showing a box of that size centred there.
    static Ref<BossAttackRangeDisplay> Box(Vec3 pos, Vec2 size, Ref<Node> parent = {});
    /// Destroys the display, if it is still there, and forgets it.
    static void Discard(Ref<BossAttackRangeDisplay>& display);
    /// Puts a new box in the place of the display that `display` holds.
    static void Replace(Ref<BossAttackRangeDisplay>& display, Vec3 pos, Vec2 size);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetPos(Vec3 pos) { SetPosition(pos); }
    /// A rectangle of size.x by size.y, centred on the display; `pos` is not used.
    void ShowBox(Vec3 pos, Vec3 size);
    void ShowCircle(Vec3 pos, float radius);
    void SetLastTime(float seconds) { lastTime = seconds; }
    void DamagePoint();
    void BoxTest() { ShowBox(Position(), {3, 3, 1}); }
    void CircleTest() { ShowCircle(Position(), 3); }
};

/// The dust of a boss fight, which keeps to the ground under the truck.
class BossFightSmoke : public Component {
public:
    static inline Ref<BossFightSmoke> instance;

    void OnCreate() override { instance = this; }
    void OnStep() override;

    /// Stops the dust, which settles for 5 s. Nothing happens when there is none.
    static void DestroySmoke();
};
