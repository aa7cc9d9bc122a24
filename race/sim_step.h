// One simulation step of the running session (0.1 s): every car moves,
// crosses the line, is timed, stops in the pits; then the positions, the
// pit lane and the 3D view's order. The caller advances the clocks before
// and sorts the standings after (race/race_harness.h does both headless).
// A step allocates nothing and writes no file except through the
// telemetry recorder.
#pragma once
#include <cstdint>

void race_sim_tick();
void step_race();
void step_practice();
