/*
 * Draws an offer of different relics, weighted by probability. GetChooseRelics first rolls how
 * many cards each rarity gets, then fills the offer folder by folder. Each pass reloads
 * `relicDataSOs` and lays its weights out again, so SetRelics must come before
 * GetChooseRelicsList.
 */
#include "game/progression/relics/relic_resources_manager.h"

#include "engine/scene/scene.h"
#include "game/core/data/relic_data_so.h"
#include "game/progression/unlocks/relic_unlock_manager.h"

COMPONENT(RelicResourcesManager, Component, FIELDS(chooseRelicDataSOsList, poolValue, relicDataSOs, relicChooseCount),
          OPERATIONS(GetChooseRelics));

namespace {
// The share of the cards that are normal, and that are no better than golden.
constexpr float normalShare = 0.7f;
constexpr float normalOrGoldenShare = 0.95f;
constexpr int drawsPerRarity = 100;
}  // namespace

void RelicResourcesManager::GetChooseRelics(int count) {
    relicChooseCount = count;
    chooseRelicDataSOsList.clear();
    // Running totals, not separate counts: rolls of 0.5, 0.8 and 0.97 give 1 and 2, so the offer
    // grows to 1, then 2, then 3 cards.
    int normal = 0, normalOrGolden = 0;
    for (int card = 0; card < count; ++card) {
        const float roll = Random::Value();
        normal += roll < normalShare;
        normalOrGolden += roll < normalOrGoldenShare;
    }
    for (auto [folder, size] : {std::pair{"0_normal", normal}, {"1_golden", normalOrGolden}, {"2_rainbow", count}}) {
        SetRelics(folder);
        GetChooseRelicsList(size);
    }
}

void RelicResourcesManager::SetRelics(std::string_view folder) {
    relicDataSOs = LoadAll<RelicDataSO>(fmt::format("RelicDatas/{}", folder));
}

void RelicResourcesManager::InitRelics() {
    poolValue = 0;
    for (auto relic : relicDataSOs) {
        // The empty range keeps a relic that cannot be offered from ever being drawn.
        relic->poolValueBegin = relic->poolValueEnd = 0;
        if (!relic->CanBeOffered()) continue;
        relic->poolValueBegin = poolValue;
        // Ranges lie end to end: weights 2 and 3 take 0 to 2 and 2 to 5.
        relic->poolValueEnd = poolValue += relic->probability;
    }
}

Ref<RelicDataSO> RelicResourcesManager::GetRandomRelic() const {
    const float point = Random::Value() * poolValue;
    for (auto relic : relicDataSOs) {
        // Both ends are excluded, so a point on a border finds nothing and the caller draws again.
        if (relic->poolValueBegin < point && point < relic->poolValueEnd) return relic;
    }
    return nullptr;
}

void RelicResourcesManager::GetChooseRelicsList(int count) {
    InitRelics();
    auto& offer = chooseRelicDataSOsList;
    // The limit ends the loop when too few relics are left; misses and repeats use up draws too.
    for (int draw = 0; draw < drawsPerRarity && std::ssize(offer) < count; ++draw) {
        const auto relic = GetRandomRelic();
        if (relic && std::ranges::count(offer, relic) == 0) offer.push_back(relic);
    }
}

std::vector<Ref<RelicDataSO>> RelicResourcesManager::GetRelicDataSOListByNames(const std::vector<std::string>& names) {
    const auto relics = LoadAll<RelicDataSO>("RelicDatas");
    std::vector<Ref<RelicDataSO>> found;
    for (const std::string& name : names) {
        for (auto relic : relics) {
            // One name can match several relics, and a relic matched by two names is listed twice.
            if (Contains(name, RelicUnlockManager::FlagStem(relic->relicName)) || name == relic->relicName)
                found.push_back(relic);
        }
    }
    return found;
}
