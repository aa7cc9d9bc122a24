// The automatic planner of a human race entry's pit stops, with the race
// fuel estimate and the technical director's error in it.
#pragma once
#include <cstdint>

#include "race/fuel.h"

#include "world/world_tables.h"

// Per racing team: qualifying and race tyres are specified; refuel the cars
// automatically before the race. Both cleared when a weekend starts.
extern int32_t g_tyres_specified[kTeamCount + 1];
extern int32_t g_auto_refuel[kTeamCount + 1];

// The fuel the car's race needs (1/10,000 l, whole litres), with the
// technical director's error. The error is drawn from a stream of its own
// seeded with the race number x 100: the same race gives the same error,
// and the game's generator goes on untouched.
// What the fuel estimates need of race entry index and its driving load;
// false for a car without a race entry (its estimate is 0).
bool make_entry_fuel_car(int32_t index, FuelCar& fuel_car, int32_t& load);
int32_t estimate_race_fuel(int32_t car);
// The frame of race entry index's fuel gauge by the laps its set-up's fuel
// lasts: 3 beyond 9 laps, 1 below 5, else 2 (a car without a race entry 1).
int32_t fuel_range_class(int32_t index);
// Plans `stops` (0..4) stops evenly over the race into the car's pit plan.
// Returns the start fuel (1/10,000 l), or -1 when the tank is too small
// for the plan (the plan stays as computed).
int32_t plan_pit_stops(int32_t car, int32_t stops);
// The start fuel for `stops` stops, capped at the tank; changes nothing.
int32_t estimate_stint_fuel(int32_t car, int32_t stops);
