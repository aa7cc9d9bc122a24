#include "bench/bench_world.h"

#include <cstdint>
#include <cstdio>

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
    for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    load_game_database();
    return true;
}
