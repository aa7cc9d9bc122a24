/*
 * Plays one season for a single human-player team with objectives off, running each weekend unseen
 * from the hub. After each race it tallies retirements, finishes, points and retirement causes of
 * that team's two cars, retirements of the computer cars, and poles by car slot and by team. The
 * game's trace goes to a per-process file in /tmp. That file is read after the platform shuts
 * down, counted for two phrases and removed.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "engine/random.h"
#include "game/run_game.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "tests/ramp_tyres_support.h"
#include "tests/world_game_support.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/new_game.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/race_result_record.h"
#include "world/season.h"
#include "screens/start_menu.h"
#include "world/weekend_state.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kSeasonTeam = 9;

}  // namespace

void bench_race_season() {
    // The trace (to count missing services) goes to a file of this process.
    const std::string trace_path = "/tmp/korvanta_bench_race_season_" + std::to_string(getpid()) + ".trace";
    if (!start_bench_world("season", trace_path.c_str())) return;
    // A fixed seed makes the season repeat from run to run.
    random_seed(2027);
    // A one-player game as the quick start makes it (the tests' set-up).
    start_one_player_world(kSeasonTeam);
    g_objectives_off = 1;
    g_overdue_mode = kOverdueMode;

    int player_out = 0, computer_out = 0, player_finished = 0, player_points = 0;
    int causes[4] = {};   // accident, engine worn out, a part broke, tyres worn or fuel
    int poles[kCarSlotCount] = {};
    int pole_teams[kTeamCount + 1] = {};
    // The team's two race entries; a slot is the player's when it equals either one.
    const int32_t* own = g_teams[kSeasonTeam].race_entries;
    for (int race = 1; race <= kTrackCount; ++race) {
        load_race_tyres_at_ramp();
        g_game_state = kStateRaceWeekend;
        run_unseen_weekend(WeekendState::Hub);
        for (int32_t e = 0; e < g_car_slot_count; ++e) {
            if (!car_driver_has_team(e)) continue;
            const CarSlot& car = g_car_slots[e];
            const bool mine = e == own[0] || e == own[1];
            const int32_t result = g_drivers[car.driver].results[race].result_code;
            // A result code from 2000 up to but not including 4000 counts as out; for example,
            // 2500 is out and 4000 is not.
            const bool out = result >= 2000 && result < 4000;
            (mine ? player_out : computer_out) += out ? 1 : 0;
            if (mine && !out) ++player_finished;
            // results is indexed by the race number, while race_points is indexed from zero.
            if (mine) player_points += g_drivers[car.driver].race_points[race - 1];
            // The after-race damage has rewritten the retirement's kind.
            if (mine && out) {
                const int32_t k = car.retire_kind;
                // retire_kind 200 or 1 goes to causes[0] and exactly 100 goes to causes[1]. Any
                // other value above 100 goes to causes[2]. Everything else, including 0 and 2 to
                // 99, goes to causes[3].
                ++(k == 200 || k == 1 ? causes[0] : k == 100 ? causes[1] : k > 100 ? causes[2] : causes[3]);
            }
        }
        const RaceResultRecord& r = g_race_results[race];
        for (int32_t e = 0; e < g_car_slot_count; ++e)
            if (r.pole_driver != 0 && g_car_slots[e].driver == r.pole_driver) ++poles[e];
        // Team numbers outside 1..kTeamCount are ignored.
        if (r.pole_team >= 1 && r.pole_team <= kTeamCount) ++pole_teams[r.pole_team];
    }
    plat::shutdown();
    // The trace file is read only after the shutdown.
    const std::string trace = read_bench_file(trace_path);
    std::remove(trace_path.c_str());
    int teams_with_pole = 0;
    // Counts the teams with at least one pole.
    for (int t = 1; t <= kTeamCount; ++t) teams_with_pole += pole_teams[t] > 0;
    std::printf("race season: retirements of the player's cars %d, of the computer cars %d in %d races;"
                " the player's cars finished %d times and scored %d points\n",
                player_out, computer_out, kTrackCount, player_finished, player_points);
    std::printf("  the player's retirements: %d accidents, %d engines worn out, %d parts broken, %d tyres or fuel\n",
                causes[0], causes[1], causes[2], causes[3]);
    std::printf("  poles by car slot:");
    for (int32_t e = 0; e < kCarSlotCount; ++e)
        if (poles[e] > 0) std::printf(" %d:%d", e, poles[e]);
    std::printf(" (%d teams); 'not installed' lines %d, stand-in lines %d\n", teams_with_pole,
                count_occurrences(trace, "not installed"), count_occurrences(trace, "(stand-in)"));
}
