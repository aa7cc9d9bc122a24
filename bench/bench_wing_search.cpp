/*
 * Times one run of the wing search per track in CPU seconds, then prints the mean per track and
 * the slowest track's time.
 */
#include <cstdio>
#include <ctime>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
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

void bench_wing_search() {
    if (!start_bench_world("wing search")) return;
    double total = 0.0, worst = 0.0;
    for (int track = 1; track <= kTrackCount; ++track) {
        // Each track sets the race number and loads its path, then seeds with its own number, so a
        // run repeats.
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
