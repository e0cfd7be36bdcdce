/*
 * Reads the command line, lets a script's first line supply further options, and plays the script
 * from a file or standard input. Run owns the driver, and the parser writes straight into its
 * options, so all parsing has to be over before Play launches the game. Bad options are answered
 * by the parser, and other exceptions reach main, which prints one message and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

constexpr std::string_view optionsComment = "# options:";
constexpr int largestScreen = 8192;

Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const int width = ParseNumber<int>(sides.front()).value_or(0), height = ParseNumber<int>(sides.back()).value_or(0);
    // Without an x, front and back are the same part, so "1280" reads as 1280 by 1280 and only the
    // count of sides refuses it. A side that is no number becomes 0 and falls below 1.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > largestScreen)
        Fail("--size: expected a size such as 1280x720, not {}", text);
    return Vec2(width, height);
}

/// The options that a script's first line asks for.
std::string OptionsOf(const std::string& path) {
    std::string first;
    // Standard input and pipes are passed over: reading their first line here would take it from
    // the script.
    if (std::filesystem::is_regular_file(path)) std::getline(std::ifstream(path), first);
    return first.starts_with(optionsComment) ? first.substr(optionsComment.size()) : "";
}

void Play(Driver& driver, const std::string& path) {
    std::ifstream file(path);
    // Checked before launching. A directory can be opened as a stream on Linux, so it needs its
    // own test.
    if (path != "-" && (!file || std::filesystem::is_directory(path))) Fail("cannot read {}", path);
    driver.Restart();
    RunScript(driver, path == "-" ? std::cin : file, path, std::cout);
    // Quitting first lets errors logged while the game shuts down fail the run too.
    driver.Quit();
    if (const auto errors = driver.TakeErrors(); !errors.empty()) Fail("an error was logged: {}", errors[0]);
}

int Run(int argc, char** argv) {
    Driver driver;
    LaunchOptions& options = driver.options;
    options.assetFolders.push_back("test_assets");  // For scenes such as the showcase.
    std::string path, size;

    CLI::App program("Plays the game from a script, on a virtual clock.", "playtest");
    program.add_option("--seed", options.seed, "The same seed gives the same run")->option_text("N");
    program.add_option("--data-dir", options.dataFolder, "Instead of a fresh temporary folder")->option_text("DIR");
    program.add_option("--scene", options.scene, "Instead of the menu")->option_text("NAME");
    program.add_flag("--touch", options.touch, "Play with fingers, on the portrait interface");
    program.add_flag("--timings", driver.timed,
                     "After each command, print its slowest frame, picture included, and the memory in use");
    program.add_option("--size", size, "1920x1080, or 1080x1920 with --touch")->option_text("WxH");
    program.add_option("SCRIPT", path, "A file, or - for standard input")->required();
    program.footer(fmt::format("A file's first line may be \"{} ...\". Commands:\n{}", optionsComment, ScriptHelp()));

    try {
        program.parse(argc, argv);
        if (const std::string wanted = OptionsOf(path); !wanted.empty()) {
            // The first parse was needed to learn the path. This one takes the script's options,
            // with "-" standing in for the required SCRIPT, and the next restores the path. With
            // "--seed 5 --touch" in the file and --seed 9 on the command line, the seed ends as 9
            // and touch stays on.
            program.parse(wanted + " -");
            program.parse(argc, argv);  // The command line has the last word.
        }
        // Decided after all parsing, as the script's line may also have turned touch on.
        options.screenSize = ParseSize(!size.empty() ? size : options.touch ? "1080x1920" : "1920x1080");
        Play(driver, path);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; exit prints what is due and gives the matching
        // exit code.
        return program.exit(error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A failed line, and whatever fails before the script runs, ends with one message.
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        // Catching here unwinds Run first, so its driver has already ended the game and removed
        // any temporary folder.
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return 1;
    }
}
