#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/assets/resources.h"
#include "engine/base/reflect.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_gifts.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_page_mark.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "playtest/driver.h"

// How much damage each weapon deals for the gold spent on it, alone on the truck, over a crowd and over each boss.
// It prints the table kept in docs/BALANCE.md, and fails when a weapon leaves the band around its grade's median.
//
//     bin/bench --benchmark_filter=BM_WeaponBalance

namespace {

/// Up to what a late run's gold can buy: a run on the last planets brings in 1,000 to 3,500 gold.
constexpr int budgets[] = {0, 75, 150, 300, 500, 1000, 1500, 2000, 2500, 3000, 3500};
constexpr std::string_view gradeNames[] = {"normal", "advanced", "legend"};
/// A wave's worth of the first planets' kinds, walkers, fliers and runners, that closes in from both sides.
constexpr std::string_view crowd[] = {"normal_b_8", "walker_b_6", "gliding_b_6", "dash_b_5", "shooter_b_5"};
constexpr std::string_view bosses[] = {"bossOctopus_a_1", "bossDrangon_a_1", "bossPriest_a_1", "bossWorm_a_1",
                                       "bossSpider_a_1"};
constexpr uint64_t seeds[] = {1, 2, 3};
constexpr float closingIn = 8;    ///< Game seconds before the count starts.
constexpr float crowdTime = 60;   ///< Game seconds counted over the crowd,
constexpr float bossTime = 24;    ///< and over each boss.
constexpr float speed = 8;        ///< The game's fastest speed, to spend fewer frames.
constexpr float tooTough = 1e9f;  ///< Life that nothing here wears down, so that the count is of damage, not of kills.
/// The band around the grade's median; and the least share of the median over the crowd alone, and over the boss
/// that the weapon does best against (the gear and the barrels hit only what walks).
constexpr float band = 3, leastAlone = 0.2f;

/// On the first planet, landed at once, with the countdown stopped and the supply box gone.
void Land(Driver& game, uint64_t seed) {
    game.options.scene = "Planet";
    game.options.seed = seed;
    game.Restart();
    game.Wait(0.5f);
    PlanetLandingShip::instance->SetActive(false);
    GameManager::instance->LandingCompleted();
    GameManager::instance->CancelCalls();
    MonsterManager::instance->monsterWaveTimePause = true;
    DebugManager::instance->truckInvincible = true;  // A boss's blows hurt the truck even outside a wave.
    for (const auto& box : FindAllInScene<SupplyBox>()) box->node->Destroy();
    game.Frames(2);
}

struct Measure {
    int spent = 0;
    std::string levels;  ///< Those bought, row by row.
    float crowd = 0;
    std::array<float, std::size(bosses)> each{};
    float Boss() const { return std::accumulate(each.begin(), each.end(), 0.f) / each.size(); }
    /// Crowds and bosses weigh the same, whichever gives the larger figures.
    float Together() const { return std::sqrt(crowd * Boss()); }
};

/// Mounts that weapon alone, then spends up to that much gold on its page of the run's upgrade panel: each time on
/// the cheapest row that can still be bought, the first of equals, at the price that the row asks.
void Arm(Driver& game, const std::string& key, int budget, Measure& measure) {
    BluePrintAndUnlockManager::instance->UnEquipAllWeapons();
    BluePrintAndUnlockManager::instance->EquipWeapon(key);
    WeaponsManager::instance->GetWeapons();
    MoneyManager& money = *MoneyManager::instance;
    money.goldCount = budget;
    MainCanvas::instance->ShowUpgradePanel();
    game.Frames(2);
    UpgradePanel& panel = *UpgradePanel::instance;
    const auto page = std::ranges::find_if(panel.upgradePageMarkList, [&](const Ref<UpgradePageMark>& mark) {
        return mark->currentUpgradePanelDataSO->pageName == key;
    });
    if (page == panel.upgradePageMarkList.end()) throw std::runtime_error("no upgrade page for " + key);
    panel.SwitchUpgradePageMark(*page);
    game.Frames(2);
    for (;;) {
        Ref<UpgradeContainer> cheapest;
        for (const Ref<UpgradeContainer>& row : panel.upgradeContainerList) {
            if (row->currentLevel >= row->maxLevel || row->price > money.goldCount) continue;
            if (!cheapest || row->price < cheapest->price) cheapest = row;
        }
        if (!cheapest) break;
        cheapest->ButtonClickDown();
    }
    measure.spent = budget - money.goldCount;
    measure.levels.clear();
    for (const Ref<UpgradeContainer>& row : panel.upgradeContainerList)
        measure.levels +=
            fmt::format("{}{} {}", measure.levels.empty() ? "" : ", ", row->upgradeDetailEN, row->currentLevel);
    MainCanvas::instance->CloseUpgradePanel();
    GameManager::instance->thisGameSpeedState = GameManager::GameSpeedState::EightTimes;
    GameManager::instance->BackToGameSpeed();
    game.Frames(2);
}

/// Lets in those monsters, too tough to die, and counts the weapon's damage over that long once they have closed in.
float DamagePerMinute(Driver& game, const std::string& key, std::span<const std::string_view> groups, float seconds) {
    MonsterManager& waves = *MonsterManager::instance;
    for (std::string_view group : groups) waves.SpawnMonsterGroup(group);
    for (const Ref<Monster>& monster : waves.toActiveMonstersList) {
        monster->lifeMax = tooTough;
        monster->SetActive(true);
    }
    waves.toActiveMonstersList.clear();
    game.Wait(closingIn / speed);
    const float& total = *FieldOf<float>(*WeaponsDamageStatisticsManager::instance, key + "DamageTotal");
    const float before = total;
    game.Wait(seconds / speed);
    return (total - before) * 60 / seconds;
}

/// The mean of a few fights on different seeds: a crowd's scuffle around the truck differs a lot from one to the next.
Measure Fight(Driver& game, const std::string& key, int budget) {
    Measure measure;
    for (uint64_t seed : seeds) {
        Land(game, seed);
        Arm(game, key, budget, measure);
        measure.crowd += DamagePerMinute(game, key, crowd, crowdTime) / std::size(seeds);
        for (size_t i = 0; i < std::size(bosses); ++i) {
            Land(game, seed);
            Arm(game, key, budget, measure);
            measure.each[i] += DamagePerMinute(game, key, std::span(&bosses[i], 1), bossTime) / std::size(seeds);
        }
    }
    return measure;
}

/// All weapons, or those named in LODEHAULER_WEAPONS, separated by commas, to try a change quickly.
std::vector<std::string_view> Measured() {
    const char* wanted = std::getenv("LODEHAULER_WEAPONS");
    std::vector<std::string_view> keys;
    for (std::string_view key : weaponKeys) {
        if (!wanted || Contains(fmt::format(",{},", wanted), fmt::format(",{},", key))) keys.push_back(key);
    }
    return keys;
}

using Measures = std::map<std::pair<std::string_view, int>, Measure>;

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

/// The head of a table with a row per weapon and a column per budget.
std::string TableHead() {
    std::string header = "| weapon | grade |", rule = "|---|---|";
    for (int budget : budgets) {
        header += fmt::format(" {} |", budget);
        rule += "---|";
    }
    return header + "\n" + rule + "\n";
}

/// How near each budget the gold was spent, and what the most gold bought with its damage to each boss.
void PrintSpendingAndBosses(const Measures& measures) {
    fmt::print("\ngold spent:");
    for (int budget : budgets) {
        int least = budget, most = 0;
        for (std::string_view key : Measured()) {
            least = std::min(least, measures.at({key, budget}).spent);
            most = std::max(most, measures.at({key, budget}).spent);
        }
        fmt::print(" {}: {}..{};", budget, least, most);
    }
    fmt::print("\n");

    const int most = std::end(budgets)[-1];
    fmt::print("\n| at {} gold | upgrades bought |", most);
    for (std::string_view boss : bosses) fmt::print(" {} |", boss.substr(0, boss.find('_')));
    fmt::print("\n|---|---|");
    for ([[maybe_unused]] std::string_view boss : bosses) fmt::print("---|");
    fmt::print("\n");
    for (std::string_view key : Measured()) {
        const Measure& measure = measures.at({key, most});
        fmt::print("| {} | {} |", key, measure.levels);
        for (float damage : measure.each) fmt::print(" {:.0f} |", damage);
        fmt::print("\n");
    }
}

void BM_WeaponBalance(benchmark::State& state) {
    Driver game;
    using Grade = WeaponDetailDataSO::WeaponLevel;
    std::map<std::string_view, Grade> grades;
    Measures measures;
    for (auto _ : state) {
        for (std::string_view key : Measured()) {
            for (int budget : budgets) measures[{key, budget}] = Fight(game, std::string(key), budget);
            grades[key] = Load<WeaponDetailDataSO>(fmt::format("WeaponDetailData/{}", key))->thisWeaponLevel;
        }
    }

    std::vector<std::string> faults;
    // Two tables of a row per weapon and a column per budget: its share of its grade's median, and its damage.
    std::string shares = TableHead(), damages = shares;
    for (const Grade grade : {Grade::Normal, Grade::Advanced, Grade::Legend}) {
        // Per budget, the medians of the figures together, over the crowd and over each boss.
        std::map<int, std::vector<float>> medians;
        for (int budget : budgets) {
            std::vector<std::vector<float>> figures(2 + std::size(bosses));
            for (auto [key, its] : grades) {
                if (its != grade) continue;
                const Measure& measure = measures[{key, budget}];
                figures[0].push_back(measure.Together());
                figures[1].push_back(measure.crowd);
                for (size_t i = 0; i < std::size(bosses); ++i) figures[2 + i].push_back(measure.each[i]);
            }
            if (figures[0].empty()) continue;
            for (const auto& figure : figures) medians[budget].push_back(Median(figure));
        }
        for (auto [key, its] : grades) {
            if (its != grade) continue;
            shares += fmt::format("| {} | {} |", key, gradeNames[size_t(grade)]);
            damages += fmt::format("| {} | {} |", key, gradeNames[size_t(grade)]);
            for (int budget : budgets) {
                const Measure& measure = measures[{key, budget}];
                const auto& median = medians[budget];
                const float share = measure.Together() / median[0];
                shares += fmt::format(" {:.2f} |", share);
                damages += fmt::format(" {:.0f}, {:.0f} |", measure.crowd, measure.Boss());
                if (share < 1 / band || share > band)
                    faults.push_back(fmt::format("{} at {} gold: {:.2f} × its grade's median", key, budget, share));
                float bestOnABoss = 0;
                for (size_t i = 0; i < std::size(bosses); ++i)
                    bestOnABoss = std::max(bestOnABoss, measure.each[i] / median[2 + i]);
                if (measure.crowd < leastAlone * median[1] || bestOnABoss < leastAlone)
                    faults.push_back(fmt::format("{} at {} gold: next to useless over a crowd or a boss", key, budget));
            }
            shares += "\n";
            damages += "\n";
        }
    }
    fmt::print("\nTogether, as a share of the grade's median, by the gold spent:\n\n{}", shares);
    fmt::print("\nDamage per minute over the crowd and over the bosses (their mean), by the gold spent:\n\n{}",
               damages);
    PrintSpendingAndBosses(measures);
    for (const auto& fault : faults) fmt::print("out of balance: {}\n", fault);
    state.counters["out_of_balance"] = double(faults.size());
    if (!faults.empty()) state.SkipWithError("a weapon is out of balance");
}
BENCHMARK(BM_WeaponBalance)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
