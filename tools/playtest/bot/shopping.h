#pragma once

// Spending: gold on the run's upgrades in the truck, diamonds on the station's upgrades.

class Driver;

/// Opens the upgrade panel by its button, buys the cheapest rows it can pay for on every page, and closes it.
/// Returns the number of levels bought; 0, doing nothing, if the button is not there.
int BuyUpgrades(Driver& driver, const char* openingLabel);
/// After the last wave the run's gold is worth only what the wandering trader gives for it: diamonds, which last.
/// Opens the trader's shop with a press on the trader and buys diamonds while the gold lasts.
void TradeForDiamonds(Driver& driver);
