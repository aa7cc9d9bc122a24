// One simulation step of the running session (0.1 s): every car moves,
// crosses the line, is timed, stops in the pits; then the positions, the
// pit lane and the 3D view's order. The caller advances the clocks before
// and sorts the standings after (race/race_harness.h does both headless).
// A step allocates nothing and writes no file except through the
// telemetry recorder.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"

void race_sim_tick();
void step_race();
void step_practice();
// A human car's lap samples emptied (a computer car has none).
void clear_lap_samples(const CarSlot& car);
// The time the car spent past the line in the step that crossed it.
int32_t overshoot_time(const CarSlot& car);
