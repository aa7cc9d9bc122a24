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

// The game program in a game folder of its own.
void run_career(Career& c) {
    const fs::path dir = fs::temp_directory_path() /
                         ("korvanta_bench_economy_" + std::to_string(getpid()) + "_" + std::to_string(c.team));
    const fs::path root = make_bench_game_root(dir);
    write_ordinary_intro_mark(root / "SAVE");
    std::ofstream(dir / "script.txt", std::ios::binary) << c.script;
    c.code = run_bench_program(root, dir / "script.txt", dir / "trace.txt", "/dev/null",
                               ordinary_season_arguments(c.team))
                 .code;
    c.trace = read_bench_file(dir / "trace.txt");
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
