// The pit wall: the plan's cells by their column rules (a stop never moved
// onto the lap being driven nor past the race), the sorting with empty
// stops last, Cancel putting the plan back, automatic tactics, the tyre
// steps, the pit call; and the screen with its clicks.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_link.h"
#include "race/weekend_hub.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/pit_box.h"
#include "race/pit_planner.h"
#include "race/pit_tactics.h"
#include "race/pit_wall_screen.h"
#include "race/start_checks.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct PitWall : ::testing::Test {
    InputScreen screen;
    int32_t e[2] = {-1, -1};
    PitWall() {
        start_editors_engine();
        // The weekend's dispatcher takes the screens' clicks, as in the game.
        g_game_link.on_click = dispatch_weekend_command;
        random_seed(52);
        start_one_player_world(9);
        reset_pit_box_words();
        reset_pit_tactics_words();
        HarnessSession s;
        s.track = 2;
        s.seed = 77;
        s.race_laps = 40;
        s.human_team = g_player_team[1];
        start_harness_session(s);
        g_current_team = s.human_team;
        g_session_kind = SessionKind::Race;
        g_session_started = 0;
        g_weekend_session = 6;
        for (int32_t k = 0; k < 2; ++k) e[k] = pit_box_entry(k);
    }
    ~PitWall() {
        reset_pit_box_words();
        reset_pit_tactics_words();
        g_session_kind = SessionKind::None;
        g_weekend_session = 1;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        std::fill(g_tyres_specified, g_tyres_specified + kTeamCount + 1, 0);
        std::fill(g_auto_refuel, g_auto_refuel + kTeamCount + 1, 0);
        stop_game_timer();
    }
    CarSlot& car(int32_t k) { return g_car_slots[e[k]]; }
    void set_plan(int32_t k, std::initializer_list<PlannedStop> stops) {
        int32_t i = 0;
        for (const PlannedStop& s : stops) car(k).pit_plan[i++] = s;
        for (; i < kPlannedStops; ++i) car(k).pit_plan[i] = PlannedStop{1, 0, 0, 0};
    }
    static int32_t cell(int32_t k, int32_t stop, int32_t column) { return 16 * k + 4 * column + stop + 1; }
};

TEST_F(PitWall, OpeningSortsThePlansWithEmptyStopsLast) {
    set_plan(0, {{1, 0, 0, 0}, {30, 29, 0, 25}, {1, 0, 0, 0}, {12, 11, 3, 40}});
    set_plan(1, {{25, 24, 0, 0}, {8, 7, 0, 10}});
    g_planned_stop_count[1] = 3;
    open_pit_tactics();
    end_tactics_cell_edit();
    EXPECT_EQ(car(0).pit_plan[0].stop_lap, 12);
    EXPECT_EQ(car(0).pit_plan[0].fuel_litres, 40);   // whole records move
    EXPECT_EQ(car(0).pit_plan[1].stop_lap, 30);
    EXPECT_EQ(car(0).pit_plan[2].stop_lap, 1);
    EXPECT_EQ(car(0).pit_plan[3].stop_lap, 1);
    EXPECT_EQ(car(1).pit_plan[0].stop_lap, 8);
    // The stop counts: the last stop with fuel before the sort; none keeps the count.
    EXPECT_EQ(g_planned_stop_count[0], 4);
    EXPECT_EQ(g_planned_stop_count[1], 2);
    EXPECT_STREQ(g_tactics_cell_texts[cell(0, 0, 0) - 1], "12");
    EXPECT_STREQ(g_tactics_cell_texts[cell(0, 0, 1) - 1], "11");
    EXPECT_STREQ(g_tactics_cell_texts[cell(0, 2, 0) - 1], "--");
    EXPECT_STREQ(g_tactics_cell_texts[cell(0, 2, 3) - 1], "--");
    EXPECT_STREQ(g_tactics_cell_texts[cell(1, 1, 3) - 1], "--");   // a used stop without fuel
    // The pit call: the earlier signal lap; a car without a stop does not count.
    EXPECT_EQ(next_pit_call(), 7);
    set_plan(1, {});
    EXPECT_EQ(next_pit_call(), 11);
    set_plan(0, {});
    EXPECT_EQ(next_pit_call(), 0);
}

TEST_F(PitWall, ColumnRulesKeepTheStopsWithinTheRace) {
    struct Case {
        const char* name;
        int32_t lap, stops_made;
        PlannedStop a, b;
        int32_t column, step, times;
        PlannedStop expect;
    };
    const Case cases[] = {
        {"plus skips a lap another stop takes", 0, 0, {10, 9, 0, 5}, {11, 10, 0, 5}, 0, 1, 1, {12, 11, 0, 5}},
        {"plus stops at the race's laps", 0, 0, {38, 37, 0, 5}, {1, 0, 0, 0}, 0, 1, 5, {40, 39, 0, 5}},
        {"plus never past the race behind a stop on the last lap", 0, 0, {39, 38, 0, 5}, {40, 39, 0, 5}, 0, 1, 1,
         {39, 38, 0, 5}},
        {"minus never onto the lap being driven", 15, 1, {18, 17, 0, 5}, {1, 0, 0, 0}, 0, -1, 6, {16, 15, 0, 5}},
        {"minus to lap 2 keeps a first stop before any stop", 0, 0, {4, 3, 0, 5}, {1, 0, 0, 0}, 0, -1, 5,
         {2, 1, 0, 5}},
        {"minus on lap 2 removes it after a stop", 1, 1, {3, 2, 2, 5}, {1, 0, 0, 0}, 0, -1, 2, {1, 0, 0, 0}},
        {"signal up to one before the stop", 0, 0, {10, 5, 0, 5}, {1, 0, 0, 0}, 1, 1, 9, {10, 9, 0, 5}},
        {"signal of stop 1 not before the lap driven", 6, 0, {10, 9, 0, 5}, {1, 0, 0, 0}, 1, -1, 9, {10, 6, 0, 5}},
        {"an empty stop takes no fuel", 0, 0, {1, 0, 0, 0}, {1, 0, 0, 0}, 3, 1, 3, {1, 0, 0, 0}},
        {"fuel up to the tank", 0, 0, {10, 9, 0, 0}, {1, 0, 0, 0}, 3, 1, 500, {10, 9, 0, -1}},
        {"fuel down to none", 0, 0, {10, 9, 0, 2}, {1, 0, 0, 0}, 3, -1, 5, {10, 9, 0, 0}},
        {"one litre off an empty stop", 0, 0, {1, 0, 0, 1}, {1, 0, 0, 0}, 3, -1, 1, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_plan(0, {c.a, c.b});
        car(0).lap = c.lap;
        car(0).stop_count = c.stops_made;
        for (int32_t i = 0; i < c.times; ++i) EXPECT_TRUE(step_tactics_cell(cell(0, 0, c.column), c.step));
        PlannedStop want = c.expect;
        if (want.fuel_litres < 0) want.fuel_litres = car_setup_of(car(0))->tank_capacity;
        const PlannedStop& got = car(0).pit_plan[0];
        EXPECT_EQ(got.stop_lap, want.stop_lap);
        EXPECT_EQ(got.signal_lap, want.signal_lap);
        EXPECT_EQ(got.tyre_choice, want.tyre_choice);
        EXPECT_EQ(got.fuel_litres, want.fuel_litres);
    }
}

TEST_F(PitWall, TyreStepsAndTheirTexts) {
    CarSlot& c = car(0);
    for (int32_t n = 1; n <= 9; ++n) c.tyre_sets[n].compound = n % 2 == 0 ? 2 : 3;
    c.tyre_sets[kRainTyreSet].compound = 5;
    c.race_compound = 3;
    const struct {
        int32_t choice, step, next;
    } steps[] = {{0, 1, 1}, {1, 1, 3}, {7, 1, 9}, {9, 1, 10}, {10, 1, 10}, {3, -1, 1}, {1, -1, 0}, {0, -1, 0}};
    for (const auto& s : steps) EXPECT_EQ(step_stop_tyre_set(c, s.step, s.choice), s.next) << s.choice << s.step;
    c.tyre_sets[3].condition = 87;
    char text[kTacticsCellText];
    format_stop_tyre_text(text, sizeof text, 3, c);
    EXPECT_STREQ(text, "C3 (87%)");
    format_stop_tyre_text(text, sizeof text, 10, c);
    EXPECT_STREQ(text, "R");
    // The tyre cells wait for the tyres to be specified.
    for (int32_t n = 2; n <= 9; ++n) c.tyre_sets[n].compound = n == 5 ? 1 : c.tyre_sets[1].compound;
    set_plan(0, {{10, 9, 0, 5}});
    EXPECT_FALSE(step_tactics_cell(cell(0, 0, 2), 1));
    EXPECT_EQ(c.pit_plan[0].tyre_choice, 0);
    g_tyres_specified[g_current_team] = 1;
    EXPECT_TRUE(step_tactics_cell(cell(0, 0, 2), 1));
    EXPECT_EQ(c.pit_plan[0].tyre_choice, 1);
}

TEST_F(PitWall, AutomaticTacticsBeforeTheRaceOnly) {
    g_tyres_specified[g_current_team] = 0;
    car(0).tyre_sets[4].compound = car(0).tyre_sets[1].compound % 4 + 1;   // two compounds: not specified
    EXPECT_EQ(run_auto_tactics(), AutoTactics::tyres_unspecified);
    g_tyres_specified[g_current_team] = 1;
    g_tactics_car = 1;
    g_planned_stop_count[1] = 0;
    set_plan(1, {{10, 9, 0, 5}});
    // No stops: the whole race on one tank, which may not hold it.
    EXPECT_NE(run_auto_tactics(), AutoTactics::after_start);
    for (int32_t i = 0; i < kPlannedStops; ++i) EXPECT_EQ(car(1).pit_plan[i].stop_lap, 1) << i;
    // The counts step 1..4 and never reach 0 again.
    for (int32_t i = 0; i < 6; ++i) step_planned_stop_count(1);
    EXPECT_EQ(g_planned_stop_count[1], 4);
    for (int32_t i = 0; i < 6; ++i) step_planned_stop_count(-1);
    EXPECT_EQ(g_planned_stop_count[1], 1);
    step_planned_stop_count(1);
    set_plan(0, {{13, 12, 0, 30}, {20, 19, 0, 30}});
    EXPECT_NE(run_auto_tactics(), AutoTactics::after_start);
    EXPECT_EQ(car(1).pit_plan[0].stop_lap, 40 / 3 - 1);   // never on the team-mate's lap
    EXPECT_EQ(car(1).pit_plan[0].signal_lap, 40 / 3 - 2);
    EXPECT_EQ(car(1).pit_plan[1].stop_lap, 2 * (40 / 3));
    g_session_started = 1;
    EXPECT_EQ(run_auto_tactics(), AutoTactics::after_start);
}

// The screen: a cell edited with its arrows and sorted on ending, then
// Cancel puts the plan back; a second visit keeps its edits with OK.
TEST_F(PitWall, TheScreenEditsSortsAndCancelRestores) {
    set_plan(0, {{12, 11, 0, 30}, {26, 25, 0, 30}});
    const PlannedStop before[2] = {car(0).pit_plan[0], car(0).pit_plan[1]};
    g_weekend_return_state = WeekendState::Hub;
    // Stop 1's lap cell (y 117), plus 20 times, then any cell ends the edit.
    std::string s = "wait 30\nclick 160 122\nwait 5\nshot pit_wall_edit.png\n";
    for (int32_t i = 0; i < 20; ++i) s += "click 116 119\nwait 2\n";
    s += "click 270 160\nwait 5\nshot pit_wall_sorted.png\nclick 470 405\nwait 30\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s + "wait 200\n", error)) << error;
    run_race_pit_wall_screen(kPitWallElements);
    EXPECT_EQ(g_weekend_state, WeekendState::Hub);
    EXPECT_EQ(car(0).pit_plan[0].stop_lap, before[0].stop_lap);
    EXPECT_EQ(car(0).pit_plan[1].stop_lap, before[1].stop_lap);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("weekend-screen 193 pit wall"), std::string::npos) << t;
    // The same edit kept with the right button: stop 1 now comes after stop 2.
    s = "wait 30\nclick 160 122\nwait 5\n";
    for (int32_t i = 0; i < 20; ++i) s += "click 116 119\nwait 2\n";
    s += "click 270 160\nwait 5\nclick 160 2 right\nwait 200\n";
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    run_race_pit_wall_screen(kPitWallElements);
    EXPECT_EQ(car(0).pit_plan[0].stop_lap, 26);
    EXPECT_EQ(car(0).pit_plan[1].stop_lap, 33);
    EXPECT_EQ(car(0).pit_plan[1].signal_lap, 32);
    EXPECT_EQ(car(0).pit_plan[1].fuel_litres, 30);
    EXPECT_EQ(g_next_pit_call, next_pit_call());
}

}  // namespace

namespace {

// The race runs the plan the pit wall left in the race entries: four stops
// made by automatic tactics before the start are four stops in the race
// (the start once gave every car a new two-stop plan). The start fuel is
// the set-up's, or with automatic refuelling the estimate for the stint up
// to the first stop.
TEST_F(PitWall, TheRaceRunsThePlanAndTheFuelTheStartLeft) {
    const int32_t team = g_current_team;
    g_tyres_specified[team] = 1;
    // The harness's cars weigh what a new game's do; no weights asked for.
    g_min_weight = 0;
    // The clock stands at the race's start already.
    g_session_dates[5] = g_date;
    for (int32_t k = 0; k < 2; ++k) {
        g_tactics_car = k;
        g_planned_stop_count[k] = 4;
        ASSERT_EQ(run_auto_tactics(), AutoTactics::planned) << k;
        car(k).qualified = 1;
    }
    PlannedStop plans[2][kPlannedStops];
    for (int32_t k = 0; k < 2; ++k) {
        std::copy(car(k).pit_plan, car(k).pit_plan + kPlannedStops, plans[k]);
        for (const PlannedStop& p : plans[k]) ASSERT_GT(p.stop_lap, 1) << "four stops planned";
    }
    for (const bool refuelled : {false, true}) {
        SCOPED_TRACE(refuelled ? "automatic refuelling" : "the set-up's fuel");
        g_auto_refuel[team] = refuelled ? 1 : 0;
        for (int32_t k = 0; k < 2; ++k) car_setup_of(car(k))->fuel = 123'0000 + k * 10'000;
        g_session_started = 0;
        g_weekend_session = 6;
        confirm_race_start(0);
        ASSERT_EQ(g_session_started, 1) << "no question held the start";
        int32_t fuel[2];
        for (int32_t k = 0; k < 2; ++k) {
            fuel[k] = car_setup_of(car(k))->fuel;
            EXPECT_EQ(fuel[k], refuelled ? estimate_stint_fuel(e[k], 4) : 123'0000 + k * 10'000) << k;
        }
        begin_live_race();
        for (int32_t k = 0; k < 2; ++k) {
            EXPECT_EQ(car_setup_of(car(k))->fuel, fuel[k]) << "the start keeps the fuel of car " << k + 1;
            for (int32_t i = 0; i < kPlannedStops; ++i)
                EXPECT_EQ(car(k).pit_plan[i].stop_lap, plans[k][i].stop_lap) << "car " << k + 1 << " stop " << i + 1;
        }
    }
    run_harness_session(1000000);
    ASSERT_EQ(g_session_over, 1);
    int32_t finished = 0;
    for (int32_t k = 0; k < 2; ++k) {
        if (car(k).out) continue;
        ++finished;
        EXPECT_EQ(car(k).stop_count, 4) << "car " << k + 1;
    }
    EXPECT_GE(finished, 1) << "a car to count the stops of";
}

}  // namespace
