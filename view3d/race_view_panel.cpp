#include "view3d/race_view_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/palette.h"
#include "engine/sound_effects.h"
#include "view3d/accident_scene.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_sound.h"
#include "view3d/race_view.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"

namespace {

void show_view_message(const char* text, int32_t frames) {
    std::snprintf(g_view_message, sizeof g_view_message, "%s", text ? text : "");
    g_view_message_frames = std::max(frames, 0);
}

void show_view_overlay(int32_t frames) { g_overlay_frames = std::max(frames, 0); }

void set_view_corner_text(const char* text) {
    std::snprintf(g_view_corner_text, sizeof g_view_corner_text, "%s", text ? text : "");
}

int32_t run_accident_frame() { return run_accident_scene_frame() ? 1 : 0; }

void close_race_view_panel() { set_view_screen_palette(nullptr); }

void stop_race_sound() {
    stop_all_channels();
    for (int32_t slot : {kSideSoundSlot, kRainSoundSlot, kEngineSoundSlot}) unload_sample(slot);
}

} // namespace

void layout_race_view_panel(int32_t width, int32_t height, int32_t half) {
    resize_race_view(width, height, half ? 1 : 0);
}

int32_t draw_race_view_panel(int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic) {
    if (!g_race_scene.built) return camera;
    set_view_screen_palette(g_current_palette);
    for (int32_t c = 0; c < std::min(g_car_slot_count, kSceneCars); ++c)
        if (g_car_view_states[c].visible) place_car_actor_3d(c);
    const int32_t followed = std::clamp(car, 0, kSceneCars - 1);
    g_zoom_switch = automatic ? 1 : 0;
    const int32_t wanted = automatic ? select_zone_camera(followed) : camera;
    render_race_view(wanted, followed, static_cast<float>(std::clamp(overhead_height, 7, 100)));
    return g_camera_number;
}

void install_race_view_services() {
    RaceViewServices& s = g_race_view_services;
    s.layout_view = layout_race_view_panel;
    s.draw_view = draw_race_view_panel;
    s.close_view = close_race_view_panel;
    s.pick_car = pick_car_at_point;
    s.zone_camera = select_zone_camera;
    s.set_detail = set_detail_level;
    s.set_distance = set_view_distance;
    s.show_message = show_view_message;
    s.show_overlay = show_view_overlay;
    s.set_corner_text = set_view_corner_text;
    s.check_accident = check_for_accident;
    s.run_accident_frame = run_accident_frame;
    s.start_sound = load_race_sound_samples;
    s.update_sound = update_race_sound;
    s.stop_sound = stop_race_sound;
}
