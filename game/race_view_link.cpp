/*
 * Fills the race actor slots with the 3D view's car actor calls, and two race simulation slots
 * with local adapters. One adapter copies the scene's zones into the overtaking zone list; the
 * other sets the session clock's running flag.
 */
#include "game/race_view_link.h"

#include <algorithm>

#include "race/car_views.h"
#include "race/race_output.h"
#include "race/session_clock.h"
#include "view3d/accident_scene.h"
#include "view3d/race_scene.h"
#include "view3d/race_view.h"
#include "view3d/race_simulation_calls.h"

namespace {

void take_scene_zones(const SceneZone* zones, int32_t count) {
    // A negative count leaves no zones, and a count above the smaller of the two capacities is cut
    // down to it, so the loop stays inside both arrays.
    g_overtaking_zone_count = std::clamp(count, 0, std::min(kSceneZoneMax, kMaxOvertakingZones));
    for (int32_t i = 0; i < g_overtaking_zone_count; ++i)
        g_overtaking_zones[i] = OvertakingZone{zones[i].start, zones[i].end, zones[i].side};
}

void switch_race_clocks(int32_t running) { g_session_clock_running = running; }

} // namespace

void install_race_view_link() {
    g_race_actor_calls.show_car_actor = show_car_actor_3d;
    g_race_actor_calls.hide_car_actor = hide_car_actor_3d;
    g_race_actor_calls.place_car_actor = place_car_actor_3d;
    g_race_simulation_calls.take_scene_zones = take_scene_zones;
    g_race_simulation_calls.switch_race_clocks = switch_race_clocks;
}
