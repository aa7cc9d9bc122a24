#include "world/objectives.h"

#include "platform/trace.h"

int32_t g_mission[kMissionWords] = {};
int32_t g_seasons_played = 0;
int32_t g_drivers_title_progress = 0;
int32_t g_constructors_title_progress = 0;
int32_t g_season_points_progress = 0;
int32_t g_season_places_progress = 0;

void test_season_objectives(int32_t player_id) {
    plat::trace("objectives", "season test %d (stand-in)", player_id);
}
