// The participants and the allocate-cars screens: a car change swaps the
// cars and puts both back in their boxes (refused on the track), the order
// toggles, the allocation grid that keeps its count of cars, starts valid
// from any race entries and never writes a third entry, the photo guard;
// and the two screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/game_link.h"
#include "engine/element_lists.h"
#include "engine/text.h"
#include "race/weekend_hub.h"
#include "editors_support.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/participants.h"
#include "race/participants_screen.h"
#include "race/pit_box.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/weekend_test_run.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "widest_names_support.h"
#include "world/calendar_words.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct Participants : ::testing::Test {
    InputScreen screen;
    int32_t e[2] = {-1, -1};
    int32_t saved_state = 0;
    Participants() {
        start_editors_engine();
        // The weekend's dispatcher takes the screens' clicks, as in the game.
        g_game_link.on_click = dispatch_weekend_command;
        random_seed(52);
        start_one_player_world(9);
        reset_participants_words();
        HarnessSession s;
        s.track = 2;
        s.seed = 77;
        s.session_kind = SessionKind::Training;
        s.human_team = g_player_team[1];
        start_harness_session(s);
        g_current_team = s.human_team;
        g_session_kind = SessionKind::Training;
        g_weekend_session = 2;
        g_session_started = 1;
        saved_state = g_game_state;
        g_game_state = kStateRaceWeekend;
        for (int32_t k = 0; k < 2; ++k) e[k] = pit_box_entry(k);
    }
    ~Participants() {
        reset_participants_words();
        g_game_state = saved_state;
        g_session_kind = SessionKind::None;
        g_weekend_session = 1;
        g_test_run = 0;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        stop_game_timer();
    }
    CarSlot& car(int32_t k) { return g_car_slots[e[k]]; }
    CarSetup& setup(int32_t g) { return g_car_setups[current_player_id()][g]; }
    // Both cars out of their boxes as after a run.
    void drive_both() {
        for (int32_t k = 0; k < 2; ++k) {
            car(k).run_plan[0].laps_left = 5;
            car(k).pit_state = PitState::OnTrack;
            car(k).lap_distance = 1500.0f;
        }
    }
};

TEST_F(Participants, DriverOneTakingDriverTwosCarSwapsTheCarsAndPutsBothBack) {
    ASSERT_EQ(car(0).setup_car, 1);
    ASSERT_EQ(car(1).setup_car, 2);
    drive_both();
    EXPECT_TRUE(change_driver_car(0, 2));
    EXPECT_EQ(car(0).setup_car, 2);
    EXPECT_EQ(car(1).setup_car, 1);
    EXPECT_EQ(setup(2).race_entry, e[0]);
    EXPECT_EQ(setup(1).race_entry, e[1]);
    for (int32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(car(k).run_plan[0].laps_left, 1);
        EXPECT_EQ(car(k).run_plan[0].box_wait, 89999999);
        EXPECT_EQ(car(k).pit_state, PitState::Leaving);   // at its box
        EXPECT_EQ(car(k).stop_time_left, 89999999);
    }
    // The spare car for driver 1 while driver 2 keeps his: car 2 is left without a driver.
    EXPECT_TRUE(change_driver_car(0, 3));
    EXPECT_EQ(car(0).setup_car, 3);
    EXPECT_EQ(setup(3).race_entry, e[0]);
    EXPECT_EQ(setup(2).race_entry, -1);
    EXPECT_EQ(car(1).setup_car, 1);
    // On the track: neither his own car nor the team-mate's moving car changes.
    car(0).speed = 80.0f;
    EXPECT_FALSE(change_driver_car(0, 1));
    car(0).speed = 0.0f;
    car(1).speed = 80.0f;
    EXPECT_FALSE(change_driver_car(0, 1));
    EXPECT_EQ(car(0).setup_car, 3);
    EXPECT_TRUE(change_driver_car(0, 2));   // a free car may be taken
}

TEST_F(Participants, OrderTogglesWorkAsARadioGroupThatSwitchesOff) {
    const struct {
        int32_t pressed, order;
    } presses[] = {{2, 2}, {4, 4}, {4, 0}, {1, 1}, {1, 0}};
    for (const auto& p : presses) {
        toggle_driver_order(1, p.pressed);
        EXPECT_EQ(car(1).driver_order, p.order) << p.pressed;
    }
    EXPECT_EQ(car(0).driver_order, 0);
}

TEST_F(Participants, TheAllocationKeepsItsCarsAndNeverWritesAThirdEntry) {
    const int32_t team = g_current_team;
    g_test_run_entries[0] = e[0];
    g_test_run_entries[1] = e[1];
    // The test drivers of slots 3..5.
    for (int32_t r = 2; r < 5; ++r) g_teams[team].driver_slots[r] = 50 + r;
    // Three drivers with race entries, two of them in car 1: two cars at most, one driver each.
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t d = g_teams[team].driver_slots[r];
        ASSERT_GE(d, 1) << r;
        g_drivers[d].race_entry = r;
        g_car_slots[r].setup_car = r == 2 ? 1 : r + 1;
    }
    g_car_slots[1].setup_car = 1;
    init_car_allocation();
    EXPECT_EQ(count_allocated_cars(), 1);
    EXPECT_EQ(g_car_allocation[0][0], 1);
    reset_participants_words();
    g_car_allocation[0][0] = g_car_allocation[1][1] = 1;
    const struct {
        int32_t row, column;
        int32_t held[5];   // column held by each row, -1 none
    } moves[] = {
        {1, 0, {1, 0, -1, -1, -1}},    // swap with the holder
        {1, 2, {1, 2, -1, -1, -1}},    // his car moves to the free one
        {3, 0, {1, -1, -1, 0, -1}},    // a driver without a car takes it from the spare's holder
        {3, 0, {1, -1, -1, 0, -1}},    // already his: nothing
        {4, 2, {-1, -1, -1, 0, 2}},    // taken from car 2's holder
    };
    for (const auto& m : moves) {
        allocate_car_to_driver(m.row, m.column);
        for (int32_t r = 0; r < kAllocationRows; ++r) {
            int32_t held = -1;
            for (int32_t c = 0; c < kAllocationColumns; ++c)
                if (g_car_allocation[r][c]) held = c;
            EXPECT_EQ(held, m.held[r]) << m.row << "," << m.column << " row " << r;
        }
        EXPECT_EQ(count_allocated_cars(), 2);
    }
    // Written: two entries, the drivers of rows 3 and 4 in car slots 3 and 4.
    write_car_allocation();
    EXPECT_EQ(g_teams[team].race_entries[0], 3);
    EXPECT_EQ(g_teams[team].race_entries[1], 4);
    EXPECT_EQ(g_car_slots[3].setup_car, 1);
    EXPECT_EQ(g_car_slots[4].setup_car, 3);
    EXPECT_EQ(g_car_slots[3].owner_code, 2 * (current_player_id() - 1));
    EXPECT_EQ(g_car_slots[4].owner_code, 2 * (current_player_id() - 1) + 1);
    EXPECT_EQ(g_car_slots[3].stands_for_entry, e[0]);
    EXPECT_EQ(g_drivers[g_teams[team].driver_slots[3]].race_entry, 3);
    EXPECT_EQ(g_drivers[g_teams[team].driver_slots[0]].race_entry, -1);
    EXPECT_EQ(setup(2).race_entry, -1);
    // A grid holding three rows (never made by the moves) writes two entries only.
    reset_participants_words();
    g_car_allocation[0][1] = g_car_allocation[1][0] = g_car_allocation[4][2] = 1;
    write_car_allocation();
    EXPECT_EQ(g_teams[team].race_entries[0], 0);
    EXPECT_EQ(g_teams[team].race_entries[1], 1);
    EXPECT_EQ(g_drivers[g_teams[team].driver_slots[4]].race_entry, -1);
    EXPECT_EQ(setup(3).race_entry, -1);
}

TEST_F(Participants, PhotoNumbersOutsideTheSeriesShowNoPhoto) {
    EXPECT_EQ(driver_photo_offset(0), 0u);
    EXPECT_EQ(driver_photo_offset(-3), 0u);
    EXPECT_EQ(driver_photo_offset(60), 0u);
    EXPECT_EQ(driver_photo_offset(2) - driver_photo_offset(1), 5645u);
}

// The screen: driver 1 takes car 2 by its button, an order is given.
TEST_F(Participants, TheScreenChangesCarsAndOrders) {
    g_weekend_return_state = WeekendState::GarageSession;
    g_drivers[car(0).driver].photo = 0;   // no photo: an empty frame
    std::string s = "wait 30\nclick 272 347\nwait 5\nclick 150 300\nwait 10\nshot participants.png\n";
    s += "click 490 404\nwait 100\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    run_participants_screen(kParticipantsElements);
    EXPECT_EQ(car(0).setup_car, 2);
    EXPECT_EQ(car(1).setup_car, 1);
    EXPECT_EQ(car(0).driver_order, 3);
    EXPECT_EQ(g_weekend_state, WeekendState::GarageSession);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("weekend-screen 194 participants"), std::string::npos) << t;
}

// The career figures are the driver record's own (races driven and
// finished beside wins and points), not the game's statistics counters,
// which start at 0 in every new game.
TEST_F(Participants, TheCareerFiguresAreTheDriversRecord) {
    g_weekend_return_state = WeekendState::GarageSession;
    DriverRecord& d = g_drivers[car(0).driver];
    d.races_started = 64;
    d.races_finished = 45;
    d.wins = 6;
    d.career_points = 150;
    d.career_starts = 0;
    d.career_finishes = 0;
    static std::vector<std::string> texts;
    texts.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) texts.emplace_back(text_log::run_at(i).text);
    });
    text_log::set_text_log_on(true);
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nclick 490 404\nwait 100\n", error)) << error;
    run_participants_screen(kParticipantsElements);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    for (const char* shown : {"Races: 64", "Finished: 45", "Won: 6", "Points: 150"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), shown), 1) << shown;
}

TEST_F(Participants, TheAllocateCarsTabInATestRun) {
    g_test_run = 1;
    g_test_run_entries[0] = e[0];
    g_test_run_entries[1] = e[1];
    g_weekend_return_state = WeekendState::GarageSession;
    // The tab leads over without a fade; car 1's cell of driver slot 2 is clicked.
    std::string s = "wait 30\nclick 400 79\nwait 30\nclick 246 270\nwait 30\nshot allocate_cars.png\n";
    s += "click 160 2 right\nwait 100\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    run_participants_screen(kParticipantsElements);
    EXPECT_EQ(g_weekend_state, WeekendState::AllocateCars);
    EXPECT_EQ(g_driver_tab_switch, 1);
    run_allocate_cars_screen(kAllocateCarsElements);
    EXPECT_EQ(g_driver_tab_switch, 0);
    EXPECT_EQ(g_weekend_state, WeekendState::GarageSession);
    // The drivers swapped cars: the test run's slots 0 and 1 hold them now.
    EXPECT_EQ(g_car_slots[0].setup_car, 2);
    EXPECT_EQ(g_car_slots[1].setup_car, 1);
    EXPECT_EQ(g_teams[g_current_team].race_entries[0], 0);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("weekend-screen 198 allocate cars"), std::string::npos) << t;
    EXPECT_NE(t.find("allocation written: 2 car(s)"), std::string::npos) << t;
}

// The allocate-cars tab writes each driver's name in a column 122 pixels
// wide beside his photo: the widest names the editors take go to their
// initial or the short name there, whole words, never past the column.
TEST_F(Participants, TheAllocateCarsTabFitsTheWidestNamesToTheirColumn) {
    give_widest_names();
    g_test_run = 1;
    g_test_run_entries[0] = e[0];
    g_test_run_entries[1] = e[1];
    g_weekend_return_state = WeekendState::GarageSession;
    // The probe takes row 0's name, the tab's first text element, as shown.
    static std::string shown;
    shown = "(not probed)";
    plat::set_script_probe([] { shown = g_screen_elements[1].text ? g_screen_elements[1].text : "(none)"; });
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nprobe\nclick 160 2 right\nwait 100\n", error)) << error;
    run_allocate_cars_screen(kAllocateCarsElements);
    plat::set_script_probe(nullptr);
    EXPECT_LE(measure_text_width(shown.c_str(), g_font_d_widths), 122) << shown;
    EXPECT_EQ(shown.find(kWidestPersonName), std::string::npos) << shown;
    EXPECT_EQ(shown.find('W'), 0u) << shown;
}

}  // namespace
