#pragma once

// Spending at the station: the generator's diamonds collected, what was found taken along, then upgrades, labs and
// the weapon library bought with diamonds.

#include <string>
#include <vector>

class Driver;

/// Collects the generator, takes along every lab found and the weapons of the last run, and spends the diamonds.
/// Returns the levels bought.
int SpendDiamonds(Driver& driver, const std::vector<std::string>& weapons);
