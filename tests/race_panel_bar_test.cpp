// The weekend panel bar: moving a car's next stop within its limits, the
// driving-load sliders, the screens its buttons ask for and how a running
// screen takes the request, the gears of the player's cars, and with
// several players the blocks of players without a team staying dead while
// a click on another player's block switches the player but not the date.
#include <gtest/gtest.h>

#include "editors_support.h"
#include "engine_input_support.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/hotspots.h"
#include "engine/random.h"
#include "race/panel_bar_layout.h"
#include "race/race_harness.h"
#include "race/race_session_screen.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_words.h"
#include "world/car_usable.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

struct PanelBarFixture : ::testing::Test {
    InputScreen screen;
    PanelBarFixture() {
        start_editors_engine();
        random_seed(44);
    }
    ~PanelBarFixture() override {
        free_weekend_panel_bar();
        reset_panel_bar_words();
        reset_race_session_words();
        g_weekend_state = WeekendState::None;
        g_weekend_session = 1;
        g_player_count = 1;
    }
    void start_race(int32_t players_team) {
        HarnessSession race;
        race.track = 3;
        race.human_team = players_team;
        start_harness_session(race);
        g_weekend_state = WeekendState::Session;
    }
    CarSlot& own(int32_t car) { return g_car_slots[g_teams[g_current_team].race_entries[car]]; }
    // Two players (teams 9 and 5) in a qualifying: the harness seats one, so
    // both are seated again in turn order, the turn the current team's player's
    // as in a weekend, and the panel bar built. Returns the current player's id.
    int32_t seat_two_players() {
        start_new_world({9, 5});
        const int32_t current = g_current_team;
        start_race(current);
        g_player_team[1] = 9;
        g_player_team[2] = 5;
        g_player_count = g_human_player_count = 2;
        g_current_team = current;
        const int32_t self = g_player_team[1] == current ? 1 : 2;
        g_turn_order[1] = 1;
        g_turn_order[2] = 2;
        g_turn_position = self;
        g_weekend_session = 4;
        build_weekend_panel_bar();
        return self;
    }
};

// The next stop moves a lap at a time: never past the race's laps, never
// onto the stop after it (an empty one, lap below 2, does not count), never
// to or below the lap after the current one; its signal lap follows.
TEST_F(PanelBarFixture, TheNextStopMovesOnlyWithinItsLimits) {
    start_one_player_world(9);
    start_race(g_current_team);
    g_track_path.race_laps = 60;
    build_weekend_panel_bar();
    const struct {
        int32_t car, id, lap, stop, next_stop, want_stop;
    } rows[] = {
        {0, 1, 5, 20, 40, 21},   // later
        {0, 1, 5, 39, 40, 39},   // would meet the next stop
        {0, 1, 5, 39, 1, 40},    // the next row is empty
        {0, 1, 5, 60, 1, 60},    // the race's last lap
        {0, 2, 5, 20, 40, 19},   // earlier
        {0, 2, 18, 20, 40, 19},  // still two laps ahead
        {0, 2, 19, 20, 40, 20},  // the lap after the current one
        {1, 8, 5, 30, 1, 31},    // car 2's buttons
        {1, 9, 29, 30, 1, 30},
    };
    for (const auto& r : rows) {
        CarSlot& c = own(r.car);
        c.lap = r.lap;
        c.pit_plan[0] = PlannedStop{r.stop, r.stop - 1, 0, 0};
        c.pit_plan[1] = PlannedStop{r.next_stop, r.next_stop > 1 ? r.next_stop - 1 : 0, 0, 0};
        on_panel_bar_click(&g_global_elements[r.id], r.id);
        EXPECT_EQ(c.pit_plan[0].stop_lap, r.want_stop) << r.id << " " << r.stop;
        EXPECT_EQ(c.pit_plan[0].signal_lap, r.want_stop - 1) << r.id << " " << r.stop;
        EXPECT_EQ(g_global_elements[r.car == 0 ? 13 : 15].value, r.want_stop) << r.id;
    }
    // The next pit call is the smaller signal lap of the two cars.
    own(0).pit_plan[0] = PlannedStop{25, 24, 0, 0};
    own(1).pit_plan[0] = PlannedStop{30, 29, 0, 0};
    on_panel_bar_click(&g_global_elements[1], 1);
    EXPECT_EQ(g_next_pit_call, 25);
    EXPECT_EQ(g_global_elements[28].value, 25);
}

// The load sliders: one pixel a unit with one player, 26 pixels for the 43
// units with several; the knob's ends give 0 and 43.
TEST_F(PanelBarFixture, LoadSlidersGiveZeroToFortyThree) {
    constexpr int32_t kLeft = panel_bar_layout::kLoadLeft, kLeft2 = kLeft + panel_bar_layout::kCar2Shift;
    start_one_player_world(9);
    start_race(g_current_team);
    build_weekend_panel_bar();
    const struct {
        int32_t id, x, want;
    } one[] = {{10, kLeft, 0}, {10, kLeft + 21, 21}, {10, kLeft + 43, 43}, {11, kLeft2, 0}, {11, kLeft2 + 43, 43}};
    for (const auto& r : one) {
        ScreenElement knob = g_global_elements[r.id];
        knob.x = r.x;
        on_panel_bar_click(&knob, r.id);
        EXPECT_EQ(g_car_load[own(r.id - 10).owner_code], r.want) << r.id << " " << r.x;
    }
    const struct {
        int32_t id, x, want;
    } several[] = {{13, 18, 0}, {13, 44, 43}, {13, 31, 21}, {16, 258, 0}, {16, 284, 43}, {20, 578, 0}, {20, 604, 43}};
    for (const auto& r : several) EXPECT_EQ(several_player_load(r.id, r.x), r.want) << r.id << " " << r.x;
}

// The buttons only ask; the running screen takes the request, goes to the
// asked screen and keeps where it came from. Pit: the pit wall in the race,
// the pit box otherwise.
TEST_F(PanelBarFixture, ButtonsLeaveRequestsTheScreenTakes) {
    start_one_player_world(9);
    start_race(g_current_team);
    build_weekend_panel_bar();
    const struct {
        int32_t id;
        SessionKind kind;
        WeekendState want;
    } rows[] = {{3, SessionKind::Race, WeekendState::Participants},
                {4, SessionKind::Training, WeekendState::Participants},
                {5, SessionKind::Race, WeekendState::Setup},
                {12, SessionKind::Race, WeekendState::PitWall},
                {12, SessionKind::Training, WeekendState::PitBox}};
    for (const auto& r : rows) {
        g_session_kind = r.kind;
        g_weekend_state = WeekendState::GarageSession;
        g_weekend_screen_request = WeekendState::None;
        on_panel_bar_click(&g_global_elements[r.id == 12 ? 31 : r.id], r.id);
        EXPECT_EQ(g_weekend_screen_request, r.want) << r.id;
        EXPECT_EQ(g_weekend_return_state, WeekendState::GarageSession) << r.id;
        EXPECT_EQ(take_panel_bar_request(), 1);
        EXPECT_EQ(g_weekend_state, r.want) << r.id;
        EXPECT_EQ(g_weekend_screen_request, WeekendState::GarageSession) << r.id;
    }
    g_weekend_screen_request = WeekendState::None;
    EXPECT_EQ(take_panel_bar_request(), 0);
    // In a test run the stop buttons' hotspots are off.
    EXPECT_EQ(g_location_hotspots[1].active, 1);
    g_session_kind = SessionKind::Race;
}

// Gears from the set-up's marks (threshold = mark x 5.303 km/h, truncated);
// a speed exactly at the first threshold is 2nd gear for car 1, 1st for car 2.
TEST(PanelBarGears, GearsFollowTheMarks) {
    const int32_t marks[5] = {20, 30, 40, 50, 60};   // 106, 159, 212, 265, 318 km/h
    const struct {
        float speed;
        bool second;
        int32_t gear;
    } rows[] = {{0.0f, false, 1},   {105.9f, false, 1}, {106.0f, false, 2}, {106.0f, true, 1},
                {106.5f, true, 2},  {159.0f, false, 3}, {212.0f, true, 4},  {265.0f, false, 5},
                {317.9f, false, 5}, {318.0f, true, 6},  {400.0f, false, 6}};
    for (const auto& r : rows) EXPECT_EQ(gear_for_marks(r.speed, marks, r.second), r.gear) << r.speed << r.second;
}

// Several players: the blocks of a player without a team take no click; a
// click on another player's participants button makes that player current
// and asks for the screen, and the date stays as it was.
TEST_F(PanelBarFixture, SeveralPlayersSwitchWithoutMovingTheDate) {
    const int32_t self = seat_two_players();
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t want = k <= 2 ? 1 : 0;
        for (int32_t j = 0; j < 3; ++j) EXPECT_EQ(g_location_hotspots[3 * k - 2 + j].active, want) << k << " " << j;
        EXPECT_EQ(g_location_hotspots[13 + 2 * (k - 1)].active, want) << k;
    }
    const int32_t other = 3 - self;
    const GameDate before = g_date;
    g_weekend_state = WeekendState::Session;
    const int32_t id = 3 * other - 1;   // participants of that player
    on_panel_bar_click(&g_global_elements[id], id);
    EXPECT_EQ(g_current_team, g_player_team[other]);
    EXPECT_EQ(g_weekend_screen_request, WeekendState::Participants);
    EXPECT_EQ(g_date.time_of_day, before.time_of_day);
    EXPECT_EQ(g_date.day, before.day);
    // A dead block asks for nothing.
    g_weekend_screen_request = WeekendState::None;
    on_panel_bar_click(&g_global_elements[8], 8);
    EXPECT_EQ(g_weekend_screen_request, WeekendState::None);
}

// With several players each block's set-up button (element and zone 3k)
// is dead from the race's start while that player has a car the set-up
// could take (standing in its box, or the spare car along): whoever has
// the turn, each player by his own cars. Before the start every button
// works; a player whose cars all drive keeps his.
TEST_F(PanelBarFixture, EachPlayersSetUpIsDeadInTheRaceWhileHeHasAUsableCar) {
    const int32_t self = seat_two_players();
    const int32_t state = g_game_state;
    g_game_state = kStateRaceWeekend;
    const struct {
        bool started;
        bool usable[3];   // by player id 1, 2
        bool open[3];
    } rows[] = {
        {false, {false, true, true}, {false, true, true}},
        {true, {false, true, true}, {false, false, false}},
        {true, {false, false, true}, {false, true, false}},
        {true, {false, true, false}, {false, false, true}},
        {true, {false, false, false}, {false, true, true}},
    };
    for (const auto& r : rows) {
        free_weekend_panel_bar();
        g_weekend_session = 6;
        g_session_started = r.started ? 1 : 0;
        for (int32_t p = 1; p <= 2; ++p) {
            g_spare_car_taken[p] = 0;
            for (int32_t car = 1; car <= 2; ++car) {
                const int32_t e = g_teams[g_player_team[p]].race_entries[car - 1];
                g_car_setups[p][car].race_entry = e;
                g_car_setups[p][car].dropped_out = 0;
                // A usable player's first car stands in its box, the other drives.
                g_car_slots[e].speed = r.usable[p] && car == 1 ? 0.0f : 150.0f;
            }
        }
        build_weekend_panel_bar();
        for (int32_t p = 1; p <= 2; ++p) {
            const ScreenElement& button = g_global_elements[3 * p];
            EXPECT_EQ(g_location_hotspots[3 * p].active, r.open[p] ? 1 : 0)
                << "player " << p << (p == self ? " (his turn)" : "") << " started " << r.started;
            EXPECT_EQ(element_has_behaviour(button, kBehaviourClickArea), !r.open[p]) << "player " << p;
        }
    }
    g_session_started = 0;
    g_game_state = state;
}

// Switching to another player's block and back packs and unpacks both
// players' records: every per-player word comes back as it was, and the
// other player's words arrive as his block held them (but the date).
TEST_F(PanelBarFixture, SwitchingPlayersAndBackKeepsEveryPerPlayerWord) {
    const int32_t self = seat_two_players(), other = 3 - self;
    const int32_t current = g_current_team;
    // Each player's words, from the globals and from the other's block.
    static PlayerState mine, theirs, mine_after, theirs_after;
    store_live_player(mine);
    ASSERT_NE(g_player_blocks[other], nullptr);
    theirs = *g_player_blocks[other];
    g_weekend_state = WeekendState::Session;
    on_panel_bar_click(&g_global_elements[3 * other - 1], 3 * other - 1);
    ASSERT_EQ(g_current_team, g_player_team[other]);
    store_live_player(theirs_after);
    on_panel_bar_click(&g_global_elements[3 * self - 1], 3 * self - 1);
    ASSERT_EQ(g_current_team, current);
    store_live_player(mine_after);
    // The date is the one kind of word that stays the session's, not the block's.
    theirs.date = mine.date;
    EXPECT_EQ(first_difference(reinterpret_cast<const uint8_t*>(&mine), reinterpret_cast<const uint8_t*>(&mine_after),
                               sizeof(PlayerState)), -1);
    EXPECT_EQ(first_difference(reinterpret_cast<const uint8_t*>(&theirs),
                               reinterpret_cast<const uint8_t*>(&theirs_after), sizeof(PlayerState)), -1);
}

} // namespace
