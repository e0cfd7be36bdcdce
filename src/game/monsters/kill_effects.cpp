/*
 * Plays out two leftovers of a kill: a mark that shrinks and reddens within 0.15 seconds and goes
 * after one, and a coin that heads for the truck at 3 units a second.
 */
#include "game/monsters/kill_effects.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/monsters/monster.h"
#include "game/progression/money/money_manager.h"

COMPONENT(AnchorKillEffect, Component, FIELDS(anchorKillEffectSprite));
COMPONENT(CoinsDropFromMonster, Component);

void AnchorKillEffect::OnStart() {
    anchorKillEffectSprite->node->SetLocalScale(2);
    anchorKillEffectSprite->color = Color::clear;
    TweenScale(anchorKillEffectSprite, 0.5f, 0.15f);
    TweenColor(anchorKillEffectSprite, Color::red, 0.15f);
    node->DestroyAfter(1);
}

void CoinsDropFromMonster::OnStep() {
    const Vec3 truck = Monster::TruckPosition();
    SetPosition(MoveTowards(Position(), truck, 3 * Time::step));
    // The coin pays from just under 4 units away, not on contact.
    if (Distance(Position(), truck) >= 4) return;
    node->Destroy();
    MoneyManager::instance->AddGold(1);
}
