// The weekend's car workshop, the sub-states Setup (the set-up screen first)
// and Workshop (g_workshop_code first): car development runs its chain of
// car screens (g_development_services.run_weekend_workshop) on the parts
// written back from the cars; afterwards both race entries of the team take
// their cars' parts, risks and set-ups into the session again.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

void run_weekend_workshop_state(WeekendState state);
// Both race entries of the current team prepared again from the player's
// cars: the set-ups' part copies taken from the part table, the failure
// risks and the car models.
void prepare_entries_after_workshop();
// The race folder's car screens in world's table of runners.
void install_race_screens();
