/*
 * Draws the warning circle of a blast: an outline of line points, and a disc whose scale and
 * colour change until Explosion releases the object.
 */
#include "game/monsters/shots/monster_attack_range_indicator.h"

#include "engine/anim/tween.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/pools/pool_managers.h"

COMPONENT(MonsterAttackRangeIndicator, Component, FIELDS(line, circleSprite));

void MonsterAttackRangeIndicator::ShowCircleRange(float radius) {
    constexpr int sides = 19;
    line = GetInChildren<LineRenderer>();
    // Twenty points make 19 sides: the last, at 360 degrees, falls on the first and closes the
    // outline.
    for (int i = 0; i <= sides; ++i) line->SetPoint(i, DirectionOf(i * 360.f / sides) * radius);
}

void MonsterAttackRangeIndicator::UpdateCircleSprite(float radius) { circleSprite->node->SetLocalScale(radius); }

// The sprite is one unit across, so filling an outline of radius 3 takes a `radius` of 6.
void MonsterAttackRangeIndicator::FadeCircle(float time, float radius) { TweenScale(circleSprite, radius, time); }

void MonsterAttackRangeIndicator::UpdateCircleColor(Color color) {
    if (circleSprite) circleSprite->color = color;
}

void MonsterAttackRangeIndicator::Explosion() {
    UpdateCircleColor(Color::red.WithAlpha(0.75f));
    Get<MonsterStuffPoolObject>()->FastRelease();
}
