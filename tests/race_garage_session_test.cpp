// The "GARAGE" session screen inside a weekend: the sessions run at the
// speed bar's pace until their time is up, and the weekend goes on from
// there.
#include <gtest/gtest.h>

#include <string>

#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/garage_session_screen.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/objectives.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

TEST(GarageSessionPacing, StepsAndPeriodsOfTheSpeedBar) {
    const struct {
        int32_t speed, steps, period;
    } rows[] = {{100, 1, 10}, {159, 1, 10}, {183, 1, 10}, {184, 2, 9}, {300, 6, 5}, {413, 10, 1}, {500, 10, 1}};
    for (const auto& r : rows) {
        int32_t n = 0, p = 0;
        garage_session_pacing(r.speed, &n, &p);
        EXPECT_EQ(n, r.steps) << r.speed;
        EXPECT_EQ(p, r.period) << r.speed;
    }
}

struct GarageSessionWeekend : ::testing::Test {
    InputScreen screen;
    GarageSessionWeekend() {
        start_editors_engine();
        random_seed(50);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
    }
    ~GarageSessionWeekend() {
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        stop_game_timer();
    }
};

// Trainings 1..3 left at once; the qualifying runs on the screen at the
// fastest speed until its hour is up, then the session ends and the
// qualifying results follow.
TEST_F(GarageSessionWeekend, QualifyingRunsItsHourThenTheResultsFollow) {
    const std::string right = "wait 40\nclick 320 240 right\n";
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\n";
    for (int session = 1; session <= 3; ++session) {
        s += "click 470 50\nwait_picture 0xDB01C8\n" + right;
        s += "wait_picture 0x6F5AE1\n" + right + "wait_picture 0x8ECF95\n" + right + "wait_picture 0x6FFD28\nwait 40\n";
    }
    s += "click 470 50\nwait_picture 0xDB01C8\nwait 40\nshot garage.png\nclick 413 350\n";
    s += "wait_picture 0x761B3B 200000\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(kWeekendFirstState);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("garage session 4 ends at session time 360000"), std::string::npos) << t;
    EXPECT_NE(t.find("weekend-screen 112"), std::string::npos) << t;
    EXPECT_EQ(g_garage_session_live, 0);
}

} // namespace
