/*
 * Draws the race scene into a weekend screen's panel and keeps the last picture while nothing it
 * depends on has changed. draw_race_view_panel copies every input into a ViewInputs snapshot and
 * compares its bytes with the snapshot kept from the last drawing. It calls draw_race_view_picture
 * only when they differ, while a message or overlay is counting, or after the picture was
 * forgotten. Routines that change the picture outside the snapshot (layout, detail, the accident
 * cut-scene, closing) clear g_view_drawn_valid so that the next frame draws.
 */
#include "view3d/race_view_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/palette.h"
#include "engine/sound_effects.h"
#include "engine/state_reset.h"
#include "view3d/accident_scene.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_sound.h"
#include "view3d/race_view.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"

namespace {

// What the picture of the view is drawn from. A frame whose inputs are those
// the last picture left (no step moved a car, the camera, the settings and
// the palette as they were, no message shown) keeps that picture: an idle
// window does not draw the same scene again at every tick.
struct ViewCarInputs {
    float point[3];
    float lap_distance, lateral_offset, view_offset;
    int32_t pit_state, owner_team, visible;
};
// Compared with memcmp as raw bytes, so padding and the car entries past the slot count must be
// zero every time it is filled. World and picture are compared by address, so a rebuilt scene or a
// new colour map counts as a change.
struct ViewInputs {
    int32_t camera, car, overhead_height, automatic;
    int32_t camera_number, mode, width, height, distance, detail, background, weather, textures;
    const void* current_camera;
    const void* world;
    const void* picture;
    char corner[32];
    uint8_t palette[kPaletteBytes];
    ViewCarInputs cars[kSceneCars];
};
ViewInputs g_view_drawn_from;
int32_t g_view_drawn_valid = 0;   // 0: the next frame draws
int32_t g_view_drawn_camera = 0;  // what that drawing returned

// Zeroes the whole record first, so padding and the cars past min(g_car_slot_count, kSceneCars)
// compare equal from one call to the next.
void take_view_inputs(ViewInputs& in, int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic) {
    std::memset(&in, 0, sizeof in);
    in.camera = camera;
    in.car = car;
    in.overhead_height = overhead_height;
    in.automatic = automatic;
    in.camera_number = g_camera_number;
    in.mode = g_view_mode;
    in.width = g_view_width;
    in.height = g_view_height;
    in.distance = g_view_distance;
    in.detail = g_race_scene.detail_level;
    in.background = g_background_colour;
    in.weather = g_race_scene.weather;
    in.textures = g_race_scene.texture_setting;
    in.current_camera = g_current_camera;
    in.world = g_race_scene.world.get();
    in.picture = g_race_scene.colour.get();
    std::memcpy(in.corner, g_view_corner_text, sizeof in.corner);
    std::memcpy(in.palette, g_current_palette, sizeof in.palette);
    for (int32_t c = 0; c < std::min(g_car_slot_count, kSceneCars); ++c) {
        const CarSlot& slot = g_car_slots[c];
        const CarViewState& v = g_car_view_states[c];
        ViewCarInputs& k = in.cars[c];
        std::memcpy(k.point, slot.point, sizeof k.point);
        k.lap_distance = slot.lap_distance;
        k.lateral_offset = slot.lateral_offset;
        k.view_offset = v.lateral_offset;
        k.pit_state = static_cast<int32_t>(slot.pit_state);
        k.owner_team = slot.owner_team;
        k.visible = v.visible;
    }
}

void forget_view_picture() { g_view_drawn_valid = 0; }

// A null text shows as empty, text longer than 63 characters is cut by snprintf, and a negative
// frame count becomes 0, which counts as no message in the redraw check.
void show_view_message(const char* text, int32_t frames) {
    std::snprintf(g_view_message, sizeof g_view_message, "%s", text ? text : "");
    g_view_message_frames = std::max(frames, 0);
}

void show_view_overlay(int32_t frames) { g_overlay_frames = std::max(frames, 0); }

void set_view_corner_text(const char* text) {
    std::snprintf(g_view_corner_text, sizeof g_view_corner_text, "%s", text ? text : "");
}

// The cut-scene draws into the view's picture.
int32_t run_accident_frame() {
    // When run_accident_scene_frame returns false, the kept picture is left as it is; otherwise it
    // is forgotten so the panel's next frame draws again.
    if (!run_accident_scene_frame()) return 0;
    forget_view_picture();
    return 1;
}

void finish_accident() {
    finish_accident_scene();
    forget_view_picture();
}

void close_race_view_panel() {
    set_view_screen_palette(nullptr);
    forget_view_picture();
}

void set_view_detail(int32_t level) {
    set_detail_after_accident_scene(level);
    forget_view_picture();
}

// Stops every channel before unloading the side, rain and engine samples.
void stop_race_sound() {
    stop_all_channels();
    for (int32_t slot : {kSideSoundSlot, kRainSoundSlot, kEngineSoundSlot}) unload_sample(slot);
}

} // namespace

// Only modes 0 and 1 come from here: any nonzero half gives 1.
void layout_race_view_panel(int32_t width, int32_t height, int32_t half) {
    resize_race_view(width, height, half ? 1 : 0);
    forget_view_picture();
}

int32_t draw_race_view_panel(int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic) {
    // Without a built scene nothing is drawn, and the requested camera is returned as given.
    if (!g_race_scene.built) return camera;
    ViewInputs now;
    take_view_inputs(now, camera, car, overhead_height, automatic);
    const bool texts = g_view_message_frames > 0 || g_overlay_frames > 0;
    // Two frames with the same cars, camera and settings and no text: the second returns the
    // camera stored by the first without drawing.
    if (g_view_drawn_valid && !texts && std::memcmp(&now, &g_view_drawn_from, sizeof now) == 0) return g_view_drawn_camera;
    // The snapshot is taken again after this call rather than reused from before it, so any input
    // the drawing itself changes is recorded as it stands afterwards and does not force a redraw
    // on the next frame.
    g_view_drawn_camera = draw_race_view_picture(camera, car, overhead_height, automatic);
    // A picture with a message on it is drawn again when the message ends.
    take_view_inputs(g_view_drawn_from, camera, car, overhead_height, automatic);
    g_view_drawn_valid = texts ? 0 : 1;
    return g_view_drawn_camera;
}

int32_t draw_race_view_picture(int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic) {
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
    s.set_detail = set_view_detail;
    s.set_distance = set_view_distance;
    s.show_message = show_view_message;
    s.show_overlay = show_view_overlay;
    s.set_corner_text = set_view_corner_text;
    s.check_accident = check_for_accident;
    s.run_accident_frame = run_accident_frame;
    s.finish_accident = finish_accident;
    s.start_sound = load_race_sound_samples;
    s.update_sound = update_race_sound;
    s.stop_sound = stop_race_sound;
}

// With valid zeroed, the first panel frame after a reset always draws.
void reset_race_view_panel_words() {
    reset_to_zero(g_view_drawn_from);
    reset_to_zero(g_view_drawn_valid);
    reset_to_zero(g_view_drawn_camera);
}
