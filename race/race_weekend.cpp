#include "race/race_weekend.h"

#include "engine/main_state.h"
#include "platform/trace.h"
#include "race/weekend_state.h"
#include "world/location_loops.h"
#include "world/locations.h"

int32_t g_session_over = 0;

void run_race_weekend(int32_t first_state) {
    plat::trace("race-weekend", "%d stand-in", first_state);
    g_location = 3;
    g_weekend_state = first_state;
    if (g_game_state == 2) {
        g_game_state = 1;
        g_site_screen = 1;
    }
}
