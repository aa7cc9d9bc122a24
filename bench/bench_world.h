// What the benchmarks share: the CPU clock, the generated world with no
// human player on the headless platform, and the game program run in a game
// folder of its own.
#pragma once
#include <ctime>
#include <filesystem>
#include <string>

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

// A game folder of its own in dir/game, made afresh: the generated folder's
// files through links, and a SAVE folder with what the game ships there.
std::filesystem::path make_bench_game_root(const std::filesystem::path& dir);

// What a run of the game program left: its exit code (-1 when it did not
// exit by itself), its CPU seconds (user and system) and its peak resident
// memory in MB.
struct ProgramUsage {
    int code = -1;
    double cpu_seconds = 0.0;
    double peak_mb = 0.0;
};

// Runs the game program headless on the game folder with the script, its
// trace into the file, the console into out, and the further arguments.
ProgramUsage run_bench_program(const std::filesystem::path& root, const std::filesystem::path& script,
                               const std::filesystem::path& trace, const std::filesystem::path& out,
                               const std::string& arguments);

// The whole file (empty when it cannot be read).
std::string read_bench_file(const std::filesystem::path& path);
// How often `what` occurs in the text.
int count_occurrences(const std::string& text, const char* what);
