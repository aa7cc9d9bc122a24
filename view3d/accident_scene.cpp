/*
 * Plays the accident cut-scene in the 3D view. check_for_accident marks a scene pending.
 * run_accident_scene_frame then stops the race clocks and calls start_accident_scene, which loads
 * the recorded paths and moves the track, Camera01 and the listed cars into the accident scenery.
 * Each later frame, step_accident_scene poses everything from the ticks elapsed. When the scene
 * ends, end_accident_scene undoes every move and the crashed cars are retired. All state lives in
 * R and the three exported replay words. R.lent gates step and end, so neither acts unless start
 * got as far as lending the camera.
 */
#include "view3d/accident_scene.h"

#include "view3d/race_simulation_calls.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "kit3d/render.h"
#include "kit3d/text.h"
#include "platform/trace.h"
#include "view3d/archive_files.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_view.h"
#include "view3d/scene_tables.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"

namespace {

// The three words exported through references, kept in one record so reset_accident_scene_record
// can restore them all with one assignment.
struct AccidentSceneWords {
    int32_t replay_pending = 0;
    int32_t replay_path_number = 1;
    int32_t replay_record_count = 0;
};
AccidentSceneWords g_accident_scene_record;

} // namespace

// The references are bound to the record's fields, so other files always see the values the record
// holds, including after a reset.
int32_t& g_replay_pending = g_accident_scene_record.replay_pending;
int32_t& g_replay_path_number = g_accident_scene_record.replay_path_number;
int32_t& g_replay_record_count = g_accident_scene_record.replay_record_count;

namespace {

constexpr k3d::Angle kReplayView = 3640;   // 20 degrees
// Added to each car's recorded heading before its rotation is set; the camera gets no such turn.
constexpr k3d::Angle kCarTurn = 16380;
constexpr int kReplayCars = 4;

struct Replay {
    ReplayRecord cars[kReplayCars][kReplayRecords];
    int32_t car_counts[kReplayCars];
    ReplayRecord camera[kReplayRecords];
    int32_t camera_count;
    k3d::Actor* camera_actor;            // Camera01 while lent
    k3d::Angle saved_view;
    k3d::CameraData saved_camera;
    std::unique_ptr<k3d::Actor> track;   // the track actor while taken off the world
    k3d::Actor* cars_taking_part[kReplayCars];
    bool was_shown[kReplayCars];
    int32_t saved_detail;
    int32_t start_tick;   // of g_anim_ticks, which never wraps
    // When lent is false, step_accident_scene and end_accident_scene return at once.
    bool lent;      // the start got as far as lending the camera
    bool running;   // between start and end inside run_accident_scene_frame
};
Replay R{};

RaceScene& S = g_race_scene;

// The rotation comes from the record's heading plus turn, and the translation row is written
// afterwards. The height is a separate argument, so the camera can use the record's y while cars
// stay at a fixed height.
void put(k3d::Actor& a, const ReplayRecord& r, k3d::Angle turn, float height) {
    k3d::set_rotate_y(a.t, static_cast<k3d::Angle>(r.heading + turn));
    a.t.m[3][0] = r.x;
    a.t.m[3][1] = height;
    a.t.m[3][2] = r.z;
}

// The two crashed cars' drivers stand side by side under the scene.
constexpr int32_t kAccidentSecondNameX = 120, kAccidentNameGap = 4;

// The width measure that fit_person_name_or_short uses to fit a name into its room.
int32_t accident_text_width(const char* text) { return k3d::text_width(k3d::Font::large, text); }

// The driver's name in room pixels of the scene's font: whole, with the
// first name's initial, or his short name.
std::string driver_name(int32_t car, int32_t room) {
    // An unlisted car (-1) or a slot without a valid driver gives an empty name, so nothing is
    // drawn for it.
    if (car < 0 || car >= kCarSlotCount) return {};
    const int32_t d = g_car_slots[car].driver;
    if (d < 1 || d > kDriverCount) return {};
    // The buffers are one byte longer than the fixed-size fields, because a name may fill its
    // field with no terminator. %.*s copies at most the field's width and always terminates the
    // result.
    char name[sizeof g_drivers[d].name + 1], short_name[sizeof g_drivers[d].short_name + 1];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof g_drivers[d].name), g_drivers[d].name);
    std::snprintf(short_name, sizeof short_name, "%.*s", static_cast<int>(sizeof g_drivers[d].short_name),
                  g_drivers[d].short_name);
    fit_person_name_or_short(name, sizeof name, short_name, room, accident_text_width);
    return name;
}

// The crashed cars are out for the session and leave the scene; the list
// is free for the next accident.
void retire_accident_cars() {
    plat::trace("accident", "scene ends: cars %d %d out", g_accident_cars[0], g_accident_cars[1]);
    // Every entry of the list is set to -1, valid or not. Clearing incident_kind keeps
    // check_for_accident from flagging the car again.
    for (int16_t& a : g_accident_cars) {
        if (a >= 0 && a < kCarSlotCount) {
            CarSlot& c = g_car_slots[a];
            c.out = 1;
            c.incident_kind = 0;
            c.speed = 0;
            c.gear = 1;
            hide_car_actor_3d(a);
        }
        a = -1;
    }
}

} // namespace

int32_t read_replay_path(const char* name, ReplayRecord (&out)[kReplayRecords]) {
    std::vector<uint8_t> bytes;
    // The size cap is 2 + 14 * 100 + 64 = 1466 bytes. A larger or missing file makes
    // read_archive_file fail and gives 0 records.
    if (!read_archive_file(name, bytes, 2 + 14 * kReplayRecords + 64)) return 0;
    return parse_replay_path(bytes.data(), bytes.size(), out);
}

void check_for_accident() {
    // Bounded by both the live slot count and the array's size.
    for (int32_t car = 0; car < g_car_slot_count && car < kCarSlotCount; ++car) {
        CarSlot& c = g_car_slots[car];
        // Kinds 0 and 1 are not accidents. Each accident found picks a new random path, so the
        // last car found decides the camera path.
        if (c.incident_kind <= 1) continue;
        c.incident_kind = 0;
        c.out = 1;
        g_replay_path_number = random_range(1, 3);
        g_replay_pending = 1;
    }
}

bool accident_scene_running() { return R.running; }

bool start_accident_scene(int32_t camera_path) {
    // Cleared first, so a start that fails below leaves step and end with nothing to undo.
    R.lent = false;
    if (!S.built || !S.accident_actor || !S.track_actor || !S.world) return false;
    // The scene's length becomes the record count of the last car path that has any records.
    g_replay_record_count = 0;
    for (int k = 0; k < kReplayCars; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "3d\\ANIM\\wagen%d.BRM", k + 1);
        const int32_t n = read_replay_path(name, R.cars[k]);
        R.car_counts[k] = n;
        if (n > 0) g_replay_record_count = n;
    }
    if (g_replay_record_count == 0) return false;
    char cam[32];
    // The path number is clamped to 1..3, so for example 0 plays Cam1.brm.
    std::snprintf(cam, sizeof cam, "3d\\ANIM\\Cam%d.brm", std::clamp(camera_path, 1, 3));
    R.camera_count = read_replay_path(cam, R.camera);
    if (R.camera_count == 0) return false;
    k3d::Actor* camera = k3d::search_actor(*S.track_actor, "Camera01");
    if (!camera) return false;

    // The camera is detached from the track before the track itself is taken off the world.
    // R.track now owns the track until end_accident_scene puts it back.
    std::unique_ptr<k3d::Actor> lent = k3d::remove_actor(*camera);
    R.track = k3d::remove_actor(*S.track_actor);
    R.saved_detail = S.detail_level;
    set_detail_level(0);
    // Ownership of the accident scenery moves into the world, and S.accident_actor stays empty
    // until the end removes it again.
    k3d::Actor* scenery = k3d::add_actor(*S.world, std::move(S.accident_actor));
    R.camera_actor = k3d::add_actor(*scenery, std::move(lent));
    // Restored at the end. The settings below apply only while the scene plays.
    R.saved_camera = R.camera_actor->camera;
    R.camera_actor->camera.aspect = static_cast<float>(g_view_width) / static_cast<float>(g_view_height);
    R.camera_actor->camera.field_of_view = kReplayView;
    R.camera_actor->camera.near_distance = 0.5f;
    R.camera_actor->camera.far_distance = 500.0f;
    // From here on, end_accident_scene has moves to undo.
    R.lent = true;
    for (int k = 0; k < kReplayCars; ++k) {
        R.cars_taking_part[k] = nullptr;
        const int32_t car = g_accident_cars[k];
        k3d::Actor* a = car_actor(car);
        if (!a) continue;
        // A car hanging in the scene is detached from its parent; a hidden one is taken from
        // S.car_store. was_shown tells the end which home to return it to.
        R.was_shown[k] = a->parent != nullptr;
        std::unique_ptr<k3d::Actor> own = a->parent ? k3d::remove_actor(*a) : std::move(S.car_store[car]);
        R.cars_taking_part[k] = k3d::add_actor(*scenery, std::move(own));
    }
    // The tick count wraps at the music's period: the scene's own ticks are
    // counted on the timer's counter that does not.
    R.start_tick = g_anim_ticks;
    plat::trace("accident", "scene starts: cars %d %d, camera path %d, %d records", g_accident_cars[0],
                g_accident_cars[1], std::clamp(camera_path, 1, 3), g_replay_record_count);
    return true;
}

bool step_accident_scene() {
    if (!R.lent) return false;
    const int32_t n = g_replay_record_count;
    // Records advance every kReplayTicksPerRecord ticks: 37 ticks elapsed gives record 7. max
    // keeps the index from going negative.
    const int32_t s = std::max(0, (g_anim_ticks - R.start_tick) / kReplayTicksPerRecord);
    const int32_t r = std::min(s, n - 1);
    // A camera path shorter than the scene holds its last record, like the car paths do.
    const ReplayRecord& cam = R.camera[std::min(r, R.camera_count - 1)];
    put(*R.camera_actor, cam, 0, cam.y);
    // The view may be laid out anew while the scene plays (the layout
    // buttons, F5 / F6): the picture keeps its proportions.
    R.camera_actor->camera.aspect = static_cast<float>(g_view_width) / static_cast<float>(g_view_height);
    for (int k = 0; k < kReplayCars; ++k) {
        if (!R.cars_taking_part[k] || R.car_counts[k] == 0) continue;
        // A path shorter than the scene holds its last record.
        put(*R.cars_taking_part[k], R.cars[k][std::min(r, R.car_counts[k] - 1)], kCarTurn, 0.5f);
    }
    // Cars and camera are posed even without buffers; only the drawing needs them.
    if (S.colour && S.depth) {
        k3d::fill_pixel_map(*S.depth, k3d::depth_far);
        draw_sky_backdrop(*S.colour, cam.heading, 0);
        k3d::render_scene(*S.world, *R.camera_actor, *S.colour, *S.depth);
        remap_view_colours(*S.colour);
        // The first name gets 120 - 4 = 116 pixels of room, and the second runs from x 120 to the
        // picture's right edge.
        k3d::draw_text(*S.colour, 0, 210, kViewTextColour, k3d::Font::large,
                       driver_name(g_accident_cars[0], kAccidentSecondNameX - kAccidentNameGap));
        if (g_accident_cars[1] >= 0)
            k3d::draw_text(*S.colour, kAccidentSecondNameX, 210, kViewTextColour, k3d::Font::large,
                           driver_name(g_accident_cars[1], S.colour->width - kAccidentSecondNameX));
        g_game_link.view_pixels = S.colour->pixels();
    }
    // The end test uses the unclamped record: the last one has been shown.
    return s < n - 1;
}

void end_accident_scene() {
    if (!R.lent) return;
    R.lent = false;
    // The camera's parent is the accident scenery that start added to the world.
    k3d::Actor* scenery = R.camera_actor->parent;
    std::unique_ptr<k3d::Actor> camera = k3d::remove_actor(*R.camera_actor);
    camera->camera = R.saved_camera;
    for (int k = 0; k < kReplayCars; ++k) {
        k3d::Actor* a = R.cars_taking_part[k];
        if (!a) continue;
        std::unique_ptr<k3d::Actor> own = k3d::remove_actor(*a);
        const int32_t car = g_accident_cars[k];
        // Back where it was: under the track, or off the scene.
        if (R.was_shown[k]) k3d::add_actor(*R.track, std::move(own));
        else S.car_store[car] = std::move(own);
        R.cars_taking_part[k] = nullptr;
    }
    // The track gets the camera and its cars back before it returns to the world, and the scenery
    // is returned to S for the next start.
    S.accident_actor = k3d::remove_actor(*scenery);
    k3d::add_actor(*R.track, std::move(camera));
    k3d::add_actor(*S.world, std::move(R.track));
    set_detail_level(R.saved_detail);
    R.camera_actor = nullptr;
}

bool run_accident_scene_frame() {
    // The first call with a scene pending stops the race clocks (0) and tries to start. If the
    // start fails, running stays false and this same call goes straight on to finishing.
    if (!R.running) {
        if (!g_replay_pending) return false;
        call_service("race-simulation", g_race_simulation_calls.switch_race_clocks, "switch_race_clocks", 0);
        R.running = start_accident_scene(g_replay_path_number);
    }
    if (R.running && step_accident_scene()) return true;
    // Clears the pending flag, so the next frame does not start again, and restarts the clocks
    // (1).
    finish_accident_scene();
    call_service("race-simulation", g_race_simulation_calls.switch_race_clocks, "switch_race_clocks", 1);
    return false;
}

void set_detail_after_accident_scene(int32_t level) {
    // While the scene has the camera, the level is only stored, clamped to 0..2, for
    // end_accident_scene to apply.
    if (R.lent) R.saved_detail = std::clamp(level, 0, 2);
    else set_detail_level(level);
}

void finish_accident_scene() {
    // Nothing pending, running or listed means there is nothing to undo.
    const bool listed = g_replay_pending || R.running ||
                        std::any_of(std::begin(g_accident_cars), std::end(g_accident_cars), [](int16_t a) { return a >= 0; });
    if (!listed) return;
    end_accident_scene();
    R.running = false;
    g_replay_pending = 0;
    retire_accident_cars();
    // Gives the view back its race camera once the scene's camera is gone.
    if (S.built) select_race_camera(g_camera_number);
}

void reset_accident_scene_record() { g_accident_scene_record = AccidentSceneWords{}; }
