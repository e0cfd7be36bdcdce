#pragma once

#include "engine/scene/component.h"

class TruckAbilityDataSO;

/// ROW(ability, current value, next value, gain per level, value at level 0)
#define TRUCK_ABILITY_VALUES(ROW)                                                                                \
    ROW(dash, dashDistanceCurrentValue, dashDistanceNextValue, 3, 4)                                             \
    ROW(invisibleSpeedUp, invisibleSpeedUpLastTimeCurrentValue, invisibleSpeedUpLastTimeNextValue, 2, 5)         \
    ROW(invisibleSpeedUp, invisibleSpeedUpAddPercentCurrentValue, invisibleSpeedUpAddPercentNextValue, .2f, .3f) \
    ROW(jump, jumpHeightCurrentValue, jumpHeightNextValue, 1, 4)                                                 \
    ROW(jump, jumpLandedDamageCurrentValue, jumpLandedDamageNextValue, 5, 5)                                     \
    ROW(superVision, superVisionRangeCurrentValue, superVisionRangeNextValue, 2, 3)                              \
    ROW(superVision, superVisionLastTimeCurrentValue, superVisionLastTimeNextValue, 5, 5)                        \
    ROW(energyScissors, energyScissorsDamageCurrentValue, energyScissorsDamageNextValue, 20, 20)                 \
    ROW(blackHole, blackHoleRangeCurrentValue, blackHoleRangeNextValue, 1, 2)                                    \
    ROW(blackHole, blackHoleLastTimeCurrentValue, blackHoleLastTImeNextValue, 4, 4)                              \
    ROW(monsterTrap, monsterTrapLastTimeCurrentValue, monsterTrapLastTimeNextValue, 6, 6)                        \
    ROW(breakDownLaser, breakDownLaserDamageCurrentValue, breakDownLaserDamageNextValue, 5, 5)                   \
    ROW(breakDownLaser, breakDownLaserLastTimeCurrentValue, breakDownLaserLastTimeNextValue, 10, 10)             \
    ROW(deathCross, deathCrossDamageCurrentValue, deathCrossDamageNextValue, 20, 20)                             \
    ROW(missileLuncher, missileLuncherDamageCurrentValue, missileLuncherDamageNextValue, 4, 6)

#define DECLARE_ABILITY_VALUE(ability, current, next, ...) float current = 0, next = 0;

/// The run's level of each truck ability, the values that follow from it, and the offers of further levels.
/// An ability's name is the prefix of its level field. Nothing here is saved.
class TruckAbilityDataManager : public Component {
public:
    static inline Ref<TruckAbilityDataManager> instance;

    int dashLevel = 0, invisibleSpeedUpLevel = 0, jumpLevel = 0, superVisionLevel = 0, energyScissorsLevel = 0,
        blackHoleLevel = 0, monsterTrapLevel = 0, breakDownLaserLevel = 0, deathCrossLevel = 0, missileLuncherLevel = 0;
    std::vector<Ref<TruckAbilityDataSO>> allTruckAbilityDataSOs;
    std::vector<Ref<TruckAbilityDataSO>> targetTruckAbilityDataSOlist;  ///< The last offer.
    TRUCK_ABILITY_VALUES(DECLARE_ABILITY_VALUE)

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void SetData();
    /// Grants the ability, or its next level.
    void GetTruckAbility(Ref<TruckAbilityDataSO> ability);
    /// The same by name; an unknown name grants nothing.
    void Grant(std::string_view abilityName);
    /// Different abilities that the truck's model may have: `count` of them, or all if there are fewer.
    std::vector<Ref<TruckAbilityDataSO>> GetTargetTruckAbilityDataSOs(int count);

    /// These give none, or 0, for an unknown name.
    static Ref<TruckAbilityDataSO> loadTruckAbilityDataSOByName(std::string_view abilityName);
    float GetValueByString(std::string_view valueName) const;
    int GetLevelByString(std::string_view abilityName) const;

private:
    void SetTruckDefaultAbility();
    void LevelUp(std::string_view abilityName);
};

#undef DECLARE_ABILITY_VALUE
