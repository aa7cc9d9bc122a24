// The weekend overview and the session start: skipped sessions run without
// the player and leave the computer cars' times, the switch question after
// a session, and the start confirmation's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/garage_session_screen.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/start_checks.h"
#include "race/weekend_overview_screen.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct OverviewWeekend : ::testing::Test {
    InputScreen screen;
    OverviewWeekend() {
        start_editors_engine();
        random_seed(53);
        start_one_player_world(9);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        std::fill(g_session_skip, g_session_skip + kWeekendSessions + 1, 0);
        g_overview_locked = g_skip_session_pending = g_session_runs_made = 0;
        g_timing_list_top = 1;
    }
    ~OverviewWeekend() {
        std::fill(g_session_skip, g_session_skip + kWeekendSessions + 1, 0);
        g_overview_locked = g_skip_session_pending = g_session_runs_made = g_session_started = 0;
        g_garage_session_live = 0;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_weekend_session = 1;
        stop_game_timer();
    }
};

// The overview opened before any session of a new game's first weekend
// lists nobody: no session has timed a car yet.
TEST_F(OverviewWeekend, TheFirstOverviewListsNoStandings) {
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\nclick 520 418\nwait_picture 0x8ECF95\nwait 40\n";
    s += "shot first_overview.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("overview session 1 "), std::string::npos) << t;
    for (int32_t place = 1; place <= 24; ++place) {
        char name[24], time[24];
        overview_standings_row(place, name, sizeof name, time, sizeof time);
        EXPECT_STREQ(name, " ") << place;
        EXPECT_STREQ(time, " ") << place;
    }
}

// The three trainings switched off on the overview: the first start button
// runs each one without the player (the clock to its start, the computer
// cars' laps, the timing monitor), the switch question answered yes goes on
// to the next; qualifying is then the session and the standings hold the
// computer cars' times.
TEST_F(OverviewWeekend, SkippedTrainingsGiveTheComputerCarsTimes) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\nclick 520 418\nwait_picture 0x8ECF95\nwait 40\n";
    s += "click 445 180\nwait 10\nclick 445 214\nwait 10\nclick 445 255\nwait 10\nclick 500 180\n";
    for (int session = 1; session <= 3; ++session) {
        s += "wait_picture 0x8D8F8B\n" + right + "wait_picture 0x8ECF95\n";
        s += session < 3 ? kAnswerYes : kAnswerNo;
    }
    s += "wait 40\nshot overview.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    for (int session = 1; session <= 3; ++session)
        EXPECT_NE(t.find("overview session " + std::to_string(session) + " run without the player"), std::string::npos)
            << t;
    EXPECT_NE(t.find("overview switch to session 2: yes"), std::string::npos) << t;
    EXPECT_NE(t.find("overview switch to session 4: no"), std::string::npos) << t;
    EXPECT_EQ(t.find("garage session"), std::string::npos) << t;   // no session was watched
    EXPECT_EQ(g_weekend_session, 4);
    EXPECT_EQ(g_session_skip[1] + g_session_skip[2] + g_session_skip[3], 3);
    // The third training's start has been reached.
    EXPECT_FALSE(is_later_date_time(g_session_dates[2], g_date));
    // The computer cars' best laps lead the standings; the player's cars have none.
    char name[24], time[24];
    overview_standings_row(1, name, sizeof name, time, sizeof time);
    EXPECT_NE(std::string(name), " ");
    EXPECT_NE(std::strchr(time, '.'), nullptr) << time;
    int32_t timed = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i) && !is_human_car(g_car_slots[i]) && g_car_slots[i].best_lap > 0) ++timed;
    EXPECT_GE(timed, 20);
}

// The race's questions: a used stop row without a tyre choice or without
// fuel is unfinished; an engine below 100 % is used; only cars that race count.
TEST_F(OverviewWeekend, RaceQuestionsLookAtRacingCarsOnly) {
    g_turn_order[1] = 1;
    g_turn_position = 1;
    const int32_t e1 = g_teams[g_current_team].race_entries[0], e2 = g_teams[g_current_team].race_entries[1];
    ASSERT_GE(e1, 0);
    ASSERT_GE(e2, 0);
    for (int32_t e : {e1, e2}) {
        g_car_slots[e].qualified = 1;
        g_car_slots[e].disqualified = 0;
        for (PlannedStop& row : g_car_slots[e].pit_plan) row = PlannedStop{1, 0, 0, 0};
        attach_car_setup(e);
    }
    const struct {
        PlannedStop row;
        int32_t unfinished;
    } rows[] = {{{20, 19, 3, 40}, 0}, {{20, 19, 0, 40}, 1}, {{20, 19, 3, 0}, 1}, {{1, 0, 0, 0}, 0}};
    for (const auto& r : rows) {
        g_car_slots[e2].pit_plan[1] = r.row;
        EXPECT_EQ(tactics_unfinished(), r.unfinished) << r.row.stop_lap << " " << r.row.tyre_choice;
    }
    g_car_slots[e2].qualified = 0;   // a car that does not race is not asked about
    EXPECT_EQ(tactics_unfinished(), 0);
    g_car_slots[e2].qualified = 1;
    CarSetup* setup = car_setup_of(g_car_slots[e1]);
    ASSERT_NE(setup, nullptr);
    setup->parts[9].kind = 9;
    for (CarSetup* s : {setup, car_setup_of(g_car_slots[e2])})
        if (s) s->parts[9].condition = 100;
    EXPECT_EQ(engines_used(), 0);
    setup->parts[9].condition = 97;
    EXPECT_EQ(engines_used(), 1);
    g_car_slots[e1].disqualified = 1;
    EXPECT_EQ(engines_used(), 0);
}

// Confirming a training starts it with the computer cars' times made and
// leaves for the session screen; a skipped one is handed to the overview.
TEST_F(OverviewWeekend, ConfirmingATrainingStartsItOrHandsASkippedOneOn) {
    g_turn_order[1] = 1;
    g_turn_position = 1;
    g_player_count = g_human_player_count = 1;
    g_weekend_session = 2;
    g_session_skip[2] = 1;
    confirm_race_start(0);
    EXPECT_EQ(g_skip_session_pending, 1);
    EXPECT_EQ(g_session_started, 0);
    g_skip_session_pending = 0;
    g_session_skip[2] = 0;
    set_weekend_state(WeekendState::Hub);
    confirm_race_start(0);
    EXPECT_EQ(g_session_started, 1);
    EXPECT_EQ(g_weekend_state, WeekendState::Session);
    EXPECT_EQ(g_hub_auto_request, 102);
    EXPECT_EQ(g_session_runs_made, 1);
    g_hub_auto_request = 0;
    set_weekend_state(WeekendState::Hub);
}

} // namespace

namespace {

// The standings list writes each place as "r." before the surname as the
// drivers' file stores it, as the weekend's other timing lists do.
TEST_F(OverviewWeekend, TheStandingsWriteEachPlaceWithItsDot) {
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\nclick 520 418\nwait_picture 0x8ECF95\nwait 40\n";
    s += "click 445 180\nwait 10\nclick 500 180\nwait_picture 0x8D8F8B\nwait 40\nclick 160 2 right\n"
         "wait_picture 0x8ECF95\n" + std::string(kAnswerNo) + "wait 40\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    for (const int32_t place : {1, 9, 10, 20}) {
        const int32_t e = g_timing_row_car[place - 1];
        ASSERT_GE(e, 0) << place;
        char name[24], time[24], expected[32];
        overview_standings_row(place, name, sizeof name, time, sizeof time);
        std::snprintf(expected, sizeof expected, "%2d. %s", place, g_drivers[g_car_slots[e].driver].short_name);
        EXPECT_STREQ(name, expected) << place;
    }
}

} // namespace
