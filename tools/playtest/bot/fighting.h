#pragma once

// The truck in a wave: its weapons aim for themselves, so the driver only keeps it out of harm.

/// Which way to drive now: -1 left, 1 right, 0 to stand. Out of a warned area first; else away from the insects that
/// crowd its wheels, or toward the last few of a wave that keep out of reach, while there is room that way.
float FightingDrive();
/// Insects crowd the truck's wheels.
bool Hemmed();
/// The truck stands in an area that a boss or a blast has marked.
bool Warned();
