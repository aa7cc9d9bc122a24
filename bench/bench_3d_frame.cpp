#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/benchmarks.h"
#include "kit3d/render.h"
#include "tools/kit3dgen/test_scene.h"

void bench_3d_frame() {
    kit3dgen::TrackScene scene;
    kit3dgen::build_track_scene(scene);
    auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, 480, 294);
    auto depth = k3d::match_depth_map(*colour);

    // One lap in 2 m steps, after a warm-up of a few frames.
    const int32_t frames = static_cast<int32_t>(scene.lap_length / 2.0f);
    double total_ms = 0;
    std::vector<double> times;
    int64_t triangles = 0;
    for (int32_t i = -20; i < frames; ++i) {
        kit3dgen::place_track_scene(scene, static_cast<float>(std::max(i, 0)) * 2.0f);
        const auto t0 = std::chrono::steady_clock::now();
        k3d::fill_pixel_map(*colour, 66);
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        const k3d::RenderCounts c = k3d::render_scene(*scene.world, *scene.camera, *colour, *depth);
        const auto t1 = std::chrono::steady_clock::now();
        if (i < 0) continue;
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        total_ms += ms;
        times.push_back(ms);
        triangles += c.triangles_drawn;
    }
    // The slowest 1 % tells more than the single worst frame, which the
    // host's other work decides.
    std::sort(times.begin(), times.end());
    const double p99 = times[times.size() * 99 / 100];
    std::printf("3d frame: %.3f ms\n", total_ms / frames);
    std::printf("  (mean of %d frames of 480 x 294 with 24 cars; 99th percentile %.3f ms; %lld triangles a frame;"
                " goal 4 ms)\n",
                frames, p99, static_cast<long long>(triangles / frames));
}
