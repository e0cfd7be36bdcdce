#pragma once

#include "engine/scene/component.h"

class RelicDataSO;

/// Draws the relics that a run offers.
class RelicResourcesManager : public Component {
public:
    static inline Ref<RelicResourcesManager> instance;

    std::vector<Ref<RelicDataSO>> chooseRelicDataSOsList;  ///< The latest offer.
    float poolValue = 0;                                   ///< The weight of all that `relicDataSOs` can offer.
    std::vector<Ref<RelicDataSO>> relicDataSOs;            ///< The rarity being drawn from.
    int relicChooseCount = 0;

    void OnCreate() override { instance = this; }

    /// Makes a new offer of different relics, commonest first. A rarity that runs out leaves its share to the next,
    /// so the offer is short only when the rainbow relics run out too.
    void GetChooseRelics(int count);
    /// For each name in turn, such as an unlock flag's, the relics that it mentions.
    static std::vector<Ref<RelicDataSO>> GetRelicDataSOListByNames(const std::vector<std::string>& names);

private:
    void SetRelics(std::string_view folder);
    void InitRelics();
    Ref<RelicDataSO> GetRandomRelic() const;
    void GetChooseRelicsList(int count);
};
