// One car's motion over a step: acceleration along its curve, braking for
// the section's exit speed, fuel, lap samples, running dry and the
// intermediate times.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

// Moves the car dt hundredths; sample lets a human car write its lap samples.
void move_car(CarSlot& car, int32_t dt, bool sample, int32_t index);
// The acceleration branch of move_car.
void accelerate_car(CarSlot& car, int32_t dt, int32_t index);
// A car whose fuel is used up: computer cars refill, human cars retire.
void check_fuel_out(int32_t index);
// Intermediate 1 or 2 when the car has passed it on this lap.
void update_split_times(int32_t index);
// Computer cars' gear from their speed (for the race sound).
void compute_gears();
// The car's fuel, in its set-up for a human car.
int32_t& car_fuel(CarSlot& car);
// Retires the car for the session (speed 0, gear 1, actor hidden); a human
// car's set-up drops out and its fitted tyre set is used up; in a test run
// the car is blocked for an hour.
void stop_car(int32_t index);
// The practice overlay of the followed car at the line (its lap time).
void write_line_overlay(int32_t index);
