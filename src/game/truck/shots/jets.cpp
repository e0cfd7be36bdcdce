/*
 * Deals a jet's repeated damage from one shared timer, which any overlapping collider winds and
 * which restarts even when that collider is no monster.
 */
#include "game/truck/shots/jets.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/monsters/monster.h"

COMPONENT(JetBullet, DamageBase, FIELDS(timer));
COMPONENT(FlameBullet, JetBullet);
COMPONENT(IceBullet, JetBullet);

void JetBullet::OnTriggerStay(Collider& other) {
    timer += Time::step;
    if (timer <= 1) return;
    timer = 0;
    if (auto monster = other.Get<Monster>()) MonsterStateChange(*monster);
}
