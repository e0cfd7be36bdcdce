#pragma once

#include "engine/scene/component.h"

class WorldText;

/// The labels on a weapon that show its bonuses; each is hidden while it has nothing to show.
class WeaponDataContainer : public Component {
public:
    bool showSpeed = false;
    float attackSpeed = 0;
    Ref<WorldText> additionalDamageTextMesh, additionalSpeedTextMesh, aiLearningDamageTextMesh;

    void OnCreate() override;

    /// Both are fractions.
    void UpdateAdditionalDamageAndSpeed(float damagePercent, float speedPercent);
    /// Shows shots a second in place of the speed bonus.
    void ShowSpeed(float speed);
    void UpdateAILearningAdditionalDamage(float damageValue);

private:
    void ShowData();
};
