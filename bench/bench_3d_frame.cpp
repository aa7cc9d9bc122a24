/*
 * Times the software 3D renderer in two parts. The first part sweeps a generated test track scene
 * through one lap in 2 m steps. The second part, bench_3d_track_frames, samples the dressed scenes
 * of every track through the automatic camera survey in three passes. A frame's timed span covers
 * only clearing the colour and depth maps and rendering; placing the scene lies outside it. Each
 * part prints a mean, a 99th-percentile frame time and its goal.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "game/view_race.h"
#include "platform/platform.h"
#include "view3d/race_scene.h"
#include "world/world_tables.h"
#include "kit3d/render.h"
#include "tools/kit3dgen/test_scene.h"

namespace {
// Declared ahead so that bench_3d_frame can call it at its end while the definition stays in the
// anonymous namespace below.
void bench_3d_track_frames();
}

void bench_3d_frame() {
    kit3dgen::TrackScene scene;
    kit3dgen::build_track_scene(scene);
    // The depth map is sized to match the colour map, so the 480 x 294 printed below holds only
    // while both keep this allocation.
    auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, 480, 294);
    auto depth = k3d::match_depth_map(*colour);

    // One lap in 2 m steps, after a warm-up of a few frames.
    const int32_t frames = static_cast<int32_t>(scene.lap_length / 2.0f);
    double total_ms = 0;
    std::vector<double> times;
    int64_t triangles = 0;
    // The 20 negative iterations all place the camera at 0 m and are rendered but dropped by the
    // continue below. A 4000 m lap gives frames = 2000, with timed frames at 0, 2, ..., 3998 m.
    for (int32_t i = -20; i < frames; ++i) {
        kit3dgen::place_track_scene(scene, static_cast<float>(std::max(i, 0)) * 2.0f);
        // The clock starts after placement, so only the fill and the render are timed.
        const auto t0 = std::chrono::steady_clock::now();
        k3d::fill_pixel_map(*colour, 66);
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        const k3d::RenderCounts c = k3d::render_scene(*scene.world, *scene.camera, *colour, *depth);
        const auto t1 = std::chrono::steady_clock::now();
        // Warm-up frames count toward neither the times nor the triangles.
        if (i < 0) continue;
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        total_ms += ms;
        times.push_back(ms);
        triangles += c.triangles_drawn;
    }
    // The slowest 1 % tells more than the single worst frame, which the
    // host's other work decides.
    std::sort(times.begin(), times.end());
    // After the ascending sort, index size * 99 / 100 with 2000 frames picks times[1980], which
    // has 1980 frames at or below it.
    const double p99 = times[times.size() * 99 / 100];
    // frames equals times.size() here, so this is the mean of the kept times.
    std::printf("3d frame: %.3f ms\n", total_ms / frames);
    std::printf("  (mean of %d frames of 480 x 294 with 24 cars; 99th percentile %.3f ms; %lld triangles a frame;"
                " goal 4 ms)\n",
                frames, p99, static_cast<long long>(triangles / frames));
    // The track survey starts and shuts down the platform on its own.
    bench_3d_track_frames();
}

namespace {

// The dressed scenes of every track as the garage draws them: the automatic
// cameras, the on-board camera and the automatic cameras in rain.
void bench_3d_track_frames() {
    // If the platform does not start, this returns before any pass, and start_bench_world has
    // already printed the failure.
    if (!start_bench_world("3d track frame")) return;
    // Each pass pairs a label with the camera and weather values handed to survey_auto_cameras.
    // The label appears only in the report of the slowest track.
    struct Pass {
        const char* name;
        int32_t camera, weather;
    };
    const Pass passes[] = {{"automatic", 0, 1}, {"on-board", 1, 1}, {"automatic in rain", 0, 3}};
    // Every frame time of every pass and track, pooled for the overall mean and percentile.
    std::vector<double> all;
    // Starting at 0 lets the first track with a positive mean set the worst; the strict comparison
    // below keeps the earliest of equal means.
    double worst_mean = 0;
    int32_t worst_track = 0;
    const char* worst_pass = "";
    for (const Pass& pass : passes) {
        for (int32_t track = 1; track <= kTrackCount; ++track) {
            CameraSurvey survey;
            // Success is an empty error string together with a non-empty render_ms list.
            const std::string error = survey_auto_cameras(
                {.track = track, .garage_auto = true, .frames = 24, .every = 40, .camera = pass.camera,
                 .weather = pass.weather},
                survey);
            // The scene is torn down before the check, so the next track starts without one and
            // the failure path has also released it.
            teardown_race_scene();
            // Any failing track ends the whole benchmark without a summary; an empty list would
            // otherwise make the mean below divide by zero.
            if (!error.empty() || survey.render_ms.empty()) {
                std::printf("3d track frame: track %d: %s\n", track, error.c_str());
                plat::shutdown();
                return;
            }
            double sum = 0;
            for (double ms : survey.render_ms) sum += ms;
            const double mean = sum / static_cast<double>(survey.render_ms.size());
            if (mean > worst_mean) {
                worst_mean = mean;
                worst_track = track;
                worst_pass = pass.name;
            }
            all.insert(all.end(), survey.render_ms.begin(), survey.render_ms.end());
        }
    }
    // Shutting down happens before the report, since only the collected times are needed from here
    // on.
    plat::shutdown();
    double sum = 0;
    for (double ms : all) sum += ms;
    std::sort(all.begin(), all.end());
    // all is not empty here, because every track that got this far added at least one time.
    std::printf("3d track frame: %.3f ms\n", sum / static_cast<double>(all.size()));
    std::printf("  (mean of %zu frames of 480 x 294 of the 17 dressed track scenes, automatic, on-board and rain;"
                " 99th percentile %.3f ms; slowest track %d %s, %.3f ms; goal 4 ms)\n",
                all.size(), all[all.size() * 99 / 100], worst_track, worst_pass, worst_mean);
}

} // namespace
