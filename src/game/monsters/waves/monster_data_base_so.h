#pragma once

#include "engine/assets/resources.h"
#include "game/monsters/waves/monster_formation_root.h"

class Sprite;
class Template;

/// How one level of a monster type looks.
struct MonsterLevelData {
    std::string monsterName;  ///< The level's letter, "a" to "e".
    Ref<Sprite> monsterSprite;
};

/// A monster type that wave strings can name, in "MonsterLevelDataSO". Its stats are those of level "a".
class MonsterDataBaseSO : public Resource {
public:
    std::string monsterType;
    Ref<Template> monsterPrefab;
    int monsterSplitCount = 0;  ///< The extra copies that come with each counted monster.
    float monsterGapMultiplier = 1;
    MonsterFormationRoot::MonsterFormationType thisMonsterFormationType =
        MonsterFormationRoot::MonsterFormationType::Sector;
    std::vector<MonsterLevelData> monsterLevelDataList;
    int lifeMax = 5;
    float moveSpeed = 5;
    float attackSpeed = 1;
    float attackReadyTime = 1;
    float attackRange = 3;
    float attackDamage = 1;

    /// The last entry with that letter, or else the first; a blank one when there is none.
    MonsterLevelData Level(std::string_view letter) const;
};
