#include <cstdio>
#include <ctime>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/players.h"
#include "world/world_database.h"

namespace {

// Mean lap in 1/100 s of the car at a place of the final order.
double mean_lap(int32_t place) {
    const CarSlot& car = g_car_slots[g_result_order[place]];
    return car.lap > 1 ? static_cast<double>(car.race_time) / (car.lap - 1) : 0.0;
}

}  // namespace

void bench_race() {
    if (!start_bench_world("race")) return;
    double total_cpu = 0.0;
    int64_t total_steps = 0;
    for (int track = 1; track <= kTrackCount; ++track) {
        HarnessSession s;
        s.track = track;
        s.seed = static_cast<uint32_t>(track * 7919);
        start_harness_session(s);
        const double t0 = cpu_seconds();
        const int64_t steps = run_harness_session(1000000);
        const double cpu = cpu_seconds() - t0;
        total_cpu += cpu;
        total_steps += steps;
        std::printf("track %2d: %2d laps of %4d m, %6lld steps, %.3f s CPU, mean lap of the winner %.2f s, of the"
                    " median car %.2f s%s\n",
                    track, g_track_path.race_laps, g_track_path.lap_length, static_cast<long long>(steps), cpu,
                    mean_lap(0) / 100.0, mean_lap(g_car_slot_count / 2 - 1) / 100.0,
                    g_session_over ? "" : " (time ran out)");
    }
    std::printf("race: %.0f steps per second, %.3f CPU seconds per race\n", total_steps / total_cpu,
                total_cpu / kTrackCount);
    std::printf("  (24 cars over each of the 17 tracks' full race distance; goal 0.2 s a race)\n");
    plat::shutdown();
}
