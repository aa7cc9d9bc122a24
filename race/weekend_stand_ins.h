// The weekend's screens that are not built yet, and the runners of the
// hub's own requests that open them. A stand-in shows its screen's picture
// and leaves on the right button for the sub-state the screen would lead
// to: leaving the race results ends the weekend. Each traces `weekend-screen <code> (stand-in)`.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

// Runs a sub-state whose screen is a stand-in (not the hub, the race
// session screen, the "GARAGE" screen or the schedule).
void run_weekend_stand_in_state(WeekendState state);

// The hub's requests.
// 115: the tyres of qualifying and race may be chosen first; the follow-on.
int32_t check_tyres_before_tactics();
// 114: the track's film, when the game folder holds it.
void run_track_movie();
// 112 qualifying results, 113 race results (which end the weekend).
void run_results_request(int32_t request);

// The tyre compound choice: mode 1 from the hub (its request 115), 2 from
// the pit box and 3 from the pit wall (back to sub-state 192 or 193
// without the hub). Returns the screen's follow-on request.
int32_t run_tyre_compound_screen(int32_t mode, uint32_t picture, int32_t action);
