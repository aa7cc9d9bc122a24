// Tyres for the player's cars before a weekend a test drives through its
// screens: a car needs tyres to go out in a session and set a time.
#pragma once

#include "development/race_tyre_sets.h"

// Nine slick sets of the medium compound and two rain sets in both cars.
inline void give_player_race_tyres() {
    LoadedTyres loaded[2] = {};
    for (LoadedTyres& l : loaded) {
        l.sets[2] = kSlickSetsPerCar;
        l.sets[kTyreCompounds] = 2;
    }
    fill_race_tyre_sets(loaded);
}
