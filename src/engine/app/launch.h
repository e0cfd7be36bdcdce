#pragma once

#include <string>

#include "engine/app/engine.h"
#include "engine/base/math.h"

struct LaunchOptions {
    std::string scene = "Menu";
    std::filesystem::path dataFolder;  ///< For saves and settings.
    bool touch = false;
    uint64_t seed = 0;
    Vec2 screenSize{1920, 1080};
    /// Names of asset folders beside the program, searched in order.
    std::vector<std::string> assetFolders{"assets"};
    /// Where an installed program keeps its asset folders and baked files, relative to its own folder. Used when
    /// nothing is baked beside the program, as in a build; empty for programs that only run from a build.
    std::filesystem::path installedFolder;
};

/// An engine that is set up to play: what the window and the play scripts have in common.
class Launch : public Engine {
public:
    /// Throws std::runtime_error, naming the scenes there are, if the options name another.
    explicit Launch(const LaunchOptions& options);

    /// Loads and starts the first scene, or throws. Until then, services may be prepared.
    void Start();
    /// Leaves the next picture, interface included, in the Graphics service. See Clocks::BeginPicture for `blend`.
    void BuildPicture(float blend = 1);

private:
    std::string firstScene;
};

/// The per-user data folder of a game of that name.
std::filesystem::path UserFolder(const std::string& game);
