/*
 * Moves each monster of a group by an offset that depends on its index and the formation type.
 * SortByFormation is meant for one call, after the monsters are added: Move is relative, so a
 * second call would shift them again.
 */
#include "game/monsters/waves/monster_formation_root.h"

#include "engine/scene/scene.h"
#include "game/monsters/monster.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

COMPONENT(MonsterFormationRoot, Component, FIELDS(monsterGapMultiplier, thisMonsterFormationType, monsters));

void MonsterFormationRoot::SortByFormation() {
    // One roll for the whole group, from 36 to 144 degrees, keeps its arc together.
    const float sectorCentre = 180 * Random::Real(0.2f, 0.8f);
    for (int index = 0; auto monster : monsters) monster->node->Move(OffsetOf(index++, sectorCentre));
    node->DestroyAfter(0.1f);
}

Vec3 MonsterFormationRoot::OffsetOf(int index, float sectorCentre) const {
    using enum MonsterFormationType;
    switch (thisMonsterFormationType) {
        case Sector: return SectorOffset(index, sectorCentre);
        case HorizontalRandom: return Vec3(2.5f * index - 1.25f * (monsters.size() - 1), 15, 0) + Random::InSquare(1);
        case LeftAndRight: return FlankOffset(index);
        case Grid: return {7 + index % 8, 2.5f + index / 8, 0};
        case SkyCorner:
            return Vec3(index % 2 == 0 ? 20 : -20, 15, 0) + (1.5f + 0.1f * index) * Normalized(Random::InSquare(1));
        case DeepSky: return Vec3(0, 20, 0) + Random::InSquare(Random::Int(1, 3));
    }
    return {};
}

/// Arcs of ten, each farther out than the last.
Vec3 MonsterFormationRoot::SectorOffset(int index, float centre) const {
    // With a multiplier of 1 the places are 8.1 degrees apart, from -40.5 to +32.4 around the
    // centre.
    const float angle = centre + 0.045f * 180 * monsterGapMultiplier * (index % 10 - 5);
    // Integer division: indices 0 to 9 share ring 1, and 10 to 19 ring 1.5, about 30 units out.
    const float ring = 1 + 0.5f * monsterGapMultiplier * (index / 10);
    return 20 * Random::Real(0.9f, 1.1f) * ring * DirectionOf(angle);
}

/// Left and right in turn, unless that side is beyond the world's edge.
Vec3 MonsterFormationRoot::FlankOffset(int index) const {
    const float distance = 25 + 1.2f * monsterGapMultiplier * index;
    const float x = Position().x;
    const auto world = TilesGridChunkManager::instance;
    // Even indices prefer the left and odd ones the right. With a multiplier of 1, index 3 stands
    // 28.6 away, before the jitter.
    const bool left = index % 2 == 0 ? x - distance >= world->worldEdgeLeft : x + distance > world->worldEdgeRight;
    return {(left ? -distance : distance) + Random::Spread(0.35f), 0, 0};
}
