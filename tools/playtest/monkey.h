#pragma once

#include <cstdint>

class Driver;

/// Plays the running game for `frames` frames with random keys, pad buttons, sticks, clicks, double clicks, drags and
/// presses on what can be read, as a cat on the keyboard would, the same for the same `seed`. A launch that quits is
/// started again on the same data folder. Throws std::runtime_error at a logged error, and when the game stands still
/// (time scale 0) or shows a black screen for a minute while being pressed all the while.
void Monkey(Driver& driver, int frames, uint64_t seed);
