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
    "                     [--mode 0..2] OUT.png\n";

} // namespace

std::string render_race_view_picture(const RaceViewRequest& rq, RaceViewPicture& out) {
    if (rq.track < 1 || rq.track > kTrackCount) return "track outside 1..17";
    install_race_view_link();
    load_game_database();
    HarnessSession session;
    session.track = rq.track;
    session.seed = rq.seed;
    // The track must be read before the scene is built; the session starts
    // again afterwards so that its cars enter the built scene.
    start_harness_session(session);
    g_weather = std::clamp(rq.weather, 1, 3);
    g_config.texture_quality = std::clamp(rq.quality, 1, 3);
    build_race_scene();
    if (!g_race_scene.track_actor) return "the track scene did not load";
    start_harness_session(session);
    for (int64_t step = 0; step < static_cast<int64_t>(rq.seconds) * 10; ++step)
        if (!run_harness_step()) break;

    const int32_t mode = std::clamp(rq.mode, 0, 2);
    resize_race_view(kModeSizes[mode][0], kModeSizes[mode][1], mode);
    set_view_distance(rq.distance);
    for (int32_t car = 0; car < std::min(g_car_slot_count, kSceneCars); ++car)
        if (g_car_view_states[car].visible) place_car_actor(car);
    out.car = rq.car >= 0 && rq.car < g_car_slot_count ? rq.car : g_result_order[0];
    g_followed_car = out.car;
    out.camera = rq.camera == 0 ? select_zone_camera(out.car) : rq.camera;
    select_race_camera(out.camera);
    render_race_view(out.camera, out.car, kOverheadHeight);
    const k3d::PixelMap& map = *g_race_scene.colour;
    out.width = map.width;
    out.height = map.height;
    out.pixels = map.colour;
    return "";
}

int run_race_viewer(int argc, char** argv, const char* default_root) {
    RaceViewRequest rq;
    std::string root = default_root, png;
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
        else if (a[0] != '-' && png.empty()) png = a;
        else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    if (png.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    plat::Options options;
    options.headless = true;
    plat::set_root(root);
    if (!plat::startup(options)) return 1;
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
    std::printf("track %d, %d s, camera %d, car %d: %s\n", rq.track, rq.seconds, picture.camera, picture.car,
                png.c_str());
    return 0;
}
