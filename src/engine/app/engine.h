#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/services.h"

/// One launch of the game, without a window: the services, and the order of the passes in a frame. The window, the
/// play scripts and the tests all drive it. There is one at a time.
class Engine {
public:
    struct Options {
        std::vector<std::filesystem::path> assetFolders;
        std::filesystem::path bakedFolder;
        uint64_t seed = 0;
    };

    explicit Engine(const Options& options);
    ~Engine();

    /// Advances by one sixtieth of a real second: the fixed steps that fall due, then the frame steps.
    void Frame();
    /// Tells the components and destroys them, while the log can still be read. The destructor does it otherwise.
    void Quit();

private:
    void Step();

    ServiceScope services;
};
