#pragma once

// A player made of code: it reads the game's state but acts only through the stick, keys and the pointer, as a fair
// beginner would. `playtest` runs it with the commands `bot run`, `bot campaign` and `bot dig`.

#include <iosfwd>
#include <string>
#include <vector>

class Driver;

/// What one run came to, as the campaign prints it.
struct RunReport {
    std::string planet;
    int waves = 0;
    float minutes = 0;  ///< Of game time.
    int gold = 0;       ///< Earned in the run.
    int diamonds = 0;   ///< Brought home.
    int finds = 0;      ///< Chests taken.
    int upgrades = 0;   ///< Levels bought in the run.
    bool destroyed = false;
    std::vector<std::string> weapons;  ///< The keys of those mounted at its end.
};

/// Plays the run under way, or sets sail for the next one from the station, until it is back at the station. From the
/// menu it starts the game, and a new profile's next run is the tutorial.
/// Throws std::runtime_error if the game stops answering.
RunReport BotRun(Driver& driver);
/// In a run, drops the robot if it is aboard, lets it dig for the finds it sees for `seconds` of game time, and then
/// brings it home with its bag, answering whatever it opens on the way. Throws if it cannot leave or come home.
void BotDig(Driver& driver, float seconds);
/// Runs until all five planets are conquered, printing a line for each run. Throws if it gives up.
void BotCampaign(Driver& driver, std::ostream& out);
/// The run's line.
std::string Describe(const RunReport& report);
