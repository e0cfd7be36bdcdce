/*
 * Reads the command line into the launch options, settles the data folder and hands over to the
 * window.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/app/main_loop.h"

int main(int argc, char** argv) {
    constexpr const char* title = "Lodehauler";
    try {
        LaunchOptions options{.seed = std::random_device()(), .installedFolder = GAME_FILES};

        CLI::App program("Drive, dig and hold off the swarm.", "lodehauler");
        program.add_flag("--touch", options.touch, "Use the portrait interface for touch screens");
        program.add_option("--scene", options.scene, "Begin in this scene instead of the menu")->option_text("NAME");
        program.add_option("--data-dir", options.dataFolder, "Keep saves and settings in this folder")
            ->option_text("DIR");
        program.set_version_flag("--version", fmt::format("{} {}", title, GAME_VERSION));
        // On --help, --version or a bad argument this macro returns from main, so no window is
        // opened.
        CLI11_PARSE(program, argc, argv);

        // Chosen after parsing, so that a folder given with --data-dir wins.
        if (options.dataFolder.empty()) options.dataFolder = UserFolder(title);
        PlayInWindow(title, options);
    } catch (const std::exception& failure) {
        // Exceptions thrown during launch or play end as one line on stderr and status 1.
        std::fprintf(stderr, "lodehauler: %s\n", failure.what());
        return 1;
    }
}
