#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "tests/ordinary_player_support.h"
#include "tests/season_script_support.h"

namespace {

// FNV-1a of the trace: the same run gives the same figure.
uint64_t hash_season_trace(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The metered part of the run's time (the simulation: the sessions' steps,
// the wing search and the computer cars' qualifying laps), as a share of the
// run's time: the program prints "meter: M of R seconds" at its end.
double metered_share(const std::string& console) {
    const size_t at = console.rfind("meter: ");
    double metered = 0.0, run = 0.0;
    if (at == std::string::npos || std::sscanf(console.c_str() + at, "meter: %lf of %lf", &metered, &run) != 2 ||
        run <= 0.0)
        return 0.0;
    return metered / run;
}

}  // namespace

void bench_season() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("korvanta_bench_season_" + std::to_string(getpid()));
    const fs::path root = make_bench_game_root(dir);
    write_ordinary_intro_mark(root / "SAVE");
    std::ofstream(dir / "script.txt", std::ios::binary) << recipe_season_script();
    const ProgramUsage u = run_bench_program(root, dir / "script.txt", dir / "trace.txt", dir / "out.txt",
                                             std::string(kRecipeSeasonArguments) + " --meter");
    const std::string trace = read_bench_file(dir / "trace.txt");
    const double simulation = u.cpu_seconds * metered_share(read_bench_file(dir / "out.txt"));
    std::printf("season: %.2f s CPU, %.1f MB peak; its simulation alone %.2f s CPU (%.2f times)\n", u.cpu_seconds,
                u.peak_mb, simulation, simulation > 0.0 ? u.cpu_seconds / simulation : 0.0);
    std::printf("  (the project's recipe season through the screens, headless: %d races booked, trace %016llx;"
                " exit code %d; goals: the season within 1.15 times its simulation)\n",
                count_occurrences(trace, " race-evaluation race "), static_cast<unsigned long long>(hash_season_trace(trace)),
                u.code);
    // KORVANTA_SEASON_TRACE names a file that keeps the run's trace.
    if (const char* keep = std::getenv("KORVANTA_SEASON_TRACE")) std::ofstream(keep, std::ios::binary) << trace;
    // KORVANTA_SEASON_KEEP keeps the game folder and script (to run the
    // same season under a profiler).
    if (std::getenv("KORVANTA_SEASON_KEEP")) std::printf("  kept in %s\n", dir.c_str());
    else fs::remove_all(dir);
}
