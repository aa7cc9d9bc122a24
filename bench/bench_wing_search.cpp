#include <cstdio>
#include <ctime>

#include "bench/benchmarks.h"
#include "engine/random.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "race/track_path.h"
#include "race/wing_search.h"
#include "world/players.h"
#include "world/season.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void bench_wing_search() {
    plat::Options o;
    o.headless = true;
    o.nosound = true;
    o.trace = "/dev/null";
    o.root = KORVANTA_BENCH_GAME_DIR;
    plat::set_root(KORVANTA_BENCH_GAME_DIR);
    if (!plat::startup(o)) {
        std::printf("wing search: the platform did not start\n");
        return;
    }
    for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    load_game_database();
    double total = 0.0, worst = 0.0;
    for (int track = 1; track <= kTrackCount; ++track) {
        g_race_number = track;
        load_track_path(track);
        random_seed(static_cast<uint32_t>(track));
        const double t0 = cpu_seconds();
        run_wing_search();
        const double cpu = cpu_seconds() - t0;
        total += cpu;
        if (cpu > worst) worst = cpu;
    }
    std::printf("wing search: %.3f CPU seconds\n", total / kTrackCount);
    std::printf("  (all 24 cars at a weekend start, mean over the 17 tracks, slowest %.3f s; goal 0.1 s)\n", worst);
    plat::shutdown();
}
