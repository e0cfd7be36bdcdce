/*
 * Starts a monster's status effects and runs them down. Each starter sets its flag from Announce
 * and fills its timer; MonsterBuffLogic then advances the flagged effects, through CountDown for
 * timed ones and CountTicks for those that work in ticks. Starting an effect again refills its
 * timer.
 */
#include "game/core/localisation/localisation_system.h"
#include "game/monsters/monster.h"
#include "game/monsters/status/monster_buff_display.h"

namespace {

constexpr int ticksAfterFirst = 5;

const std::string& Word(std::string_view key) { return LocalisationSystem::GetLocalisedValue(key); }

}  // namespace

/// False for a monster that has not started, on which no effect takes hold.
bool Monster::Announce(std::string_view buffName, std::string_view text) {
    if (!begun) return false;
    FloatText(text);
    monsterBuffDisplay->ShowBuff(buffName);
    return true;
}

void Monster::Stuned() {
    stuned = Announce("stuned", Word("stun"));
    // Filled even when Announce refuses, which has no effect here because MonsterBuffLogic tests
    // the flag first.
    stunedTimer = 3;
}

void Monster::SlowDown() {
    slowDown = Announce("slowDown", Word("slowDown"));
    slowDownTimer = 2;
}

void Monster::Frozen() {
    frozen = Announce("frozen", Word("frozen"));
    frozenTimer = 1;
}

void Monster::Fragile() {
    fragile = Announce("fragile", Word("fragile"));
    fragileTimer = 2;
}

void Monster::OnFire() {
    onFire = Announce("onfire", "fire");
    fireTimeLast = ticksAfterFirst;
    // Zero makes the first tick fall due at the next MonsterBuffLogic; five more follow, 0.25 s
    // apart.
    fireTimer = 0;
}

void Monster::Poisoned() {
    poisoned = Announce("poisoned", Word("poisoned"));
    poisonedTimeLast = ticksAfterFirst;
    poisonedTimer = 0;
}

void Monster::Bleed() {
    bleeding = Announce("bleeding", Word("bleeding"));
    bleedingTimeLast = ticksAfterFirst;
    bleedingTimer = 0;
    if (bleeding) monsterBuffEffectSystem->BleedingBegin();
}

void Monster::MonsterBuffLogic() {
    if (onFire) CountTicks(onFire, fireTimer, fireTimeLast, 0.25f, "onfire");
    if (poisoned) CountTicks(poisoned, poisonedTimer, poisonedTimeLast, 0.25f, "poisoned");
    if (bleeding) {
        CountTicks(bleeding, bleedingTimer, bleedingTimeLast, 0.5f, "bleeding");
        if (!bleeding) monsterBuffEffectSystem->BleedingOver();
    }
    if (slowDown) CountDown(slowDown, slowDownTimer, "slowDown");
    if (onHitted) onHitted = (onHittedTimer -= Time::Delta()) > 0;
    if (fragile) CountDown(fragile, fragileTimer, "fragile");
    // Computed after the countdowns, so an effect that ends now no longer slows. A recent hit
    // outranks slowDown, giving 0.15 rather than 0.5.
    monsterBodySpeed = onHitted ? 0.15f : slowDown ? 0.5f : 1;
    // Freezing waits while a stun runs: applied together, they last 3 + 1 = 4 s.
    if (stuned) {
        CountDown(stuned, stunedTimer, "stuned");
    } else if (frozen) {
        CountDown(frozen, frozenTimer, "frozen");
    }
}

void Monster::CountDown(bool& active, float& timer, std::string_view buffName) {
    active = (timer -= Time::Delta()) > 0;
    if (!active) monsterBuffDisplay->BuffOver(buffName);
}

void Monster::CountTicks(bool& active, float& timer, int& ticksLeft, float period, std::string_view buffName) {
    if ((timer -= Time::Delta()) > 0) return;
    timer = period;
    // With 5 left, five ticks count down to 0; the sixth clears the flag and icon, yet still
    // reaches TakeTick.
    active = ticksLeft > 0;
    if (active) {
        --ticksLeft;
    } else {
        monsterBuffDisplay->BuffOver(buffName);
    }
    if (!dead) TakeTick();
}
