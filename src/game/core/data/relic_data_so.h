#pragma once

#include <array>

#include "engine/assets/resources.h"
#include "game/core/localisation/localisation_system.h"
#include "game/truck/data/weapon_type.h"

class Sprite;

/// An extra line of a relic's tooltip.
struct SpecialValueGroup {
    std::string specialValueHead;  ///< Chinese.
    std::string specialValueHeadEN;
    std::string specialValueValue;  ///< The name of the effect to show.
    bool percentMode = false;
};

/// A relic, in "RelicDatas".
class RelicDataSO : public Resource {
public:
    enum class RelicDataSOType { Normal, Golden, Rainbow };

    std::string relicName;  ///< The key.
    std::string relicNameCH;
    std::string relicDescription;
    std::string relicDescriptionCH;
    Ref<Sprite> relicIcon;
    RelicDataSOType thisRelicDataSOType = RelicDataSOType::Normal;
    int maxCount = 5;
    float probability = 1;  ///< Its weight in an offer.
    bool ban = false;
    bool locked = false;
    WeaponType targetWeaponType = WeaponType::Empty;
    int currentCount = 0;  ///< Copies held in this run; RelicManager keeps it up to date.
    /// Its slice of the weighted pool of the latest offer.
    float poolValueBegin = 0;
    float poolValueEnd = 0;
    std::vector<SpecialValueGroup> sperialValue;
    std::string unlockCondition;

    bool CanBeOffered() const { return !ban && !locked && currentCount < maxCount; }
    /// In the player's language.
    std::string Title() const { return LocalisationSystem::Pick(relicName, relicNameCH); }
    std::string Description() const { return LocalisationSystem::Pick(relicDescription, relicDescriptionCH); }
    /// The one of the three that goes with its rarity.
    template <class T>
    T ByRarity(T normal, T golden, T rainbow) const {
        return std::array{normal, golden, rainbow}[static_cast<int>(thisRelicDataSOType)];
    }
};
