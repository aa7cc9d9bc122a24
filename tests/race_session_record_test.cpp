// The running session's state is one record: the step's words, the clocks
// and the per-car tables are its fields under their g_ names, and its reset
// gives a session the start a fresh program gives it.
#include <gtest/gtest.h>

#include <cstring>

#include "race/race_harness.h"
#include "race/race_session.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "test_support.h"
#include "world/world_database.h"

namespace {

TEST(RaceSessionRecord, TheResetClearsWhatARaceLeftUnderEveryName) {
    HeadlessPlatform platform(true);
    load_game_database();
    const RaceSession fresh{};
    HarnessSession s;
    s.track = 5;
    s.seed = 7;
    s.race_laps = 4;
    start_harness_session(s);
    run_harness_session(1000000);
    // The race has left its words behind, read through the names the step uses.
    const struct {
        const char* name;
        int32_t now, start;
    } words[] = {
        {"session clock", g_session_clock, fresh.clock},
        {"elapsed", g_session_elapsed, fresh.elapsed},
        {"over", g_session_over, fresh.over},
        {"fastest lap", g_fastest_lap, fresh.fastest_lap},
        {"fastest lap car", g_fastest_lap_car, fresh.fastest_lap_car},
        {"leader finished", g_leader_finished, fresh.leader_finished},
    };
    for (const auto& w : words) EXPECT_NE(w.now, w.start) << w.name;
    reset_race_session();
    EXPECT_EQ(std::memcmp(&g_race_session, &fresh, sizeof fresh), 0);
    const int32_t after[] = {g_session_clock,  g_session_elapsed, g_session_over,
                             g_fastest_lap,    g_fastest_lap_car, g_leader_finished};
    for (size_t k = 0; k < std::size(words); ++k) EXPECT_EQ(after[k], words[k].start) << words[k].name;
    // The names are the record's fields: a write through one is the record's.
    g_clip_timer = 77;
    g_car_load[3] = 5;
    EXPECT_EQ(g_race_session.clip_timer, 77);
    EXPECT_EQ(g_race_session.car_load[3], 5);
}

} // namespace
