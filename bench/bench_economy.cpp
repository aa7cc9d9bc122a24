/*
 * Runs the game program headless as child processes on scripted careers and prints each career's
 * money at each month's end, its races, its points and its poles. Three one-season careers and the
 * first season of a top-team two-season career run in parallel threads, each in its own temporary
 * folder. The two-season career then loads a save in this process and runs its second season only
 * if that load succeeds. The careful careers of the same three teams follow, played through
 * stages. Every temporary folder is removed at the end.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/careful_player_support.h"
#include "tests/ordinary_player_support.h"
#include "world/save_games.h"
#include "world/world_tables.h"

namespace {

namespace fs = std::filesystem;

// One career's inputs and accumulated results. code starts at -1 and holds the last run's exit
// code. trace gathers the traces of every run, so print_career reads both seasons of a two-season
// career together.
struct Career {
    int32_t team;
    std::string script, name, trace;
    int code = -1;
    fs::path dir;
};

// The process id in the name keeps two benchmark processes apart. For example, pid 4242 and name
// "7" give korvanta_bench_economy_4242_7 under the temp directory.
fs::path career_dir(const std::string& name) {
    return fs::temp_directory_path() / ("korvanta_bench_economy_" + std::to_string(getpid()) + "_" + name);
}

// One run of the game program on the career's game folder (made on the
// first run, kept for the next); its trace is added to the career's.
void run_career(Career& c, const std::string& stage, const std::string& arguments) {
    // make_bench_game_root returns dir / "game", the path checked here. The folder is therefore
    // built only on the first run, and later runs find the saves the earlier ones wrote.
    const fs::path root = c.dir / "game";
    if (!fs::exists(root)) {
        make_bench_game_root(c.dir);
        write_ordinary_intro_mark(root / "SAVE");
    }
    // The script file is overwritten on each run, so a second season's script replaces the first
    // one's.
    std::ofstream(c.dir / "script.txt", std::ios::binary) << c.script;
    // Only the exit code is kept from the usage; the CPU time and peak memory are dropped.
    c.code = run_bench_program(root, c.dir / "script.txt", c.dir / "trace.txt", c.dir / "out.txt", arguments).code;
    const std::string trace = read_bench_file(c.dir / "trace.txt");
    c.trace += trace;
    // KORVANTA_ECONOMY_TRACES names a folder that keeps each career's script
    // and trace (script-NAME.txt, trace-NAME.txt) for a look at its books.
    if (const char* keep = std::getenv("KORVANTA_ECONOMY_TRACES")) {
        // The stage names the kept files, so parallel careers and the two stages of one career
        // write to different files.
        std::ofstream(fs::path(keep) / ("script-" + stage + ".txt"), std::ios::binary) << c.script;
        std::ofstream(fs::path(keep) / ("trace-" + stage + ".txt"), std::ios::binary) << trace;
    }
}

// Parses the career's whole accumulated trace for its team. The loop over month_money indexes
// months with the same index, so months must be at least as long.
void print_career(const Career& c, const char* what) {
    const OrdinaryCareer o = read_ordinary_career(c.trace, c.team);
    std::printf("economy: team %d %s%s: money at the months' end", c.team, c.name.c_str(), what);
    for (size_t m = 0; m < o.month_money.size(); ++m)
        std::printf("%s %s %.1fM", m == 0 ? "" : ",", o.months[m].c_str(), o.month_money[m] / 1e6);
    std::printf("; %d races, %d starts, %d finished, %d points", o.races, o.starts, o.finished, o.points);
    for (size_t s = 0; s < o.seasons.size(); ++s)
        std::printf("; %d: %d points, qualifying %.2f %% off pole", o.seasons[s].year, o.seasons[s].points,
                    o.seasons[s].qualifying_gap());
    std::printf("; poles by team");
    for (const auto& [team, n] : o.poles) std::printf(" %d:%d", team, n);
    if (o.career_ended) std::printf("; the career ended in debt");
    // A non-zero exit code adds the last trace line that was read, to show where the script
    // stopped.
    if (c.code != 0) std::printf("; the script stopped (code %d) at: %s", c.code, o.last_line.c_str());
    std::printf("\n");
}

// The careful careers of a top, a midfield and a back-marker team through
// two seasons (tests/careful_player_support.h), one line each.
void bench_careful_careers() {
    std::vector<CarefulCareer> careers;
    std::vector<fs::path> dirs, roots;
    // Each team gets its plan, its folder and its game root up front, because the lambda below
    // reaches them by the career's index i.
    for (const int32_t team : {kOrdinaryTopTeam, kOrdinaryMidfieldTeam, kOrdinaryBackMarkerTeam}) {
        CarefulCareer c;
        c.team = team;
        c.plan = careful_plan_for_team(team);
        careers.push_back(c);
        dirs.push_back(career_dir("careful-" + std::to_string(team)));
        roots.push_back(make_bench_game_root(dirs.back()));
    }
    // play_careful_careers decides the stages and calls the lambda once per run with the career
    // index, stage, script and arguments. The lambda returns the exit code and trace it collected.
    play_careful_careers(careers, roots, kCarefulStages,
                         [&](size_t i, int32_t stage, const std::string& script, const std::string& arguments) {
                             // The team and stage in the name keep each kept script and trace
                             // apart.
                             const std::string name = "careful-" + std::to_string(careers[i].team) + "-" + std::to_string(stage);
                             // Each career's folder is reused across stages, so the script and
                             // trace files hold only the latest run.
                             std::ofstream(dirs[i] / "script.txt", std::ios::binary) << script;
                             CarefulRun r;
                             r.code = run_bench_program(roots[i], dirs[i] / "script.txt", dirs[i] / "trace.txt",
                                                        dirs[i] / "out.txt", arguments).code;
                             r.trace = read_bench_file(dirs[i] / "trace.txt");
                             if (const char* keep = std::getenv("KORVANTA_ECONOMY_TRACES")) {
                                 std::ofstream(fs::path(keep) / ("script-" + name + ".txt"), std::ios::binary) << script;
                                 std::ofstream(fs::path(keep) / ("trace-" + name + ".txt"), std::ios::binary) << r.trace;
                             }
                             return r;
                         });
    // Strengths are matched to seasons by year, so a season with no recorded strength prints none.
    for (const CarefulCareer& c : careers) {
        const CarefulReading r = read_careful_career(c);
        const OrdinaryCareer& o = r.career;
        std::printf("economy: careful team %d %s: money at the months' end", c.team, g_teams[c.team].name);
        for (size_t m = 0; m < o.month_money.size(); ++m)
            std::printf("%s %s %.1fM", m == 0 ? "" : ",", o.months[m].c_str(), o.month_money[m] / 1e6);
        std::printf("; strength %d at the start", c.start_strength);
        for (size_t s = 0; s < o.seasons.size(); ++s) {
            std::printf("; %d: %d points, qualifying %.2f %% off pole", o.seasons[s].year, o.seasons[s].points,
                        o.seasons[s].qualifying_gap());
            for (const auto& [year, strength] : r.season_strength)
                if (year == o.seasons[s].year) std::printf(", strength %d at its end", strength);
        }
        std::printf("; %s\n", careful_career_end(c, r, kCarefulStages).c_str());
    }
    // The game roots lie inside these folders and go with them.
    for (const fs::path& d : dirs) fs::remove_all(d);
}

}  // namespace

void bench_economy() {
    std::vector<Career> careers;
    // The platform is started here for the later load of the two-season save.
    if (!start_bench_world("economy")) return;
    for (const int32_t team : {kOrdinaryTopTeam, kOrdinaryMidfieldTeam, kOrdinaryBackMarkerTeam}) {
        Career c;
        c.team = team;
        // One season, then the year-end steps, then quit, all in a single run.
        c.script = ordinary_season_script(team) + ordinary_year_end_script() + "quit\n";
        c.name = g_teams[team].name;
        c.dir = career_dir(std::to_string(team));
        careers.push_back(c);
    }
    // The top team's two seasons: the first, then (its January save loaded
    // here to choose the sponsors) the second.
    Career two;
    two.team = kOrdinaryTopTeam;
    two.script = ordinary_first_season_script(two.team);
    two.name = g_teams[two.team].name;
    two.dir = career_dir("two-seasons");
    // Each thread holds its Career by reference. careers is not resized after this point, so the
    // references stay valid until the joins.
    std::vector<std::thread> runs;
    for (Career& c : careers)
        runs.emplace_back([&c] { run_career(c, std::to_string(c.team), ordinary_season_arguments(c.team)); });
    runs.emplace_back([&two] { run_career(two, "two-seasons-1", ordinary_season_arguments(two.team)); });
    // All runs must finish before any code or trace is read.
    for (std::thread& r : runs) r.join();
    // Points the platform at the two-season career's own game folder, where its first run left its
    // saves.
    plat::set_root((two.dir / "game").string());
    // Thanks to the short-circuit, the load is tried only after a clean first run. If the load is
    // skipped or does not return 1, two keeps only its first-season trace.
    const bool loaded = two.code == 0 && load_game(2, 1) == 1;
    if (loaded) two.script = ordinary_second_season_script();
    // The second season runs as a separate process in its own folder, so the platform can be shut
    // down first.
    plat::shutdown();
    if (loaded) run_career(two, "two-seasons-2", ordinary_second_season_arguments());

    for (const Career& c : careers) print_career(c, "");
    print_career(two, " in two seasons");
    // The careful careers need a fresh start and are skipped if it fails.
    if (start_bench_world("economy")) {
        bench_careful_careers();
        plat::shutdown();
    }
    for (const Career& c : careers) fs::remove_all(c.dir);
    fs::remove_all(two.dir);
}
