/*
 * Digs at the tiles around a spent bomb tile in repeated blasts until its node is destroyed.
 */
#include "game/world/tiles/bomb_tile_explosion.h"

#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(BombTileExplosion, Component, FIELDS(explosionRadius));

Routine BombTileExplosion::Detonate() {
    co_await Seconds(0.1f);
    // The first blast comes about 0.2 seconds after the start; the rest follow until the node goes
    // a second after this line.
    Every(0.1f, 0.1f, &BombTileExplosion::Explosion);
    node->DestroyAfter(1);
    Spawn("Effects/miningRocketExplosionEffect", Position())->DestroyAfter(3);
}

void BombTileExplosion::Explosion() {
    for (Ref<TileSingle> tile : OverlapCircle<TileSingle>(Position(), explosionRadius)) tile->Digged(100);
}
