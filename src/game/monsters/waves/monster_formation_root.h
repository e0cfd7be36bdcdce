#pragma once

#include "engine/scene/component.h"

class Monster;

/// Spreads out the monsters of one wave token, which all start at its position, and then goes away.
class MonsterFormationRoot : public Component {
public:
    enum class MonsterFormationType { Sector, HorizontalRandom, LeftAndRight, Grid, SkyCorner, DeepSky };

    float monsterGapMultiplier = 1;
    MonsterFormationType thisMonsterFormationType = MonsterFormationType::HorizontalRandom;
    std::vector<Ref<Monster>> monsters;

    void AddMonster(Ref<Monster> monster) { monsters.push_back(monster); }
    void SortByFormation();

private:
    Vec3 OffsetOf(int index, float sectorCentre) const;
    Vec3 SectorOffset(int index, float centre) const;
    Vec3 FlankOffset(int index) const;
};
