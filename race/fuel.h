// Fuel consumption and range: the one place that decides how far a fuel load
// lasts. Consumption is in litres per 100 km, at least 1.
#pragma once
#include <cstdint>

// What the estimates need of a race entry: its driver's rating and wing
// deviation, and of its own team the ignition, the tested engine speed (0
// never tested) and the reference speed of the team's engine.
struct FuelCar {
    int32_t rating = 0;
    int32_t wing_deviation = 0;
    int32_t ignition = 30;
    int32_t tested_speed = 0;
    int32_t engine_reference = 0;
};

// Load driving load, ignition 0..65; the reference counts only with a tested speed.
int32_t compute_fuel_consumption(int32_t load, int32_t ignition, int32_t tested_speed, int32_t engine_reference);
// Whole laps that litres last at a consumption on a lap of lap_length metres.
int32_t fuel_laps(int32_t litres, int32_t consumption, int32_t lap_length);
// A human team's entry; nullptr (no race entry) gives 0.
int32_t compute_fuel_laps(const FuelCar* car, int32_t litres, int32_t lap_length, int32_t load);
// A computer car: load 20 is the callers' usual value; ignition 30, tested speed 40.
int32_t compute_computer_fuel_laps(const FuelCar* car, int32_t litres, int32_t lap_length, int32_t load);
// The computer car's fuel per stint, 1/10,000 litre: the largest whole-litre
// amount whose range does not exceed the race, split over the stints.
int32_t compute_fuel_for_distance(const FuelCar* car, int32_t lap_length, int32_t race_laps, int32_t planned_stops);
// The fewest whole litres whose range exceeds laps, bounded; the planners'
// "add a litre until the laps suffice".
int32_t litres_for_laps(int32_t consumption, int32_t lap_length, int32_t laps);
