/*
 * Aims a short-lived beam at its start, fits its collider and lines to `bulletSize`, and casts one
 * ray for the ground. The steps after that just replay the ground effect, while damage goes
 * through `HitMonster`, which ignores contacts until `OnStart` has set `dealDamage`.
 */
#include "game/truck/shots/laser.h"

#include "engine/anim/tween.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

COMPONENT(Laser, DamageBase,
          FIELDS(dir, rayHitPos, groundLayer, laserLength, timer, hitGround, laserHitGroundEffect, laserFlashEffect,
                 laserLineRender, dealDamage));

namespace {

constexpr float reach = 20;
constexpr float lifetime = 0.75f;

}  // namespace

void Laser::OnStart() {
    laserLineRender->SetWidth(bulletSize);
    Get<BoxCollider>()->SetSize({bulletSize, reach});
    node->DestroyAfter(lifetime);
    node->SetUp(dir);
    node->Snap();
    dealDamage = true;

    // The ray follows the up axis, so the node must be aimed first. Without a hit `laserLength`
    // keeps its preset value and `OnStep` does nothing.
    if (const RayHit ground = Raycast(Position(), node->Up(), reach, groundLayer)) {
        hitGround = true;
        rayHitPos = Vec3(ground.point, 0);
        laserLength = ground.distance;
    }
    for (auto line : node->GetAllInChildren<LineRenderer>()) {
        line->SetPoint(1, {0, laserLength, 0});
        const auto narrow = [line](float width) { line->SetWidth(width); };
        // Ends at zero width just as the node is destroyed.
        TweenValue(line, line->startWidth, 0, lifetime, narrow).Eased(Ease::InQuad);
    }
    laserHitGroundEffect->SetLocalScale(2 * bulletSize);
    laserFlashEffect->SetLocalScale(2 * bulletSize);
}

void Laser::OnStep() {
    if (!hitGround) return;
    timer += Time::step;
    if (timer <= 0.15f) return;
    timer = 0;
    laserHitGroundEffect->SetPosition(rayHitPos);
    laserHitGroundEffect->SetAngle(0);
    laserHitGroundEffect->SetActive(true);
}

void Laser::HitMonster(Monster& monster) {
    if (dealDamage) MonsterStateChange(monster);
}
