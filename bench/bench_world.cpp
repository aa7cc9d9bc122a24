/*
 * Helpers shared by the benchmarks. One starts the platform headless on the generated game folder
 * with the database loaded. One builds a private game folder whose entries link back to the
 * generated one. One runs the game program as a child process and measures its CPU time and peak
 * memory. The last two read a whole file and count a phrase in text.
 */
#include "bench/bench_world.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/run_game.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "world/players.h"
#include "world/world_database.h"

bool start_bench_world(const char* name, const char* trace) {
    plat::Options o;
    o.headless = true;
    o.nosound = true;
    o.trace = trace;
    // A season's weekends run the clock for months of virtual time.
    o.max_ticks = INT64_MAX;
    o.root = bench_game_dir();
    plat::set_root(bench_game_dir());
    if (!plat::startup(o)) {
        std::printf("%s: the platform did not start\n", name);
        return false;
    }
    // The folders' services, as the game installs them: the race reads the
    // scene's overtaking zones through them.
    install_game_hooks();
    // Clears the team of every player id from 0 through kMaxPlayers inclusive.
    for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    load_game_database();
    return true;
}

std::filesystem::path make_bench_game_root(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // Removing first means every call starts from an empty folder.
    fs::remove_all(dir);
    const fs::path root = dir / "game";
    fs::create_directories(root / "SAVE");
    // Every entry except SAVE becomes a symlink to the generated folder, so runs share its data
    // without copying it while SAVE is a real folder of each run's own.
    for (const auto& e : fs::directory_iterator(bench_game_dir())) {
        if (e.path().filename() == "SAVE") continue;
        fs::create_directory_symlink(e.path(), root / e.path().filename());
    }
    // Only these two files are copied into the new SAVE, and only if they exist.
    for (const char* kept : {"VERSION.INF", "HISTORY.DAT"})
        if (fs::exists(fs::path(bench_game_dir()) / "SAVE" / kept))
            fs::copy_file(fs::path(bench_game_dir()) / "SAVE" / kept, root / "SAVE" / kept);
    return root;
}

ProgramUsage run_bench_program(const std::filesystem::path& root, const std::filesystem::path& script,
                               const std::filesystem::path& trace, const std::filesystem::path& out,
                               const std::string& arguments) {
    std::vector<std::string> words = {bench_program(), "--headless", "--root", root.string(), "--script",
                                      script.string(), "--trace", trace.string()};
    std::istringstream more(arguments);
    // Arguments are split at whitespace, so quoted phrases do not stay together.
    for (std::string w; more >> w;) words.push_back(w);
    std::vector<char*> argv;
    // The pointers point into words, which must outlive the execv call.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ProgramUsage u;
    const std::string console = out.string();
    // Flushing first makes text already printed appear before anything the child writes.
    std::fflush(stdout);
    // Between fork and exec only what a child of a threaded process may call.
    const pid_t child = fork();
    // A failed fork returns the default usage.
    if (child < 0) return u;
    if (child == 0) {
        // The child's stdout and stderr go to the out file; if the file cannot be opened, the
        // child keeps the parent's.
        const int fd = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit avoids running this process's exit handlers in the
        // child.
        _exit(127);
    }
    int status = 0;
    rusage r{};
    // wait4 also fills in the child's resource usage.
    if (wait4(child, &status, 0, &r) != child) return u;
    // A child ended by a signal reports -1.
    u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // User and system time are summed; for example, 1 s 500000 us plus 0 s 250000 us gives 1.75.
    u.cpu_seconds = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                    static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
    u.peak_mb = static_cast<double>(r.ru_maxrss) / 1024.0;
    return u;
}

// A file that cannot be opened gives an empty string.
std::string read_bench_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

int count_occurrences(const std::string& text, const char* what) {
    int n = 0;
    // Each search resumes one character past the last match, so overlapping matches count: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
