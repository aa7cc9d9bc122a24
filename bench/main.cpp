// Runs every benchmark in the table, or those whose names are given, each
// from the program's start-up state: what one leaves behind never changes
// another's figures.
#include <cstdio>
#include <cstring>

#include "bench/benchmarks.h"
#include "game/game_state_reset.h"

namespace {

struct Benchmark {
    const char* name;
    void (*run)();
};

const Benchmark g_benchmarks[] = {
    {"3d", bench_3d_frame},
    {"economy", bench_economy},
    {"garage", bench_garage_frame},
    {"race", bench_race},
    {"season", bench_season},
    {"wings", bench_wing_search},
};

} // namespace

int main(int argc, char** argv) {
    int ran = 0;
    for (const Benchmark& b : g_benchmarks) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], b.name) == 0;
        if (!wanted) continue;
        reset_program_state();
        b.run();
        std::fflush(stdout);
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no such benchmark; known:");
        for (const Benchmark& b : g_benchmarks) std::fprintf(stderr, " %s", b.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    return 0;
}
