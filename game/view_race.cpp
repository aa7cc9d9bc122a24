#include "game/view_race.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/settings.h"
#include "game/race_view_link.h"
#include "kit3d/preview_palette.h"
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

constexpr int32_t kModeSizes[3][2] = {{480, 294}, {240, 147}, {128, 91}};
constexpr float kOverheadHeight = 60.0f;

const char* kUsage =
    "usage: korvanta_view [--root DIR] [--track N] [--seed N] [--time SECONDS] [--camera N]\n"
    "                     [--car SLOT] [--weather 1..3] [--quality 1..3] [--distance 1..4]\n"
    "                     [--mode 0..2] [--auto] OUT.png\n"
    "       korvanta_view [--root DIR] [--auto] [--seed N] [--distance 1..4] --survey\n";

// The race harness on the request's track with the scene built around it.
std::string start_viewed_race(int32_t track, uint32_t seed, int32_t weather, int32_t quality) {
    if (track < 1 || track > kTrackCount) return "track outside 1..17";
    install_race_view_link();
    load_game_database();
    HarnessSession session;
    session.track = track;
    session.seed = seed;
    // The track must be read before the scene is built; the session starts
    // again afterwards so that its cars enter the built scene.
    start_harness_session(session);
    g_weather = std::clamp(weather, 1, 3);
    g_config.texture_quality = std::clamp(quality, 1, 3);
    build_race_scene();
    if (!g_race_scene.track_actor) return "the track scene did not load";
    start_harness_session(session);
    return "";
}

void place_visible_cars() {
    for (int32_t car = 0; car < std::min(g_car_slot_count, kSceneCars); ++car)
        if (g_car_view_states[car].visible) place_car_actor(car);
}

// One frame as the garage draws it: the zone table's camera when asked for
// (0), the camera actually used in g_camera_number.
void render_followed_car(int32_t camera, int32_t car, bool garage_auto) {
    g_zoom_switch = garage_auto ? 1 : 0;
    g_followed_car = car;
    place_visible_cars();
    select_race_camera(camera == 0 ? select_zone_camera(car) : camera);
    render_race_view(g_camera_number, car, kOverheadHeight);
}

} // namespace

std::string render_race_view_picture(const RaceViewRequest& rq, RaceViewPicture& out) {
    std::string error = start_viewed_race(rq.track, rq.seed, rq.weather, rq.quality);
    if (!error.empty()) return error;
    for (int64_t step = 0; step < static_cast<int64_t>(rq.seconds) * 10; ++step)
        if (!run_harness_step()) break;

    const int32_t mode = std::clamp(rq.mode, 0, 2);
    resize_race_view(kModeSizes[mode][0], kModeSizes[mode][1], mode);
    set_view_distance(rq.distance);
    out.car = rq.car >= 0 && rq.car < g_car_slot_count ? rq.car : g_result_order[0];
    render_followed_car(rq.camera, out.car, rq.garage_auto);
    out.camera = g_camera_number;
    out.car_pixels = count_car_pixels(out.car);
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
    return sorted[(sorted.size() - 1) / 2];
}

std::string survey_auto_cameras(const CameraSurveyRequest& rq, CameraSurvey& out) {
    out = {};
    std::string error = start_viewed_race(rq.track, rq.seed, 1, 3);
    if (!error.empty()) return error;
    resize_race_view(kModeSizes[0][0], kModeSizes[0][1], 0);
    set_view_distance(rq.distance);
    constexpr int32_t kPlaces[] = {0, 6, 12, 18};
    int64_t step = 0;
    for (int32_t frame = 0; frame < rq.frames; ++frame) {
        const int64_t due = rq.from + static_cast<int64_t>(frame) * std::max(rq.every, 1);
        bool running = true;
        while (step < due && (running = run_harness_step())) ++step;
        if (!running) break;
        // The car in the frame's running place, or the next one on the scene.
        int32_t car = -1;
        for (int32_t k = kPlaces[frame % 4]; k < g_car_slot_count && car < 0; ++k) {
            const int32_t c = g_result_order[k];
            if (c >= 0 && c < kSceneCars && g_car_view_states[c].visible) car = c;
        }
        if (car < 0) continue;
        render_followed_car(0, car, rq.garage_auto);
        const int32_t pixels = count_car_pixels(car);
        ++out.frames;
        out.unseen += pixels == 0;
        out.onboard += g_camera_number == 1;
        out.pixels.push_back(pixels);
        if (g_camera_number >= 2) out.tv_pixels.push_back(pixels);
    }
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
        all.pixels.insert(all.pixels.end(), one.pixels.begin(), one.pixels.end());
        all.tv_pixels.insert(all.tv_pixels.end(), one.tv_pixels.begin(), one.tv_pixels.end());
    }
    const auto tv_unseen = std::count(all.tv_pixels.begin(), all.tv_pixels.end(), 0);
    std::printf("%s cameras: %d frames, car unseen in %d (%.1f %%), on-board %d, median %d pixels; "
                "TV frames %zu, car unseen in %ld (%.1f %%), median %d pixels\n",
                garage_auto ? "garage automatic" : "zone", all.frames, all.unseen,
                all.frames ? 100.0 * all.unseen / all.frames : 0.0, all.onboard, median_car_pixels(all.pixels),
                all.tv_pixels.size(), static_cast<long>(tv_unseen),
                all.tv_pixels.empty() ? 0.0 : 100.0 * tv_unseen / all.tv_pixels.size(), median_car_pixels(all.tv_pixels));
    return 0;
}

} // namespace

int run_race_viewer(int argc, char** argv, const char* default_root) {
    RaceViewRequest rq;
    std::string root = default_root, png;
    bool survey = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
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
        else if (a == "--survey") survey = true;
        else if (a[0] != '-' && png.empty()) png = a;
        else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    if (png.empty() != survey) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    plat::Options options;
    options.headless = true;
    plat::set_root(root);
    if (!plat::startup(options)) return 1;
    if (survey) {
        const int status = print_camera_survey(rq.garage_auto, rq.seed, rq.distance);
        plat::shutdown();
        return status;
    }
    RaceViewPicture picture;
    std::string error = render_race_view_picture(rq, picture);
    if (error.empty()) {
        std::vector<uint8_t> rgb(picture.pixels.size() * 3);
        k3d::preview_rgb(*g_race_scene.colour, rgb.data());
        if (!plat::write_png_rgb(png, picture.width, picture.height, rgb.data())) error = "cannot write " + png;
    }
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
