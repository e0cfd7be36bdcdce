/*
 * Keeps a centred row of status icons and a bleeding effect for a monster. ShowBuff and BuffOver
 * look a name up in one table, whose member pointers lead to the sprite and the icon slot of that
 * status. A filled slot means the icon is showing, and `buffList` holds the same icon, so both
 * must change together.
 */
#include "game/monsters/status/monster_buff_display.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

COMPONENT(MonsterBuffDisplay, Component,
          FIELDS(bleedingSprite, fragileSprite, frozenSprite, onfireSprite, poisonedSprite, slowDownSprite,
                 stunedSprite, buffPrefab, bleedingBuff, fragileBuff, frozenBuff, onfireBuff, poisonedBuff,
                 slowDownBuff, stunedBuff, buffList));
COMPONENT(MonsterBuffEffectSystem, Component, FIELDS(bleedingEffect));

namespace {

using Display = MonsterBuffDisplay;

struct Buff {
    std::string_view name;
    Ref<Sprite> Display::*sprite;
    Ref<Node> Display::*icon;
};

// A new status needs a row here as well as its two fields, or its name is ignored.
constexpr Buff buffs[] = {
    {"bleeding", &Display::bleedingSprite, &Display::bleedingBuff},
    {"fragile", &Display::fragileSprite, &Display::fragileBuff},
    {"frozen", &Display::frozenSprite, &Display::frozenBuff},
    {"onfire", &Display::onfireSprite, &Display::onfireBuff},
    {"poisoned", &Display::poisonedSprite, &Display::poisonedBuff},
    {"slowDown", &Display::slowDownSprite, &Display::slowDownBuff},
    {"stuned", &Display::stunedSprite, &Display::stunedBuff},
};

}  // namespace

void MonsterBuffDisplay::ShowBuff(std::string_view buffName) {
    const Buff* buff = std::ranges::find(buffs, buffName, &Buff::name);
    if (buff == std::end(buffs) || this->*buff->icon) return;
    const auto icon = this->*buff->icon = Clone(buffPrefab, buffPrefab->Parent());
    // The copy of the hidden prefab is still inactive here, so the search must include inactive
    // nodes.
    icon->GetInChildren<SpriteRenderer>(Inactive::Include)->sprite = this->*buff->sprite;
    icon->SetActive(true);
    buffList.push_back(icon);
    SortBuffs();
}

void MonsterBuffDisplay::BuffOver(std::string_view buffName) {
    const Buff* buff = std::ranges::find(buffs, buffName, &Buff::name);
    if (buff == std::end(buffs) || !(this->*buff->icon)) return;
    // Empties the slot, so that ShowBuff can make this icon anew.
    const auto icon = std::exchange(this->*buff->icon, {});
    std::erase(buffList, icon);
    icon->Destroy();
    SortBuffs();
}

void MonsterBuffDisplay::SortBuffs() {
    for (int i = 0; auto icon : buffList) {
        // Icons stand 0.7 apart around the middle: three land at -0.7, 0 and 0.7. An empty list
        // never reaches size() - 1, which would wrap.
        icon->SetLocalPosition({0.7f * i++ - 0.35f * (buffList.size() - 1), 0, 0});
        icon->SetLocalScale(0.3f);
    }
}

void MonsterBuffEffectSystem::BleedingBegin() {
    // Made once as a child of this node, then kept and replayed for later bleeding.
    if (!bleedingEffect) bleedingEffect = Spawn<ParticleSystem>("Effects/monsterBleedingEffect", node);
    bleedingEffect->Play();
}

void MonsterBuffEffectSystem::BleedingOver() {
    if (bleedingEffect) bleedingEffect->Stop();
}
