// What the 3D view asks of the race simulation, which it cannot include;
// game/ fills the slots at start-up (engine/slot_tables.h).
#pragma once
#include <cstdint>

#include "engine/slot_tables.h"

struct SceneZone;

struct RaceSimulationCalls {
    // The computer cars' gears from their speeds, for the race sound; empty,
    // the gears stay as the simulation left them.
    void (*compute_gears)();
    // The overtaking zones, told after a track scene is read.
    void (*take_scene_zones)(const SceneZone* zones, int32_t count);
    // Stops (0) and restarts (1) the race clocks around a replay.
    void (*switch_race_clocks)(int32_t running);
};
extern RaceSimulationCalls g_race_simulation_calls;
