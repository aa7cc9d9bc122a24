// The 3D view's globals back to their start-up values.
#include "view3d/view3d_state_reset.h"

#include "view3d/accident_scene.h"
#include "view3d/part_preview.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_simulation_calls.h"
#include "view3d/race_sound.h"
#include "view3d/race_view.h"
#include "view3d/race_view_panel.h"

#include "view3d/archive_files.h"

#include "engine/state_reset.h"
#include "kit3d/registry.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_data_root{g_data_root};
// Like s_data_root, each copy holds its global's value at static initialisation, so put_back
// restores that value instead of zeroing it.
const StartValue s_module_pitch{g_module_pitch};
const StartValue s_module_yaw{g_module_yaw};
const StartValue s_view_distance{g_view_distance};
const StartValue s_view_height{g_view_height};
const StartValue s_view_screen_row{g_view_screen_row};
const StartValue s_view_width{g_view_width};

} // namespace

// Modules with their own reset routines go first, then the kit and the archives, and then the
// remaining globals are restored or zeroed. Zeroing g_race_scene clears its built flag, so
// draw_race_view_panel draws nothing until a scene is built again.
void reset_view3d_state() {
    reset_part_preview_service_words();
    reset_race_view_words();
    reset_race_view_panel_words();
    k3d::reset_kit();
    release_archive_index();   // closes the open entries' streams
    // Cleared only after release_archive_index above has closed the entries' streams.
    reset_to_zero(g_archive_slots);
    reset_to_zero(g_archive_filesystem);
    s_data_root.put_back();
    s_module_pitch.put_back();
    s_module_yaw.put_back();
    reset_accident_scene_record();
    s_view_distance.put_back();
    s_view_height.put_back();
    s_view_screen_row.put_back();
    s_view_width.put_back();
    reset_to_zero(g_background_colour);
    reset_race_sound_record();
    reset_to_zero(g_camera_number);
    reset_to_zero(g_current_camera);
    reset_to_zero(g_overlay_frames);
    reset_to_zero(g_race_scene);
    reset_to_zero(g_race_simulation_calls);
    reset_to_zero(g_view_corner_text);
    reset_to_zero(g_view_message);
    reset_to_zero(g_view_message_frames);
    reset_to_zero(g_view_mode);
    reset_to_zero(g_view_render_counts);
    reset_to_zero(g_visible_car_count_3d);
    reset_to_zero(g_zoom_switch);
}
