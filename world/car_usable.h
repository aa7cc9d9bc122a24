// Whether the current player may work on or send out car 1..3. Outside the
// race weekend every car may be used (the spare car included: the rooms
// work on it whether or not it travels). In the weekend the spare car only
// when the player took it along, never a car that dropped out, and a car
// with a race entry only while it stands still.
#pragma once
#include <cstdint>

// The car 1..3 the car screens (assembly hall, set-up, tyre sets) show;
// kept between openings.
extern int32_t& g_setup_car;
// 1 while the race weekend's car workshop or the wind tunnel runs a car
// screen (it then neither closes nor rebuilds the assembly hall).
extern int32_t& g_in_weekend_workshop;
extern int32_t& g_from_wind_tunnel;

int32_t is_car_usable(int32_t car);
// The same for player 1..4's car, whoever has the turn: the cars' set-ups
// and the spare car's trip are kept by player id.
int32_t is_player_car_usable(int32_t player, int32_t car);
int32_t is_car_dropped_out(int32_t car);
// The car when usable, else the next usable one of 1..3 in cyclic order,
// 0 when none; outside the race weekend the car itself.
int32_t find_next_usable_car(int32_t car);

// The file's words back to their start-up values.
void reset_car_usable_words();
