/*
 * Registers the monster type asset and finds the look of one of its levels.
 */
#include "game/monsters/waves/monster_data_base_so.h"

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

STRUCT(MonsterLevelData, FIELDS(monsterName, monsterSprite));
DATA_ASSET(MonsterDataBaseSO, Resource,
           FIELDS(monsterType, monsterPrefab, monsterSplitCount, monsterGapMultiplier, thisMonsterFormationType,
                  monsterLevelDataList, lifeMax, moveSpeed, attackSpeed, attackReadyTime, attackRange, attackDamage));

MonsterLevelData MonsterDataBaseSO::Level(std::string_view letter) const {
    MonsterLevelData found = monsterLevelDataList.empty() ? MonsterLevelData{} : monsterLevelDataList.front();
    for (const MonsterLevelData& level : monsterLevelDataList) {
        // There is no break on a match, so a later duplicate replaces an earlier one; without a
        // match the first entry stays.
        if (level.monsterName == letter) found = level;
    }
    return found;
}
