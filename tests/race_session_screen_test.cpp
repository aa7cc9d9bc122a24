// The race session screen: the slider's pace of steps per frame, how a
// frame ends in a window and headless, the race start's films and tyre
// questions, and a weekend's race watched on the screen to its results.
#include <gtest/gtest.h>

#include <string>

#include "editors_support.h"
#include "engine/frame_cycle.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/garage_session_screen.h"
#include "race/race_harness.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/objectives.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

TEST(RaceSessionPace, FramesWaitForTheTickBelowTheFastestAndForTheRefreshInAWindow) {
    const struct {
        int32_t steps;
        bool headless;
        SessionFrameWait wait;
    } rows[] = {{1, false, SessionFrameWait::tick},     {9, true, SessionFrameWait::tick},
                {9, false, SessionFrameWait::tick},     {10, false, SessionFrameWait::retrace},
                {10, true, SessionFrameWait::none}};
    for (const auto& r : rows) EXPECT_EQ(session_frame_wait(r.steps, r.headless), r.wait) << r.steps << r.headless;
}

struct RaceSessionWeekend : ::testing::Test {
    InputScreen screen;
    RaceSessionWeekend() {
        start_editors_engine();
        random_seed(51);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_session_words();
    }
    ~RaceSessionWeekend() {
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_frame_counter = 0;
        g_clip_request = g_clip_running = 0;
        reset_race_session_words();
        stop_game_timer();
    }
};

// The slider's place gives the frame's steps: ten every frame at 413, one
// every tenth frame at 159; a film asked for during a step ends the frame's
// steps, and a playing film holds the slider at the slowest place.
TEST_F(RaceSessionWeekend, TheSliderSetsTheStepsOfEachFrame) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    start_harness_session(race);
    g_weekend_state = WeekendState::Session;
    g_sim_speed = 413;
    for (g_frame_counter = 0; g_frame_counter < 50; ++g_frame_counter) {
        const int32_t before = g_session_elapsed;
        const int32_t steps = run_race_session_steps();
        g_clip_request = 0;
        ASSERT_EQ(g_session_elapsed - before, 10 * steps);
        if (steps < 10) {
            ASSERT_TRUE(g_clip_id != Film{} || g_session_over) << g_frame_counter;
        }
    }
    g_sim_speed = 159;
    int32_t steps = 0;
    for (g_frame_counter = 1; g_frame_counter <= 30; ++g_frame_counter) steps += run_race_session_steps();
    EXPECT_EQ(steps, 3);
    g_sim_speed = 413;
    g_clip_running = 1;
    g_frame_counter = 10;
    EXPECT_EQ(run_race_session_steps(), 1);
    EXPECT_EQ(g_sim_speed, 159);
    g_clip_running = 0;
}

// The race start asks for the start film once; in rain the player is asked
// about rain tyres and a yes fits the rain set on both cars, while the
// computer cars get theirs without a question.
TEST_F(RaceSessionWeekend, RainAtTheStartOffersRainTyresOnce) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    start_harness_session(race);
    g_weather = Weather::Rain;
    g_race_started = 0;
    const int32_t* own = g_teams[g_current_team].race_entries;
    for (int k = 0; k < 2; ++k) g_car_slots[own[k]].tyre_set = 1;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nclick 376 230\n", error)) << error;
    run_race_start_tasks();
    EXPECT_EQ(g_clip_request, 1);
    EXPECT_EQ(g_clip_id, Film::Start);
    EXPECT_EQ(g_race_running, 1);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(g_car_slots[own[k]].tyre_set, kRainTyreSet) << k;
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i) && g_car_slots[i].owner_team == 0) {
            EXPECT_EQ(g_car_slots[i].tyre_set, kRainTyreSet) << i;
        }
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("race-start team " + std::to_string(g_current_team) + " rain tyres yes"), std::string::npos) << t;
    // Entered again (back from a sub-screen): nothing more.
    g_clip_request = 0;
    run_race_start_tasks();
    EXPECT_EQ(g_clip_request, 0);
    g_race_started = 0;
    g_weather = Weather::Dry;
}

// The weekend up to race day, the race on the screen: the start film, F4,
// the fastest speed, a visit to the garage by the right button and back; the
// race ends once and its results follow.
TEST_F(RaceSessionWeekend, TheRaceRunsOnTheScreenAndEndsInTheResults) {
    const std::string right = "wait 40\nclick 320 240 right\n";
    std::string s = weekend_to_race_script() + "wait 40\nshot race_start.png\n";
    // The right button leaves for the garage; its exit door goes back to the
    // pit wall, where the fastest speed runs the race to its end.
    s += "wait 1500\nkey 0x3E\nwait 20\nshot race_session.png\n" + right + "wait_picture 0xDB01C8\n" + right;
    s += "wait_picture 0xD81D26\nwait 40\nclick 426 19\n";
    s += "wait_picture 0x3900000 400000\nwait 400\nclick 320 240\nwait_picture 0x761B3B\n" + right + "wait 100\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("session 6 begins"), std::string::npos) << t;
    EXPECT_NE(t.find("session film 19 m25a"), std::string::npos) << t;
    EXPECT_NE(t.find("session Overtaking film off"), std::string::npos) << t;
    EXPECT_NE(t.find("session 6 left for the garage"), std::string::npos) << t;
    EXPECT_EQ(count_of(t, "session 6 begins"), 1) << t;
    EXPECT_EQ(count_of(t, "session 6 ends at session time"), 1) << t;
    EXPECT_EQ(count_of(t, "race-evaluation race"), 1) << t;
    EXPECT_NE(t.find("weekend-screen 113"), std::string::npos) << t;
}

} // namespace
