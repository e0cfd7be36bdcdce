#pragma once

// The bot's hands: the pad's stick for steering, keys and the pointer for the rest.

#include <string_view>

#include "engine/scene/node.h"

class Driver;

/// Frames between two looks of the bot at the game, while it steers.
constexpr int framesALook = 3;
/// The game time that they take at the game's speed now, in seconds.
float SecondsALook();

/// Holds the stick that way until told otherwise; a zero vector lets go.
void Steer(Vec2 direction);
/// Presses the speed button for 1, 2, 4 or 8 times normal speed, unless that speed is chosen already.
void ChooseSpeed(Driver& driver, int times);
/// Presses whatever a press on the node would reach; false, doing nothing, if it is hidden or covered.
bool Press(Driver& driver, const Node& node);
/// Likewise for the first visible label that reads so.
bool PressLabel(Driver& driver, std::string_view label);
/// Likewise for the node at the path, which may leave out its beginning.
bool PressPath(Driver& driver, std::string_view path);
