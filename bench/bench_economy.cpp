#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "platform/platform.h"
#include "tests/ordinary_player_support.h"
#include "world/world_tables.h"

namespace {

namespace fs = std::filesystem;

struct Career {
    int32_t team;
    std::string script, name, trace;
    int code = -1;
};

// The game program in a folder of its own: links to the generated game
// folder, a SAVE folder with what the game ships there.
void run_career(Career& c) {
    const fs::path dir = fs::temp_directory_path() /
                         ("korvanta_bench_economy_" + std::to_string(getpid()) + "_" + std::to_string(c.team));
    fs::remove_all(dir);
    const fs::path root = dir / "game";
    fs::create_directories(root / "SAVE");
    for (const auto& e : fs::directory_iterator(bench_game_dir())) {
        if (e.path().filename() == "SAVE") continue;
        fs::create_directory_symlink(e.path(), root / e.path().filename());
    }
    for (const char* kept : {"VERSION.INF", "HISTORY.DAT"})
        if (fs::exists(fs::path(bench_game_dir()) / "SAVE" / kept))
            fs::copy_file(fs::path(bench_game_dir()) / "SAVE" / kept, root / "SAVE" / kept);
    write_ordinary_intro_mark(root / "SAVE");
    std::ofstream(dir / "script.txt", std::ios::binary) << c.script;
    const std::string cmd = std::string("'") + bench_program() + "' --headless --root '" + root.string() + "' --script '" +
                            (dir / "script.txt").string() + "' --trace '" + (dir / "trace.txt").string() + "' " +
                            ordinary_season_arguments(c.team) + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    c.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream t(dir / "trace.txt", std::ios::binary);
    std::ostringstream all;
    all << t.rdbuf();
    c.trace = all.str();
    // KORVANTA_ECONOMY_TRACES names a folder that keeps each career's script
    // and trace (script-TEAM.txt, trace-TEAM.txt) for a look at its books.
    if (const char* keep = std::getenv("KORVANTA_ECONOMY_TRACES")) {
        const std::string team = std::to_string(c.team);
        std::ofstream(fs::path(keep) / ("script-" + team + ".txt"), std::ios::binary) << c.script;
        std::ofstream(fs::path(keep) / ("trace-" + team + ".txt"), std::ios::binary) << c.trace;
    }
    fs::remove_all(dir);
}

}  // namespace

void bench_economy() {
    std::vector<Career> careers;
    if (!start_bench_world("economy")) return;
    for (const int32_t team : {kOrdinaryTopTeam, kOrdinaryMidfieldTeam, kOrdinaryBackMarkerTeam}) {
        Career c;
        c.team = team;
        c.script = ordinary_season_script(team) + ordinary_year_end_script() + "quit\n";
        c.name = g_teams[team].name;
        careers.push_back(c);
    }
    plat::shutdown();
    std::vector<std::thread> runs;
    for (Career& c : careers) runs.emplace_back(run_career, std::ref(c));
    for (std::thread& r : runs) r.join();

    for (const Career& c : careers) {
        const OrdinaryCareer o = read_ordinary_career(c.trace, c.team);
        std::printf("economy: team %d %s: money at the months' end", c.team, c.name.c_str());
        for (size_t m = 0; m < o.month_money.size(); ++m)
            std::printf("%s %s %.1fM", m == 0 ? "" : ",", o.months[m].c_str(), o.month_money[m] / 1e6);
        std::printf("; %d races, %d starts, %d finished, %d points; poles by team", o.races, o.starts, o.finished, o.points);
        for (const auto& [team, n] : o.poles) std::printf(" %d:%d", team, n);
        if (o.career_ended) std::printf("; the career ended in debt");
        if (c.code != 0) std::printf("; the script stopped (code %d) at: %s", c.code, o.last_line.c_str());
        std::printf("\n");
    }
}
