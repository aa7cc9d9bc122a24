/*
 * Fills the race scene's service slots with this module's routines, then installs the part
 * preview's and the race view's slots, through which other modules reach the 3D view.
 */
#include "view3d/view3d_services.h"

#include "view3d/race_scene.h"
#include "view3d/race_view_panel.h"
#include "world/race_scene_services.h"

void install_view3d_services() {
    g_race_scene_services.build_race_scene = build_race_scene;
    g_race_scene_services.teardown_race_scene = teardown_race_scene;
    g_race_scene_services.apply_scene_weather = apply_scene_weather;
    g_race_scene_services.read_scene_zones = read_race_scene_zones;
    install_part_preview_services();
    install_race_view_services();
}
