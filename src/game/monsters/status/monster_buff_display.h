#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Sprite;

/// The row of status icons over a monster. The names are "stuned", "slowDown", "frozen", "onfire", "poisoned",
/// "bleeding" and "fragile"; any other is ignored.
class MonsterBuffDisplay : public Component {
public:
    Ref<Sprite> bleedingSprite, fragileSprite, frozenSprite, onfireSprite, poisonedSprite, slowDownSprite, stunedSprite;
    Ref<Node> buffPrefab;  ///< A hidden icon to copy.
    Ref<Node> bleedingBuff, fragileBuff, frozenBuff, onfireBuff, poisonedBuff, slowDownBuff, stunedBuff;
    std::vector<Ref<Node>> buffList;  ///< In the order they appeared.

    void OnStart() override { buffPrefab->SetActive(false); }

    void ShowBuff(std::string_view buffName);
    void BuffOver(std::string_view buffName);
    void SortBuffs();
};

/// The drops that fall from a bleeding monster.
class MonsterBuffEffectSystem : public Component {
public:
    Ref<ParticleSystem> bleedingEffect;

    void BleedingBegin();
    void BleedingOver();
};
