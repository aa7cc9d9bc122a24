/*
 * Runs a race through the race harness without a window and draws frames of the 3D race view, for
 * one picture, a camera survey of every track, or a contact sheet of every track. Each path starts
 * a viewed race, steps the harness ten steps per race second, sizes the view and renders a
 * followed car through render_followed_car. The results are read back from shared globals: the
 * frame from g_race_scene.colour, the camera actually used from g_camera_number, and the running
 * order from g_result_order. Every viewed race must be ended with teardown_race_scene before the
 * next one starts. run_race_viewer parses the command line, starts the headless platform and picks
 * the path.
 */
#include "game/view_race.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/settings.h"
#include "game/race_view_link.h"
#include "kit3d/preview_palette.h"
#include "kit3d/text.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "race/race_harness.h"
#include "race/race_output.h"
#include "race/sim_words.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "view3d/race_view.h"
#include "world/race_evaluation.h"
#include "world/race_view_words.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

// Width and height of view modes 0..2, indexed by the clamped mode. Mode 0 is exactly twice mode 1
// each way, which the contact sheet relies on when it samples a 480 x 294 frame into a 240 x 147
// tile.
constexpr int32_t kModeSizes[3][2] = {{480, 294}, {240, 147}, {128, 91}};
constexpr float kOverheadHeight = 60.0f;
// The human team of the contact sheet's races; its dry TV shot follows the first visible car whose
// owner_team is not 0.
constexpr int32_t kSheetTeam = 5;

// Printed for an unknown argument, an option without its value or a bad combination; the program
// then exits with status 2.
const char* const kUsage =
    "usage: korvanta_view [--root DIR] [--track N] [--seed N] [--time SECONDS] [--camera N]\n"
    "                     [--car SLOT] [--weather 1..3] [--quality 1..3] [--distance 1..4]\n"
    "                     [--mode 0..2] [--auto] [--team T] OUT.png\n"
    "       korvanta_view [--root DIR] [--auto] [--seed N] [--distance 1..4] --survey\n"
    "       korvanta_view [--root DIR] [--seed N] --sheet OUT.png\n";

// The race harness on the request's track with the scene built around it.
std::string start_viewed_race(int32_t track, uint32_t seed, int32_t weather, int32_t quality, int32_t team = 0) {
    // An empty string means success and any other string is the error, here and in every function
    // below that returns one.
    if (track < 1 || track > kTrackCount) return "track outside 1..17";
    install_race_view_link();
    load_game_database();
    HarnessSession session;
    session.track = track;
    session.seed = seed;
    session.human_team = team;
    // The track must be read before the scene is built; the session starts
    // again afterwards so that its cars enter the built scene. The first
    // start leaves out the wing search: the second one searches every car
    // afresh (the search tries every angle and puts back the wings it does
    // not keep), so the race and its pictures are the same.
    HarnessSession reading = session;
    reading.search_wings = false;
    start_harness_session(reading);
    // Weather and texture quality are set between the two starts so that build_race_scene builds
    // with them; a quality of 5, for example, becomes 3.
    g_weather = weather_from_number(weather);
    g_config.texture_quality = std::clamp(quality, 1, 3);
    build_race_scene();
    // The caller still tears the scene down after this error, as the sheet and the survey both do.
    if (!g_race_scene.track_actor) return "the track scene did not load";
    start_harness_session(session);
    return "";
}

void place_visible_cars() {
    // Only the first kSceneCars slots have actors, so any cars beyond them are never placed; the
    // visible ones are moved to their current positions before every frame.
    for (int32_t car = 0; car < std::min(g_car_slot_count, kSceneCars); ++car)
        if (g_car_view_states[car].visible) place_car_actor(car);
}

// One frame as the garage draws it: the zone table's camera when asked for
// (0), the camera actually used in g_camera_number.
void render_followed_car(int32_t camera, int32_t car, bool garage_auto) {
    // Set on every frame so that one call's setting does not carry over to the next.
    g_zoom_switch = garage_auto ? 1 : 0;
    g_followed_car = car;
    place_visible_cars();
    select_race_camera(camera == 0 ? select_zone_camera(car) : camera);
    // Renders with g_camera_number, not the request, because select_race_camera records there the
    // camera it actually chose.
    render_race_view(g_camera_number, car, kOverheadHeight);
}

} // namespace

std::string render_race_view_picture(const RaceViewRequest& rq, RaceViewPicture& out) {
    std::string error = start_viewed_race(rq.track, rq.seed, rq.weather, rq.quality, rq.team);
    if (!error.empty()) return error;
    // Ten harness steps per race second, so 60 s gives 600 steps; the product is taken in 64 bits.
    // When the race ends early, the frame is drawn at that point.
    for (int64_t step = 0; step < static_cast<int64_t>(rq.seconds) * 10; ++step)
        if (!run_harness_step()) break;

    // An out-of-range mode is clamped, so 7 gives mode 2 (128 x 91).
    const int32_t mode = std::clamp(rq.mode, 0, 2);
    resize_race_view(kModeSizes[mode][0], kModeSizes[mode][1], mode);
    set_view_distance(rq.distance);
    // Any slot outside 0..g_car_slot_count - 1, including the default -1, falls back to the car
    // first in the running order.
    out.car = rq.car >= 0 && rq.car < g_car_slot_count ? rq.car : g_result_order[0];
    render_followed_car(rq.camera, out.car, rq.garage_auto);
    out.camera = g_camera_number;
    out.car_pixels = count_car_pixels(out.car);
    // The frame is read from the scene's colour map as palette indices; the scene stays built
    // until the caller calls teardown_race_scene.
    const k3d::PixelMap& map = *g_race_scene.colour;
    out.width = map.width;
    out.height = map.height;
    out.pixels = map.colour;
    return "";
}

int32_t median_car_pixels(const std::vector<int32_t>& pixels) {
    if (pixels.empty()) return 0;
    std::vector<int32_t> sorted = pixels;
    std::sort(sorted.begin(), sorted.end());
    // The lower middle: four counts give index 1, the second smallest, and five give index 2.
    return sorted[(sorted.size() - 1) / 2];
}

std::string survey_auto_cameras(const CameraSurveyRequest& rq, CameraSurvey& out) {
    // Cleared so that a reused survey does not add to an earlier one.
    out = {};
    std::string error = start_viewed_race(rq.track, rq.seed, rq.weather, 3);
    if (!error.empty()) return error;
    resize_race_view(kModeSizes[0][0], kModeSizes[0][1], 0);
    set_view_distance(rq.distance);
    // Indices into g_result_order, meaning running places 1, 7, 13 and 19, taken in turn frame by
    // frame.
    constexpr int32_t kPlaces[] = {0, 6, 12, 18};
    int64_t step = 0;
    for (int32_t frame = 0; frame < rq.frames; ++frame) {
        // The harness step at which the frame is due. With the defaults (from 200, every 20),
        // frame 0 is due at step 200 and frame 3 at step 260; an every of 0 or less counts as 1.
        const int64_t due = rq.from + static_cast<int64_t>(frame) * std::max(rq.every, 1);
        bool running = true;
        while (step < due && (running = run_harness_step())) ++step;
        // When the race ends, the survey stops and keeps the frames taken so far.
        if (!running) break;
        // The car in the frame's running place, or the next one on the scene.
        int32_t car = -1;
        // If the car at that place is outside the scene or hidden, the search moves to the places
        // behind it.
        for (int32_t k = kPlaces[frame % 4]; k < g_car_slot_count && car < 0; ++k) {
            const int32_t c = g_result_order[k];
            if (c >= 0 && c < kSceneCars && g_car_view_states[c].visible) car = c;
        }
        // A frame with no car found is skipped and not counted.
        if (car < 0) continue;
        // The timing covers only placing the cars and drawing the frame, not the harness steps.
        const auto t0 = std::chrono::steady_clock::now();
        render_followed_car(rq.camera, car, rq.garage_auto);
        out.render_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        const int32_t pixels = count_car_pixels(car);
        ++out.frames;
        out.unseen += pixels == 0;
        out.onboard += g_camera_number == 1;
        out.pixels.push_back(pixels);
        // Camera numbers from 2 up count as TV frames, and only camera 1 counts as on-board.
        if (g_camera_number >= 2) out.tv_pixels.push_back(pixels);
    }
    return "";
}

std::string write_track_contact_sheet(const std::string& png, uint32_t seed) {
    constexpr int32_t kTileW = 240, kTileH = 147, kGap = 2, kViews = 3, kPerRow = 2;
    // With 17 tracks there are 6 columns and 9 rows, so the sheet is 6 x 242 + 2 = 1454 by 9 x 149
    // + 2 = 1343 pixels.
    constexpr int32_t kColumns = kViews * kPerRow, kRows = (kTrackCount + kPerRow - 1) / kPerRow;
    const int32_t width = kColumns * (kTileW + kGap) + kGap, height = kRows * (kTileH + kGap) + kGap;
    auto sheet = k3d::allocate_pixel_map(k3d::pixel_index8, width, height);
    // Index 0 fills the gaps and the empty tiles beside the last track.
    k3d::fill_pixel_map(*sheet, 0);
    for (int32_t track = 1; track <= kTrackCount; ++track) {
        // A player runs the cars of a team in the middle of the field; the
        // TV camera follows the first of them.
        std::string error = start_viewed_race(track, seed, 1, 3, kSheetTeam);
        if (!error.empty()) {
            // The scene is torn down before returning, and no sheet is written.
            teardown_race_scene();
            return error;
        }
        resize_race_view(kModeSizes[0][0], kModeSizes[0][1], 0);
        set_view_distance(4);
        struct Shot {
            int32_t seconds, camera, place, weather;
            const char* label;
        };
        // The shots are in order of race time because they share one step counter: the second shot
        // runs no further steps, and the third runs on to 75 s.
        const Shot shots[kViews] = {{40, 1, 0, 1, "on-board"}, {40, 0, 2, 1, "TV, player"}, {75, 0, 4, 3, "TV, rain"}};
        int64_t step = 0;
        for (int32_t k = 0; k < kViews; ++k) {
            const Shot& shot = shots[k];
            while (step < static_cast<int64_t>(shot.seconds) * 10 && run_harness_step()) ++step;
            // The weather is applied only when it differs from the scene's.
            if (shot.weather != g_race_scene.weather) apply_scene_weather(shot.weather);
            // The place is clamped to the last slot when the field is smaller.
            int32_t car = g_result_order[std::min(shot.place, g_car_slot_count - 1)];
            // The dry TV shot follows the first visible car owned by a team (the player's) instead
            // of the one at its place.
            if (shot.camera == 0 && shot.weather == 1)
                for (int32_t c = 0; c < g_car_slot_count; ++c)
                    if (g_car_slots[c].owner_team != 0 && g_car_view_states[c].visible) {
                        car = c;
                        break;
                    }
            render_followed_car(shot.camera, car, true);
            // Every second pixel of every second row into the tile.
            const int32_t tile = (track - 1) % kPerRow * kViews + k, row = (track - 1) / kPerRow;
            const int32_t x0 = kGap + tile * (kTileW + kGap), y0 = kGap + row * (kTileH + kGap);
            const k3d::PixelMap& view = *g_race_scene.colour;
            // Mode 0's 480 x 294 view covers every pixel (2x, 2y) read for the 240 x 147 tile.
            for (int32_t y = 0; y < kTileH; ++y)
                for (int32_t x = 0; x < kTileW; ++x)
                    sheet->colour[static_cast<size_t>(y0 + y) * width + x0 + x] =
                        view.colour[static_cast<size_t>(2 * y) * view.width + 2 * x];
            char label[64];
            std::snprintf(label, sizeof label, "%d %s", track, shot.label);
            // The label is drawn twice, in index 1 one pixel right and down, then in index 15 on
            // top, giving a shadowed label.
            k3d::draw_text(*sheet, x0 + 4, y0 + 3, 1, k3d::Font::large, label);
            k3d::draw_text(*sheet, x0 + 3, y0 + 2, 15, k3d::Font::large, label);
        }
        // Each track's scene is torn down before the next track's race starts.
        teardown_race_scene();
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    k3d::preview_rgb(*sheet, rgb.data());
    if (!plat::write_png_rgb(png, width, height, rgb.data())) return "cannot write " + png;
    return "";
}

namespace {

// Every track's automatic cameras, one line each and the whole at the end.
int print_camera_survey(bool garage_auto, uint32_t seed, int32_t distance) {
    CameraSurvey all;
    for (int32_t track = 1; track <= kTrackCount; ++track) {
        CameraSurvey one;
        const std::string error =
            survey_auto_cameras({.track = track, .seed = seed, .garage_auto = garage_auto, .distance = distance}, one);
        // The scene is torn down before the error is checked, so a failed track is torn down as
        // well.
        teardown_race_scene();
        if (!error.empty()) {
            std::fprintf(stderr, "korvanta_view: track %d: %s\n", track, error.c_str());
            return 1;
        }
        std::printf("track %2d: %3d frames, car unseen in %3d, on-board %3d, median %5d pixels (TV frames %5d)\n",
                    track, one.frames, one.unseen, one.onboard, median_car_pixels(one.pixels),
                    median_car_pixels(one.tv_pixels));
        all.frames += one.frames;
        all.unseen += one.unseen;
        all.onboard += one.onboard;
        // The pixel lists are joined rather than summarised, so the overall medians cover every
        // frame and are not medians of the tracks' medians.
        all.pixels.insert(all.pixels.end(), one.pixels.begin(), one.pixels.end());
        all.tv_pixels.insert(all.tv_pixels.end(), one.tv_pixels.begin(), one.tv_pixels.end());
    }
    // CameraSurvey keeps no unseen count for TV frames, so it is recounted from their zero
    // entries.
    const auto tv_unseen = std::count(all.tv_pixels.begin(), all.tv_pixels.end(), 0);
    // Frames in which the car is seen but covers fewer than 100 pixels.
    const auto small = std::count_if(all.pixels.begin(), all.pixels.end(), [](int32_t p) { return p > 0 && p < 100; });
    std::printf("%s cameras: %d frames, car unseen in %d (%.1f %%), under 100 pixels in %ld, on-board %d, median %d "
                "pixels; TV frames %zu, car unseen in %ld (%.1f %%), median %d pixels\n",
                garage_auto ? "garage automatic" : "zone", all.frames, all.unseen,
                all.frames ? 100.0 * all.unseen / all.frames : 0.0, static_cast<long>(small), all.onboard,
                median_car_pixels(all.pixels),
                all.tv_pixels.size(), static_cast<long>(tv_unseen),
                all.tv_pixels.empty() ? 0.0 : 100.0 * tv_unseen / all.tv_pixels.size(), median_car_pixels(all.tv_pixels));
    return 0;
}

} // namespace

int run_race_viewer(int argc, char** argv, const char* default_root) {
    RaceViewRequest rq;
    std::string root = default_root, png;
    bool survey = false, sheet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option takes the next argument only when one exists; otherwise it falls through to
        // the usage text.
        const bool has_value = i + 1 < argc;
        // strtol in base 10, so a value that is not a number reads as 0.
        auto number = [&]() { return static_cast<int32_t>(std::strtol(argv[++i], nullptr, 10)); };
        if (a == "--root" && has_value) root = argv[++i];
        else if (a == "--track" && has_value) rq.track = number();
        else if (a == "--seed" && has_value) rq.seed = static_cast<uint32_t>(number());
        else if (a == "--time" && has_value) rq.seconds = number();
        else if (a == "--camera" && has_value) rq.camera = number();
        else if (a == "--car" && has_value) rq.car = number();
        else if (a == "--weather" && has_value) rq.weather = number();
        else if (a == "--quality" && has_value) rq.quality = number();
        else if (a == "--distance" && has_value) rq.distance = number();
        else if (a == "--mode" && has_value) rq.mode = number();
        else if (a == "--auto") rq.garage_auto = true;
        else if (a == "--team" && has_value) rq.team = number();
        else if (a == "--survey") survey = true;
        else if (a == "--sheet") sheet = true;
        else if (a[0] != '-' && png.empty()) png = a;
        else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    // A PNG is required exactly when not surveying, so "--survey OUT.png" and a picture without a
    // PNG are both refused, as is --sheet together with --survey.
    if (png.empty() != survey || (sheet && survey)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    plat::Options options;
    options.headless = true;
    plat::set_root(root);
    if (!plat::startup(options)) return 1;
    if (survey) {
        // The survey uses only the auto flag, the seed and the distance from the parsed options.
        const int status = print_camera_survey(rq.garage_auto, rq.seed, rq.distance);
        plat::shutdown();
        return status;
    }
    if (sheet) {
        const std::string error = write_track_contact_sheet(png, rq.seed);
        plat::shutdown();
        if (!error.empty()) {
            std::fprintf(stderr, "korvanta_view: %s\n", error.c_str());
            return 1;
        }
        std::printf("17 tracks from the car, the TV camera and in rain: %s\n", png.c_str());
        return 0;
    }
    RaceViewPicture picture;
    std::string error = render_race_view_picture(rq, picture);
    if (error.empty()) {
        std::vector<uint8_t> rgb(picture.pixels.size() * 3);
        // Converts the scene's colour map, which is still built, so the teardown has to come after
        // the PNG is written.
        k3d::preview_rgb(*g_race_scene.colour, rgb.data());
        if (!plat::write_png_rgb(png, picture.width, picture.height, rgb.data())) error = "cannot write " + png;
    }
    // Also runs when rendering or writing failed.
    teardown_race_scene();
    plat::shutdown();
    if (!error.empty()) {
        std::fprintf(stderr, "korvanta_view: %s\n", error.c_str());
        return 1;
    }
    std::printf("track %d, %d s, camera %d, car %d (%d pixels): %s\n", rq.track, rq.seconds, picture.camera,
                picture.car, picture.car_pixels, png.c_str());
    return 0;
}
