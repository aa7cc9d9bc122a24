// The team's drivers and cars at the track: each race driver's order for
// the race, which of the player's three cars each drives (a change puts the
// cars back in their boxes), and in a test run the grid of the team's five
// drivers by the three cars, written into the car slots on leaving.
#pragma once
#include <cstdint>

constexpr int32_t kAllocationRows = 5, kAllocationColumns = 3;

// 1 while the participants and the allocate-cars screens hand over to each
// other (no fades between them).
extern int32_t g_driver_tab_switch;
// The allocate-cars grid: driver slot 1..5 by car 1..3, each 0 or 1; at
// most one 1 per row and per column, at most two in all.
extern int32_t g_car_allocation[kAllocationRows][kAllocationColumns];
void reset_participants_words();

// The toggle of order n (1..4) of race driver k pressed: it turns the order
// on, or off when it was the driver's order.
void toggle_driver_order(int32_t k, int32_t n);
// Race driver k (0, 1) takes car g (1..3); false when refused (his car, or
// the team-mate's car he would take, is on the track).
bool change_driver_car(int32_t k, int32_t g);
// Whether a car may be chosen now: usable and the race not under way.
bool car_choice_allowed(int32_t g);

// The grid from the drivers' race entries, kept valid.
void init_car_allocation();
// Driver row r takes car column c; the number of drivers with a car stays.
void allocate_car_to_driver(int32_t r, int32_t c);
// The cars held in the grid, 0..2.
int32_t count_allocated_cars();
// The grid into the car slots, the cars' and the drivers' race entries.
void write_car_allocation();

// The user file's photo of photo number n (1..59); 0 for none.
uint32_t driver_photo_offset(int32_t n);
