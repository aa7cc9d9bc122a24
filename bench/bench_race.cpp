#include <cstdio>
#include <ctime>

#include "bench/benchmarks.h"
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

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void bench_race() {
    plat::Options o;
    o.headless = true;
    o.nosound = true;
    o.trace = "/dev/null";
    o.root = KORVANTA_BENCH_GAME_DIR;
    plat::set_root(KORVANTA_BENCH_GAME_DIR);
    if (!plat::startup(o)) {
        std::printf("race: the platform did not start\n");
        return;
    }
    for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    load_game_database();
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
        const CarSlot& winner = g_car_slots[g_result_order[0]];
        const int32_t laps = winner.lap > 1 ? winner.lap - 1 : 1;
        std::printf("track %2d: %2d laps of %4d m, %6lld steps, %.3f s CPU, winner's mean lap %.2f s%s\n", track,
                    g_track_path.race_laps, g_track_path.lap_length, static_cast<long long>(steps), cpu,
                    winner.race_time / 100.0 / laps, g_session_over ? "" : " (time ran out)");
    }
    std::printf("race: %.0f steps per second, %.3f CPU seconds per race\n", total_steps / total_cpu,
                total_cpu / kTrackCount);
    std::printf("  (24 cars over each of the 17 tracks' full race distance; goal 0.2 s a race)\n");
    plat::shutdown();
}
