// The pit lane: turning in, driving to the box, the stop, leaving; the
// cars' 3D points; placing a car at its box; the computer cars' plans.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

// Once per step after set_positions, for every car slot.
void process_pit_lane();
// The section the car's lap distance lies in, with its end.
void place_car_in_section(CarSlot& car);
// The car's 3D point from its lap distance (on the track or in the lane).
void place_car_point(int32_t index);
// A batch of steps that nothing draws between: its steps leave the cars' 3D
// points (which only the 3D view and the saves read) to its end, which
// places each moved car where its last moving step would have. Batches may
// nest; the outermost end places the points. The batch's time is the
// simulation's on the platform's work meter (the benchmarks' --meter).
void begin_step_batch();
void end_step_batch();
void reset_pit_lane_words();
// Places car b at the box of car a's team, leaving (pit state 4).
void put_car_on_track(int32_t a, int32_t b);
// Before a session: the human cars wait in their boxes; the computer cars
// get their practice runs or race stops.
void plan_computer_cars();
// The car waits in its box until its player sends it out, as a human car.
void keep_car_in_box(int32_t index);
// A human car's race stop from its plan (fuel, tyres, crew time); the
// pit-stop screen does the same when it runs the stop automatically.
void make_planned_stop(int32_t index);
// A stop's tyres from the first plan row: a slick set, or the rain set,
// renewed from the reserve while one is left.
void fit_planned_tyres(CarSlot& car);
// A human car's stop of `stop` (1/100 s) counted: stop count, last and best
// stop, the plan moved up one row, the pit call shown again.
void book_pit_stop(CarSlot& car, int32_t stop);
// The stop time a plan row gives before the crew's part.
int32_t planned_stop_time(int32_t tyre_choice, int32_t fuel_litres);
// People in a team's race section (the team office's count); every one
// missing from a crew of 16 adds a second to a stop.
constexpr int32_t kFullRaceCrew = 16;
int32_t count_race_staff(int32_t team);
// Metres from the pit entry to the box of the car's team.
int32_t box_offset(const CarSlot& car);
// The track path point at lap distance m (wrapped into the lap).
const PathPoint& track_point(int32_t m);
