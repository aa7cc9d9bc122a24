// The runners of the weekend hub's own requests: the tyre choice before
// the tactics, the track's film, the results; and the tyre compound choice
// the pit box and the pit wall open.
#pragma once
#include <cstdint>

// The hub's requests.
// 115: the tyres of qualifying and race may be chosen first; the follow-on.
int32_t check_tyres_before_tactics();
// 114: the track's film, when the music plays and the game folder holds
// the film; otherwise the hub stays as it is.
void run_track_movie();
// The track's film over whatever screen runs; false without the music or
// when the game folder lacks the film (nothing is shown then).
bool play_track_film();
// 112 qualifying results, 113 race results (which end the weekend).
void run_results_request(int32_t request);

// The tyre compound choice: mode 1 from the hub (its request 115), 2 from
// the pit box and 3 from the pit wall (back to sub-state 192 or 193
// without the hub). Returns the screen's follow-on request.
int32_t run_tyre_compound_screen(int32_t mode, uint32_t picture, int32_t action);
