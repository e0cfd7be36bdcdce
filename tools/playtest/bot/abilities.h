#pragma once

// The ability bar: the truck's abilities in a wave, where they help, and the robot's devices while it digs.

class Driver;

/// Presses the digit key of each charged slot whose moment has come: a truck ability on a crowd or a boss in range,
/// aimed there with the pointer if it asks for an aim; a device where it serves the dig, or the way home.
void UseAbilities(Driver& driver, bool goingHome);
