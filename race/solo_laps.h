// A car driving alone against the session clock, without a screen: the
// wing search and the computer cars' qualifying laps.
#pragma once
#include <cstdint>

// One step of 0.1 s for car `index`: the session clock moves on, the car
// moves (no lap samples), with `splits` its intermediate times are taken.
// At the line the first crossing starts the timing and later ones time a
// lap (lap, lap_time, race_time, line_crossed). True when a lap was timed.
bool drive_solo_step(int32_t index, bool splits);
// The intermediate times of a car in the computer qualifying (as the race
// step takes them, without the overlay and the order flags).
void update_ai_split_times(int32_t index);
