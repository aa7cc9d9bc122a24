#include "race/race_weekend.h"

#include "world/game_state.h"
#include "platform/trace.h"
#include "race/track_path.h"
#include "world/weekend_state.h"
#include "world/location_loops.h"
#include "world/locations.h"

int32_t g_session_over = 0;
int32_t g_player_colours_shown = 0;

void run_race_weekend(int32_t first_state) {
    plat::trace("race-weekend", "%d stand-in", first_state);
    load_track_data(0);
    g_location = 3;
    set_weekend_state(first_state);
    if (g_game_state == kStateRaceWeekend) {
        g_game_state = kStateDevelopmentSite;
        g_site_screen = 1;
    }
}
