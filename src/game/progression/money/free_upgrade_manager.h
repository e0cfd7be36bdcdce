#pragma once

#include "engine/scene/component.h"

/// The upgrades whose next purchase in this run is free; each entry pays for one.
/// An entry matches a key that it contains, so "gunDamageLevel" answers for "gunDamage".
class FreeUpgradeManager : public Component {
public:
    static inline Ref<FreeUpgradeManager> instance;

    std::vector<std::string> freeUpgradeList;

    void OnCreate() override { instance = this; }

    void AddFreeUpgrade(const std::string& key) { freeUpgradeList.push_back(key); }
    bool CheckIfContainerUpgrade(const std::string& key) const;
    /// Removes the last matching entry, if any.
    void RemoveFreeUpgrade(const std::string& key);
};
