// Runs one after the other, with the station between them, until the five planets are conquered.

#include <ostream>

#include "engine/base/log.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/hub.h"
#include "playtest/bot/sight.h"
#include "playtest/bot/station.h"
#include "playtest/driver.h"

namespace {

constexpr int planets = int(std::size(planetNames));
constexpr int mostRuns = 80;

}  // namespace

std::string Describe(const RunReport& report) {
    return fmt::format("{:<10} waves {:>3}  minutes {:>5.1f}  gold {:>5}  diamonds {:>4}  finds {:>2}  {}",
                       report.planet, report.waves, report.minutes, report.gold, report.diamonds, report.finds,
                       report.destroyed ? "destroyed" : "returned");
}

void BotCampaign(Driver& driver, std::ostream& out) {
    // A new profile begins with the tutorial, which ends at the station like a run.
    Start(driver);
    std::vector<std::string> weapons;
    if (sight::InTutorial()) out << fmt::format("{:<8}{}\n", "", Describe(BotRun(driver))) << std::flush;
    for (int runs = 0;; ++runs) {
        const int bought = SpendDiamonds(driver, weapons);
        if (runs > 0) out << fmt::format("  station: {} upgrades bought\n", bought) << std::flush;
        const int conquered = OpenMap(driver);
        if (conquered == planets) {
            out << fmt::format("conquered {}/{} in {} runs\n", conquered, planets, runs);
            return;
        }
        if (runs == mostRuns) Fail("conquered {}/{} after {} runs", conquered, planets, runs);
        Depart(driver);
        const RunReport report = BotRun(driver);
        weapons = report.weapons;
        out << fmt::format("run {:>2}: {}\n", runs + 1, Describe(report)) << std::flush;
    }
}
