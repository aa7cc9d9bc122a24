// The pit-stop screen: the automatic crew plays a stop's order and the car
// leaves with the stop counted, the fuel pumped and the plan moved up; the
// manual crew with and without clicks (the second wheel click of the order
// counts), the release as the first click, a wrong refueller click that
// pumps nothing, a session ending during the stop, the rain set's reserve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_link.h"
#include "race/weekend_hub.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/screen_element.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/pit_crew.h"
#include "race/pit_lane.h"
#include "race/pit_stop_screen.h"
#include "race/race_harness.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/session_clock.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct PitStop : ::testing::Test {
    InputScreen screen;
    int32_t e1 = -1;
    PitStop() {
        start_editors_engine();
        // The weekend's dispatcher takes the screens' clicks, as in the game.
        g_game_link.on_click = dispatch_weekend_command;
        random_seed(52);
        start_one_player_world(9);
        g_option_pit_screen = g_option_films = g_option_auto_crew = 1;
    }
    ~PitStop() {
        g_option_pit_screen = g_option_films = g_option_auto_crew = 1;
        g_session_kind = SessionKind::None;
        g_session_over = 0;
        g_clip_request = 0;
        g_clip_id = Film{};
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        stop_game_timer();
    }
    void start_race(int32_t laps) {
        HarnessSession s;
        s.track = 2;
        s.seed = 77;
        s.race_laps = laps;
        s.human_team = g_player_team[1];
        start_harness_session(s);
        g_current_team = s.human_team;
        g_session_kind = SessionKind::Race;
        g_session_started = 1;
        g_session_time_left = 2000000;
        // The team's car whose first planned stop comes first (on one lap, car 1).
        const int32_t* entries = g_teams[s.human_team].race_entries;
        ASSERT_GE(entries[0], 0);
        ASSERT_GE(entries[1], 0);
        e1 = g_car_slots[entries[1]].pit_plan[0].stop_lap < g_car_slots[entries[0]].pit_plan[0].stop_lap ? entries[1]
                                                                                                          : entries[0];
    }
    CarSlot& car() { return g_car_slots[e1]; }
    CarSetup& setup() { return *car_setup_of(car()); }
    // The car stands in its box for a stop of the plan row given.
    void stand_in_box(PlannedStop row) {
        car().pit_plan[0] = row;
        car().pit_plan[1] = PlannedStop{30, 29, 0, 20};
        car().pit_state = PitState::InBox;
        car().speed = 0.0f;
        car().stop_time_left = kPitScreenWait;
        g_pit_check_result = e1 + 1;
        g_pit_return_screen = WeekendState::Session;
    }
    void run(const std::string& script, bool auto_crew) {
        g_option_auto_crew = auto_crew ? 1 : 0;
        std::string error;
        ASSERT_TRUE(plat::script_parse(script, error)) << error;
        run_pit_stop_screen(kPitStopElements);
    }
    // The actions of the order's steps as the trace has them.
    std::vector<int32_t> steps_done(size_t from = 0) {
        std::vector<int32_t> actions;
        const std::string t = screen.platform.trace_text().substr(from);
        for (size_t at = t.find("pit-crew step "); at != std::string::npos; at = t.find("pit-crew step ", at + 1)) {
            const size_t a = t.find("action ", at);
            actions.push_back(std::stoi(t.substr(a + 7)));
        }
        return actions;
    }
};

// One step of the race session screen without its pit-stop answer.
void step_without_stops() {
    g_session_clock += 10;
    g_session_elapsed += 10;
    g_date.time_of_day += 10;
    g_session_time_left -= 10;
    race_sim_tick();
    update_standings();
    g_clip_request = 0;
}

// The crew's moves draw their two dice in order, the animation's period
// first and its repeats second, so that the same dice give the same stop.
TEST(PitCrewDice, TheGunMensMoveDrawsItsPeriodBeforeItsRepeats) {
    ScreenElement kept[kLastCrewElement + 1];
    std::copy(g_screen_elements, g_screen_elements + kLastCrewElement + 1, kept);
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        start_pit_crew(2, false, 0, 0);
        int32_t k = 0;
        while (k < 11 && g_pit_crew.order[k] != kCrewGuns) ++k;
        ASSERT_LT(k, 11);
        g_pit_crew.step = k;
        for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) g_screen_elements[i].value = 0;
        ASSERT_EQ(expected_crew_action(), kCrewGuns);
        random_seed(seed);
        const int32_t period = random_below(3) + 6;
        const int32_t repeats = random_below(3) + 2;
        random_seed(seed);
        ASSERT_TRUE(try_crew_move(kCrewGuns));
        EXPECT_EQ(param_of(g_screen_elements[9], 1), period);
        EXPECT_EQ(param_of(g_screen_elements[9], 2), repeats);
    }
    std::copy(kept, kept + kLastCrewElement + 1, g_screen_elements);
}

TEST_F(PitStop, TheAutomaticCrewPlaysTheOrderOfATyreAndFuelStop) {
    start_race(30);
    const PlannedStop planned = car().pit_plan[0];
    ASSERT_GT(planned.stop_lap, 1);
    car().pit_plan[0].tyre_choice = 3;
    // The stop lap comes: the race session screen's check finds the car.
    int32_t found = 0;
    for (int32_t i = 0; i < 200000 && found == 0; ++i) {
        step_without_stops();
        found = check_human_pit_stop();
    }
    ASSERT_EQ(found, e1 + 1);
    EXPECT_EQ(car().lap, planned.stop_lap);
    const PlannedStop second = car().pit_plan[1];
    setup().fuel = 5 * 10000;
    const int32_t players = g_player_count;
    const int32_t elapsed = g_session_elapsed;
    request_pit_stop_screen(found, WeekendState::Session);
    EXPECT_EQ(g_weekend_state, WeekendState::PitStop);
    run("wait 150\nshot pit_stop_jacks.png\nwait 450\nshot pit_stop_wheels.png\nwait 5000\n", true);
    EXPECT_EQ(steps_done(), (std::vector<int32_t>{3, 6, 5, 4, 4, 5, 6, 3, 2}));
    EXPECT_EQ(car().stop_count, 1);
    EXPECT_LT(car().best_stop_time, 3000);
    EXPECT_EQ(car().best_stop_time, car().last_stop_time);
    EXPECT_EQ(car().pit_state, PitState::Leaving);
    EXPECT_EQ(car().stop_time_left, 0);
    EXPECT_EQ(car().tyre_set, 3);
    EXPECT_EQ(car().pit_plan[0].stop_lap, second.stop_lap);
    EXPECT_EQ(car().pit_plan[3].stop_lap, 1);
    EXPECT_EQ(setup().fuel, (5 + planned.fuel_litres) * 10000);
    EXPECT_EQ(g_weekend_state, WeekendState::Session);
    EXPECT_EQ(g_clip_request, 1);
    EXPECT_EQ(g_clip_id, Film::LeavingBox);
    EXPECT_EQ(g_player_count, players);
    // The race went on: a step every tenth frame of the stop.
    EXPECT_NEAR(g_session_elapsed - elapsed, car().last_stop_time + 1, 10);
}

TEST_F(PitStop, NoClicksTimeOutAtThirtySecondsWithTheTyresFitted) {
    start_race(30);
    stand_in_box(PlannedStop{10, 9, 4, 20});
    const int32_t fuel = setup().fuel;
    run("wait 5000\n", false);
    EXPECT_EQ(car().last_stop_time, 3000);
    EXPECT_EQ(car().stop_count, 1);
    EXPECT_EQ(car().tyre_set, 4);   // fitted as the stop began
    EXPECT_EQ(setup().fuel, fuel);  // the hose never went on
    EXPECT_EQ(car().pit_plan[0].stop_lap, 30);
}

TEST_F(PitStop, ManualStopsByTheirClicks) {
    const int32_t kRelease = 80, kJacks = 133, kWheels = 186, kGuns = 239, kFuel = 292;
    const auto click = [](int32_t x, int32_t wait) {
        return "click " + std::to_string(x) + " 27\nwait " + std::to_string(wait) + "\n";
    };
    struct Case {
        const char* name;
        PlannedStop row;
        std::string script;
        int32_t min_time, max_time;
        std::vector<int32_t> steps;
    };
    const std::vector<Case> cases = {
        {"nothing planned: the release alone", {10, 9, 0, 0}, "wait 40\n" + click(kRelease, 100), 20 + 20, 200, {2}},
        {"the release first aborts", {10, 9, 2, 30}, "wait 40\n" + click(kRelease, 100), 20 + 20, 200, {}},
        {"a tyre stop clicked through, the wheels twice",
         {10, 9, 2, 0},
         "wait 40\n" + click(kJacks, 200) + click(kGuns, 300) + click(kWheels, 200) + click(kWheels, 200) +
             click(kGuns, 300) + click(kJacks, 200) + click(kRelease, 100),
         500, 2999, {3, 5, 4, 4, 5, 3, 2}},
        {"a wrong refueller click pumps nothing", {10, 9, 2, 0}, "wait 40\n" + click(kFuel, 100), 3000, 3000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = screen.platform.trace_text().size();
        start_race(30);
        stand_in_box(c.row);
        setup().fuel = 10 * 10000;
        run(c.script + "wait 5000\n", false);
        EXPECT_GE(car().last_stop_time, c.min_time);
        EXPECT_LE(car().last_stop_time, c.max_time);
        EXPECT_EQ(steps_done(from), c.steps);
        EXPECT_EQ(setup().fuel, 10 * 10000);
        EXPECT_EQ(car().tyre_set, c.row.tyre_choice > 0 ? c.row.tyre_choice : car().tyre_set);
        EXPECT_EQ(car().stop_count, 1);
    }
}

TEST_F(PitStop, ASessionEndingDuringTheStopEndsItAndRestoresThePlayers) {
    start_race(30);
    stand_in_box(PlannedStop{10, 9, 0, 30});
    g_session_time_left = 60;
    g_player_count = 1;
    run("wait 5000\n", true);
    EXPECT_EQ(g_session_over, 1);
    EXPECT_EQ(g_player_count, 1);
    EXPECT_LE(car().last_stop_time, 61);
    EXPECT_EQ(car().stop_count, 1);
    EXPECT_EQ(g_weekend_state, WeekendState::Session);
}

// The race ends while the crew serves one car and the team's other car,
// come in behind it, waits in its box for the pit-stop screen to time its
// stop: it keeps that mark after the race, and the game then saves.
TEST_F(PitStop, ARaceEndingWhileTheOtherCarWaitsForItsStopLeavesAGameThatSaves) {
    start_race(30);
    stand_in_box(PlannedStop{10, 9, 0, 30});
    const int32_t* entries = g_teams[g_current_team].race_entries;
    CarSlot& other = g_car_slots[entries[0] == e1 ? entries[1] : entries[0]];
    other.pit_state = PitState::InBox;
    other.speed = 0.0f;
    other.stop_time_left = kPitScreenWait;
    g_session_time_left = 60;
    g_player_count = 1;
    run("wait 5000\n", true);
    EXPECT_EQ(g_session_over, 1);
    EXPECT_EQ(other.stop_time_left, kPitScreenWait);
    const std::vector<uint8_t> image = build_save_image();
    const char* why = take_save_image(image.data(), image.size());
    EXPECT_EQ(why, nullptr) << why;
}

TEST_F(PitStop, TheRainSetComesFromTheReserveWhileOneIsLeft) {
    start_race(30);
    const struct {
        int32_t left, left_after, condition_after;
    } rows[] = {{0, 0, 40}, {1, 0, 100}, {3, 2, 100}};
    for (const auto& r : rows) {
        TyreSet& rain = car().tyre_sets[kRainTyreSet];
        rain.rain_sets_left = r.left;
        rain.condition = 40;
        car().tyre_set = 1;
        car().pit_plan[0] = PlannedStop{10, 9, kRainTyreSet, 0};
        fit_planned_tyres(car());
        EXPECT_EQ(car().tyre_set, kRainTyreSet);
        EXPECT_EQ(rain.rain_sets_left, r.left_after) << r.left;
        EXPECT_EQ(rain.condition, r.condition_after) << r.left;
    }
}

}  // namespace

namespace {

// A hot-seat weekend's session, the second player's turn (the weekend
// counts one player while a training runs): the cars of every player wait
// in their boxes until their player sends them out.
TEST_F(PitStop, EveryPlayersCarsWaitInTheirBoxesBeforeASessionWhoseverTurnItIs) {
    start_new_world({9, 5});
    g_turn_position = 2;
    g_player_count = 1;
    g_session_kind = SessionKind::Training;
    g_ai_runs_started = 1;
    for (int32_t id = 1; id <= 2; ++id)
        for (int32_t entry : g_teams[g_player_team[id]].race_entries) {
            ASSERT_GE(entry, 0);
            g_car_slots[entry].run_plan[0].box_wait = 0;
        }
    plan_computer_cars();
    for (int32_t id = 1; id <= 2; ++id)
        for (int32_t entry : g_teams[g_player_team[id]].race_entries)
            EXPECT_EQ(g_car_slots[entry].run_plan[0].box_wait, 98'918'920) << "player " << id << " car " << entry;
    g_ai_runs_started = 0;
}

} // namespace
