#pragma once

// At the station: banking the haul, spending diamonds, and choosing the next planet.

#include <string>

class Driver;

/// The planets on the star map, in their order.
inline constexpr const char* planetNames[] = {"deepBlue", "giantRock", "fangPeak", "deepPit", "beastNest"};

/// From the menu, starts the game: a new profile lands in the tutorial, an older one at the station.
/// Does nothing elsewhere.
void Start(Driver& driver);
/// Answers the station's story and conversations until it is quiet.
void Settle(Driver& driver);
/// Waits for the station and banks what the run brought, if it brought anything.
void Unload(Driver& driver);
/// Opens the star map and returns how many planets it shows as conquered. Throws if it does not open.
int OpenMap(Driver& driver);
/// On the open map, takes the first open planet that is not conquered (the last open one once all are), and launches.
/// Throws if it cannot.
void Depart(Driver& driver);
/// Both.
inline void SetSail(Driver& driver) {
    OpenMap(driver);
    Depart(driver);
}
/// The planet of the run under way, or the one chosen last.
std::string PlanetName();
