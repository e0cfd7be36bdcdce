#pragma once

#include "engine/app/launch.h"

/// Plays in a window, with sound, until the player quits, closes it, or the process is told to end.
/// Throws std::runtime_error, with one line for the player, if the game cannot be started.
void PlayInWindow(const std::string& title, const LaunchOptions& options);
