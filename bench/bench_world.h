// What the race benchmarks share: the CPU clock and the generated world
// with no human player, on the headless platform.
#pragma once
#include <ctime>

inline double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The build's generated game folder, and its game program.
const char* bench_game_dir();
const char* bench_program();

// Starts the platform on the build's game folder (its trace into the file
// given), installs the game's hooks and loads the world; false (with the
// benchmark's line saying so) when the platform does not start.
bool start_bench_world(const char* name, const char* trace = "/dev/null");
