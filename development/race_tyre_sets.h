// The tyre sets the racing team takes to a race: written into its two race
// entries as the tyres are loaded.
#pragma once
#include <cstdint>

#include "world/player_tables.h"

constexpr int32_t kSlickSetsPerCar = 9;

// Tyres loaded for one car: slick sets by compound 1..4 and rain sets
// (index kTyreCompounds); index 0 unused.
struct LoadedTyres {
    int32_t sets[kTyreCompounds + 1];
};

// A new set of the compound (used_up keeps its value).
void set_tyre_set(int32_t entry, int32_t set, int32_t compound);
// For the current team's race entries 1 and 2 (car 1, car 2): slick sets
// 1..9 are emptied, then the loaded slick sets are written from set 1 up in
// compound order (at most nine); set 10 becomes a new rain set when rain
// sets were loaded, the rest of them its reserve; the race compound is that
// of set 1.
void fill_race_tyre_sets(const LoadedTyres loaded[2]);
