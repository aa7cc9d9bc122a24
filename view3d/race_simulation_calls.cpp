/*
 * The one table of simulation calls; every slot starts null until filled.
 */
#include "view3d/race_simulation_calls.h"

RaceSimulationCalls g_race_simulation_calls{};
