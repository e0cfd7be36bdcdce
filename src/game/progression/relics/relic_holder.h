#pragma once

#include "engine/scene/component.h"
#include "game/progression/relics/relic_tables.h"

// Passed for ROW to a relic table, these declare, register and compute its fields.
#define DECLARE_RELIC(key, value, formula) \
    int key##Count = 0;                    \
    float value = 0;
#define RELIC_FIELDS(key, value, formula) key##Count, value,
#define COMPUTE_RELIC(key, value, formula) value = []([[maybe_unused]] int n) -> float { return formula; }(key##Count);

/// Counts the copies of one table's relics that the run holds. A key of another table changes nothing.
class RelicHolder : public Component {
public:
    /// Before everything that reads an effect when it starts.
    static constexpr int order = -850;

    void OnStart() override { SetData(); }

    /// Recomputes the effects from the counts.
    virtual void SetData() = 0;

    /// Each returns whether the relic is one of this holder's.
    bool GetRelic(const std::string& relicName) { return ChangeCount(relicName, 1); }
    bool RemoveRelic(const std::string& relicName) { return ChangeCount(relicName, -1); }

    void ResetAllCount();
    /// Shows every count in the relic bar.
    void DisplayRelics();
    /// The effect field of that name; 0 when there is none.
    float GetValueByString(const std::string& valueName);

private:
    bool ChangeCount(const std::string& relicName, int change);
};
