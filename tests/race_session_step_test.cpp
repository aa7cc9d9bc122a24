// Every screen that keeps a session running steps it the same way: the
// race session screen, the "GARAGE", the timing monitor, the laptop, the
// schedule and the garage's 3D view, in the race and in the sessions the
// "GARAGE" runs, as one player and as the second of two. The session's
// clock moves under each; a planned stop in the box opens the pit-stop
// screen and a car called to the inspection the inspection screen, both
// coming back to the screen that left for them; the weekend's panel bar
// with the drivers' photos is built along the bottom, and with two players
// the turn bar stands above it. Also the "GARAGE" of a new day's first
// session, which shows that day's date and checks the weather of its hour.
// The race watched in 3D plays a computer car's accident on the way to the
// player's stop: its scene runs over the tick counter's wrap and ends, and
// the race goes on to the stop without the crashed car.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/cd_audio.h"
#include "engine/element_placement.h"
#include "engine/game_link.h"
#include "engine/screen_codes.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "race/car_results.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "race/incidents.h"
#include "race/pit_stop_screen.h"
#include "race/race_info_screen.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/schedule_screen.h"
#include "race/session_init.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/start_checks.h"
#include "race/technical_inspection.h"
#include "race/timing_monitor_screen.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_hub.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "view3d/accident_scene.h"
#include "view3d/archive_files.h"
#include "view3d/race_scene.h"
#include "weekend_tyres_support.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

constexpr int32_t kStepTestTurnBarLifted = 396, kStepTestTurnBarHome = 458;

// What the screen's frames showed half a second after it opened.
struct SessionScreenLook {
    int32_t taken = 0, elapsed = 0, bar_built = 0, turn_bar_y = 0, hot_seat = 0;
    bool bar_shown = false, strip_shown = false;
};
SessionScreenLook g_session_look;
// The car whose stop or inspection call the row waits for, and whether it
// is called to the inspection a moment after the look.
int32_t g_session_row_car = -1;
bool g_session_row_called = false;

// The display shows the sprite's opaque pixels at (x, y).
bool display_shows_sprite(int32_t x, int32_t y, const char* file, uint32_t offset) {
    ScreenElement e{};
    load_sprite_set_unpacked(e, file, offset, 0);
    const uint8_t* shown = plat::display_memory();
    bool same = e.frame_count >= 1 && e.frames[1] != nullptr && e.width > 0;
    for (int32_t row = 0; same && row < e.height; ++row)
        for (int32_t column = 0; same && column < e.width; ++column) {
            const uint8_t c = e.frames[1][row * e.width + column];
            if (c != 0 && shown[(y + row) * kScreenWidth + x + column] != c) same = false;
        }
    free_element_frames(e, kMaxElementFrames);
    return same;
}

void call_row_car_to_inspection() {
    if (g_session_row_car >= 0) g_car_slots[g_session_row_car].inspection_call = g_session_row_car + 1000;
}

void look_at_session_screen() {
    SessionScreenLook& l = g_session_look;
    l.taken = 1;
    l.elapsed = g_session_elapsed;
    l.bar_built = g_panel_bar_built;
    l.turn_bar_y = g_turn_bar_element.y;
    l.hot_seat = g_hot_seat;
    // One player: his bar's participants button and his first driver's
    // photo; several: the second player's block and his first driver.
    const bool several = g_panel_bar_built && g_player_count > 1;
    l.bar_shown = several ? display_shows_sprite(195, 422, kMainResourceFile, rsc::panel_p2_pit_btn)
                          : display_shows_sprite(242, 418, kMainResourceFile, rsc::panel_participants_btn);
    const int32_t team = several ? g_player_team[2] : g_current_team;
    const int32_t driver = g_car_slots[g_teams[team].race_entries[0]].driver;
    l.strip_shown = display_shows_sprite(several ? 166 : 3, several ? 433 : 422, g_resource_files[kUserResourceFile],
                                         rsc::driver_photo26_p01 + static_cast<uint32_t>(g_drivers[driver].photo - 1) * 696);
    if (g_session_row_called) plat::schedule_at(plat::now_ns() + 200'000'000, call_row_car_to_inspection);
}

enum class RowLeave { None, PitStop, Inspection };

struct SessionScreenRow {
    const char* name;
    WeekendState screen;
    bool race;         // the race, else a session the "GARAGE" runs
    int32_t players;   // 1, or 2: the second player's cars
    RowLeave leave;
    bool accident = false;   // a computer car crashes before the stop (the 3D scene built)
};

// The computer car that crashes in an accident row, -1 none yet.
int32_t g_session_row_crashed = -1;

// A running computer car crashes as the race step books it while the
// garage's 3D view shows the race: its result, its kind and the list of
// the cut-scene. Booked a second before the tick counter wraps, so that
// the scene runs over the wrap.
void crash_computer_car_before_tick_wrap() {
    const int32_t period = std::max(g_cd_music_period, 1);
    if (g_tick_count % period < period - 100) {
        plat::schedule_at(plat::now_ns() + 50'000'000, crash_computer_car_before_tick_wrap);
        return;
    }
    for (int32_t place = 0; place < g_car_slot_count; ++place) {
        const int32_t car = g_result_order[place];
        CarSlot& c = g_car_slots[car];
        if (is_human_car(c) || c.out || c.speed <= 5.0f || !car_driver_has_team(car)) continue;
        set_car_result(car, 3000);
        c.incident_kind = 2;
        g_accident_cars[0] = static_cast<int16_t>(car);
        g_session_row_crashed = car;
        return;
    }
}

// A row by its name in the test's output.
void PrintTo(const SessionScreenRow& r, std::ostream* out) { *out << r.name; }

void run_session_screen(WeekendState screen) {
    switch (screen) {
    case WeekendState::Session: run_race_session_screen(kRaceSessionElements); break;
    case WeekendState::GarageSession: run_garage_session_screen(kGarageElements); break;
    case WeekendState::TimingMonitor: run_timing_monitor(kTimingMonitorElements); break;
    case WeekendState::RaceInfo: run_race_info_screen(kRaceInfoElements); break;
    case WeekendState::Schedule: run_weekend_schedule_screen(24); break;
    case WeekendState::GarageView: run_garage_screen(kGarageViewElements); break;
    default: FAIL() << "no such screen";
    }
}

struct SessionScreens : ::testing::TestWithParam<SessionScreenRow> {
    InputScreen screen;
    ~SessionScreens() override {
        g_garage_session_live = 0;
        g_session_started = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_session_row_car = -1;
        g_session_row_called = false;
        g_session_row_crashed = -1;
        reset_race_session_words();
        stop_game_timer();
        teardown_race_scene();
        // The 3D view read the game folder's archive index; the next case's
        // folder has its own.
        release_archive_index();
    }

    // The weekend of the world's players at the first race, its cars
    // prepared as the weekend's entry prepares them, dry all day; the
    // second of two players has the turn in the sessions one player runs
    // alone. Returns the car whose stop or call the row waits for: the
    // first car of the player shown (the second player's with two).
    int32_t open_weekend(const SessionScreenRow& r) {
        start_editors_engine();
        // The weekend's dispatcher takes the screens' clicks, as in the game.
        g_game_link.on_click = dispatch_weekend_command;
        random_seed(56);
        if (r.players == 2) start_new_world({2, 3});
        else start_one_player_world(9);
        const int32_t kept = g_current_team;
        for (int32_t id = 1; id <= r.players; ++id) {
            g_current_team = g_player_team[id];
            give_player_race_tyres();
        }
        g_current_team = kept;
        g_objectives_off = 1;
        g_game_state = kStateRaceWeekend;
        g_race_number = 1;
        load_track_path(1);
        g_weather = Weather::Dry;
        roll_session_weather();
        g_weather_may_improve = g_weather_may_worsen = 0;
        g_human_player_count = g_player_count = r.players;
        g_hot_seat = r.players > 1 ? 1 : 0;
        g_turn_time_minutes = 30;
        move_element(g_turn_bar_element, 0, kStepTestTurnBarHome);
        for (int32_t i = 0; i < g_car_slot_count; ++i) g_result_order[i] = i;
        g_turn_position = 1;
        // The clock stands at every session's start already.
        for (GameDate& d : g_session_dates) d = g_date;
        prepare_weekend_cars();
        if (r.accident) build_race_scene();
        const int32_t player = r.players == 2 ? 2 : g_turn_order[1];
        if (r.race) {
            start_race();
        } else {
            if (r.players == 2) {
                // The second player's turn: he runs the training alone.
                pack_player_state(0, 1);
                g_turn_position = g_turn_order[1] == 2 ? 1 : 2;
                g_current_team = g_player_team[2];
                unpack_player_state(0, g_turn_position);
                g_player_count = 1;
            }
            start_garage_session(r.players == 2 ? 1 : kQualifyingSession);
        }
        return g_teams[g_player_team[player]].race_entries[0];
    }

    // The race begun as the race session screen begins it, every car of a
    // team on the grid, the players' cars refuelled for it.
    void start_race() {
        g_weekend_session = kRaceSession;
        g_session_kind = SessionKind::Race;
        for (int32_t i = 0; i < g_car_slot_count; ++i)
            if (car_driver_has_team(i) && is_human_car(g_car_slots[i])) refuel_entry_for_race(i);
        begin_live_race();
        g_session_started = 1;
        g_race_started = 1;
    }

    void start_garage_session(int32_t session) {
        g_weekend_session = session;
        init_session();
        g_session_time_left = kGarageSessionTime;
        g_session_over = 0;
        g_session_started = 1;
        g_garage_session_live = 1;
    }
};

TEST_P(SessionScreens, TheSessionRunsBeneathAndItsStopsAndCallsLeaveForTheirScreens) {
    const SessionScreenRow& r = GetParam();
    const int32_t car = open_weekend(r);
    ASSERT_GE(car, 0);
    // The row's car stops in its box at the end of its first lap; every
    // other car of the players much later.
    for (int32_t i = 0; i < g_car_slot_count && r.race; ++i)
        if (is_human_car(g_car_slots[i])) g_car_slots[i].pit_plan[0].stop_lap = i == car ? 1 : 40;
    g_session_row_car = car;
    g_session_row_called = r.leave == RowLeave::Inspection;
    g_session_look = {};
    // Opened from the session's own screen; the screens the session runs
    // under at a speed a frame waits for its tick at.
    g_return_screen = r.race ? WeekendState::Session : WeekendState::GarageSession;
    set_weekend_state(r.screen);
    g_sim_speed = r.screen == WeekendState::GarageView ? 159 : 300;
    const int32_t elapsed = g_session_elapsed;
    std::string script = "wait 60\nshot screen.png\n";
    script += r.leave == RowLeave::None ? "wait 100\nclick 160 2 right\nwait 20\n" : "wait 20000\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    plat::schedule_at(plat::now_ns() + 500'000'000, look_at_session_screen);
    if (r.accident) plat::schedule_at(plat::now_ns() + 1'000'000'000, crash_computer_car_before_tick_wrap);
    run_session_screen(r.screen);
    const std::string t = screen.platform.trace_text();

    ASSERT_EQ(g_session_look.taken, 1) << t;
    EXPECT_GT(g_session_look.elapsed, elapsed) << "the session's clock stood";
    EXPECT_EQ(g_session_look.bar_built, 1);
    EXPECT_TRUE(g_session_look.bar_shown) << "the panel bar's buttons";
    EXPECT_TRUE(g_session_look.strip_shown) << "the drivers' photos";
    if (r.players == 1) {
        EXPECT_EQ(g_session_look.hot_seat, 0);
    } else if (r.screen == WeekendState::Session) {
        // The race runs for both players: no turn bar.
        EXPECT_EQ(g_session_look.hot_seat, 0);
    } else {
        EXPECT_EQ(g_session_look.hot_seat, 1);
        EXPECT_EQ(g_session_look.turn_bar_y, kStepTestTurnBarLifted);
        EXPECT_EQ(g_turn_bar_element.y, kStepTestTurnBarHome) << "back at the bottom once the screen closed";
    }
    if (r.accident) {
        // The scene played to its end: the crashed car is out of the race
        // and off the scene, the list is empty for the next accident.
        const int32_t crashed = g_session_row_crashed;
        ASSERT_GE(crashed, 0) << "no car crashed";
        EXPECT_EQ(g_car_slots[crashed].out, 1);
        EXPECT_EQ(g_car_view_states[crashed].visible, 0);
        EXPECT_EQ(g_accident_cars[0], -1);
        EXPECT_EQ(g_replay_pending, 0);
        EXPECT_FALSE(accident_scene_running());
        EXPECT_NE(t.find("accident scene ends"), std::string::npos) << t;
    }
    switch (r.leave) {
    case RowLeave::PitStop:
        EXPECT_EQ(g_weekend_state, WeekendState::PitStop) << t;
        EXPECT_EQ(g_pit_check_result, car + 1);
        EXPECT_EQ(g_pit_return_screen, r.screen);
        EXPECT_EQ(g_car_slots[car].pit_state, PitState::InBox);
        break;
    case RowLeave::Inspection:
        EXPECT_EQ(g_weekend_state, WeekendState::Inspection) << t;
        EXPECT_EQ(g_inspection_car, car);
        EXPECT_EQ(g_pit_return_screen, r.screen);
        break;
    case RowLeave::None:
        // The right button: the garage's exit to the hub, the others back
        // to the garage that opened them.
        EXPECT_EQ(g_weekend_state, r.screen == WeekendState::GarageSession ? WeekendState::Hub : WeekendState::GarageSession)
            << t;
        EXPECT_EQ(g_session_over, 0);
        break;
    }
}

const SessionScreenRow kSessionScreenRows[] = {
    {"RaceScreen", WeekendState::Session, true, 1, RowLeave::PitStop},
    {"RaceScreenSecondOfTwo", WeekendState::Session, true, 2, RowLeave::PitStop},
    {"RaceOnTheMonitor", WeekendState::TimingMonitor, true, 1, RowLeave::PitStop},
    {"RaceOnTheMonitorSecondOfTwo", WeekendState::TimingMonitor, true, 2, RowLeave::PitStop},
    {"RaceOnTheLaptop", WeekendState::RaceInfo, true, 1, RowLeave::PitStop},
    {"RaceOnTheSchedule", WeekendState::Schedule, true, 1, RowLeave::PitStop},
    {"RaceOnTheScheduleSecondOfTwo", WeekendState::Schedule, true, 2, RowLeave::PitStop},
    {"RaceIn3D", WeekendState::GarageView, true, 1, RowLeave::PitStop},
    {"RaceIn3DSecondOfTwo", WeekendState::GarageView, true, 2, RowLeave::PitStop},
    {"RaceIn3DThroughAnAccident", WeekendState::GarageView, true, 1, RowLeave::PitStop, true},
    {"QualifyingInTheGarage", WeekendState::GarageSession, false, 1, RowLeave::Inspection},
    {"TrainingInTheGarageSecondOfTwo", WeekendState::GarageSession, false, 2, RowLeave::None},
    {"QualifyingOnTheMonitor", WeekendState::TimingMonitor, false, 1, RowLeave::Inspection},
    {"TrainingOnTheMonitorSecondOfTwo", WeekendState::TimingMonitor, false, 2, RowLeave::None},
    {"QualifyingOnTheLaptop", WeekendState::RaceInfo, false, 1, RowLeave::Inspection},
    {"TrainingOnTheLaptopSecondOfTwo", WeekendState::RaceInfo, false, 2, RowLeave::None},
    {"QualifyingOnTheSchedule", WeekendState::Schedule, false, 1, RowLeave::Inspection},
    {"TrainingOnTheScheduleSecondOfTwo", WeekendState::Schedule, false, 2, RowLeave::None},
    {"QualifyingIn3D", WeekendState::GarageView, false, 1, RowLeave::Inspection},
    {"TrainingIn3DSecondOfTwo", WeekendState::GarageView, false, 2, RowLeave::None},
};

INSTANTIATE_TEST_SUITE_P(EveryScreen, SessionScreens, ::testing::ValuesIn(kSessionScreenRows),
                         [](const ::testing::TestParamInfo<SessionScreenRow>& info) { return std::string(info.param.name); });

// How the garage's 3D view is left while an accident waits for its scene
// or plays it: the right button or a request of the panel bar, at once with
// the crash (the cars only listed), a frame later, or a second into the scene.
enum class AccidentLeave { RightButton, PanelBar };
struct AccidentLeaveCase {
    AccidentLeave way;
    int32_t after_ms;
};
AccidentLeave g_accident_leave_way = AccidentLeave::RightButton;
int32_t g_accident_leave_after_ms = 0;

void let_go_of_the_right_button() { plat::deliver_mouse_pixels(160, 2, 0); }

void leave_the_garage_view() {
    if (g_accident_leave_way == AccidentLeave::PanelBar) {
        g_weekend_screen_request = WeekendState::Participants;
        return;
    }
    plat::deliver_mouse_pixels(160, 2, 2);
    plat::schedule_at(plat::now_ns() + 30'000'000, let_go_of_the_right_button);
}

void leave_after_the_crash() {
    if (g_session_row_crashed < 0) {
        plat::schedule_at(plat::now_ns() + 1'000'000, leave_after_the_crash);
        return;
    }
    if (g_accident_leave_after_ms == 0) return leave_the_garage_view();
    plat::schedule_at(plat::now_ns() + g_accident_leave_after_ms * 1'000'000LL, leave_the_garage_view);
}

struct AccidentLeaves : SessionScreens {};

// The accident is not lost with the screen: its car is out of the race and
// off the scene, the scene's actors are back, and the race resolves the
// next accident.
TEST_P(AccidentLeaves, LeavingTheViewDuringAnAccidentTakesItsCarsOut) {
    const AccidentLeaveCase cases[] = {
        {AccidentLeave::RightButton, 0},  {AccidentLeave::RightButton, 15}, {AccidentLeave::RightButton, 1000},
        {AccidentLeave::PanelBar, 0},     {AccidentLeave::PanelBar, 15},    {AccidentLeave::PanelBar, 1000},
    };
    for (const AccidentLeaveCase& c : cases) {
        const std::string name = std::string(c.way == AccidentLeave::PanelBar ? "panel bar" : "right button") +
                                 " after " + std::to_string(c.after_ms) + " ms";
        open_weekend(GetParam());
        g_session_row_crashed = -1;
        g_accident_leave_way = c.way;
        g_accident_leave_after_ms = c.after_ms;
        g_return_screen = WeekendState::Session;
        set_weekend_state(WeekendState::GarageView);
        const int64_t crash_at = plat::now_ns() + 1'000'000'000;
        plat::schedule_at(crash_at, crash_computer_car_before_tick_wrap);
        // The crash comes within the counter's period; the leave follows it.
        plat::schedule_at(crash_at, leave_after_the_crash);
        std::string error;
        // The script's own right button only ends a case that went wrong.
        ASSERT_TRUE(plat::script_parse("wait 2000\nclick 160 2 right\nwait 20\n", error)) << error;
        run_session_screen(WeekendState::GarageView);
        const int32_t crashed = g_session_row_crashed;
        ASSERT_GE(crashed, 0) << name;
        EXPECT_EQ(g_weekend_state,
                  c.way == AccidentLeave::PanelBar ? WeekendState::Participants : WeekendState::Session)
            << name;
        EXPECT_EQ(g_car_slots[crashed].out, 1) << name;
        EXPECT_EQ(g_car_slots[crashed].incident_kind, 0) << name;
        EXPECT_EQ(g_car_view_states[crashed].visible, 0) << name;
        for (const int16_t a : g_accident_cars) EXPECT_EQ(a, -1) << name;
        EXPECT_EQ(g_replay_pending, 0) << name;
        EXPECT_FALSE(accident_scene_running()) << name;
        ASSERT_NE(g_race_scene.track_actor, nullptr);
        EXPECT_EQ(g_race_scene.track_actor->parent, g_race_scene.world.get()) << name;
        EXPECT_NE(g_race_scene.accident_actor, nullptr) << name;
        // The race screen resolves the next planned incident on its spot.
        set_weekend_state(WeekendState::Session);
        int32_t place = 0;
        while (place < g_car_slot_count &&
               (g_result_order[place] == crashed || g_car_slots[g_result_order[place]].out ||
                g_car_slots[g_result_order[place]].lap_distance < 1.0f))
            ++place;
        ASSERT_LT(place, g_car_slot_count) << name;
        CarSlot& next = g_car_slots[g_result_order[place]];
        next.incident_state = 1;
        next.incident_distance = 0;
        resolve_incident(place);
        EXPECT_EQ(next.incident_state, -1) << name << ": the next incident waits for the list";
        teardown_race_scene();
        release_archive_index();
        g_weekend_screen_request = WeekendState::None;
        // The next case's engine starts its own timer.
        stop_game_timer();
    }
}

const SessionScreenRow kAccidentLeaveRows[] = {
    {"RaceIn3D", WeekendState::GarageView, true, 1, RowLeave::None, true},
};

INSTANTIATE_TEST_SUITE_P(ForTheGarageView, AccidentLeaves, ::testing::ValuesIn(kAccidentLeaveRows),
                         [](const ::testing::TestParamInfo<SessionScreenRow>& info) { return std::string(info.param.name); });

// The view states of two cars caught mid-overtake, as the first frame of a
// view that opens draws them.
constexpr int32_t kCaughtCars[2] = {3, 5};
struct CaughtCarsSeen {
    int32_t frames = 0;
    int32_t state[2] = {};
    float lateral[2] = {};
};
CaughtCarsSeen g_caught_seen;
// As large as the largest view a screen presents (the garage's full view).
uint8_t g_caught_view_pixels[kViewWidth * kLargeViewHeight];

void catch_cars_beside_the_line() {
    for (const int32_t car : kCaughtCars) {
        CarViewState& v = g_car_view_states[car];
        v.state = 4;
        v.lateral_offset = 4.0f;
        v.target = 0;
    }
}

void lay_out_a_plain_view(int32_t, int32_t, int32_t) { g_game_link.view_pixels = g_caught_view_pixels; }

int32_t see_the_caught_cars(int32_t camera, int32_t, int32_t, int32_t) {
    // The race screen draws its panel only while its 3D view is on.
    if (g_weekend_state == WeekendState::Session && !g_session_3d_view) return camera;
    if (g_caught_seen.frames++ == 0)
        for (int32_t k = 0; k < 2; ++k) {
            g_caught_seen.state[k] = g_car_view_states[kCaughtCars[k]].state;
            g_caught_seen.lateral[k] = g_car_view_states[kCaughtCars[k]].lateral_offset;
        }
    return camera;
}

struct OpeningTheView : SessionScreens {};

// A 3D view that opens (the garage, or the race screen's view switched on)
// puts every car back on the racing line: none stays beside it from an
// overtaking the view did not see.
TEST_P(OpeningTheView, PutsEveryCarBackOnTheRacingLine) {
    const SessionScreenRow& r = GetParam();
    open_weekend(r);
    const RaceViewServices kept = g_race_view_services;
    g_race_view_services.layout_view = lay_out_a_plain_view;
    g_race_view_services.draw_view = see_the_caught_cars;
    g_caught_seen = {};
    g_return_screen = WeekendState::Session;
    set_weekend_state(r.screen);
    g_sim_speed = 159;
    std::string script = "wait 40\nquit\n";
    if (r.screen == WeekendState::Session) {
        // The cars are caught just before the view's toggle is pressed.
        plat::schedule_at(plat::now_ns() + 390'000'000, catch_cars_beside_the_line);
        script = "wait 40\nclick 594 312\nwait 40\nquit\n";
    } else {
        catch_cars_beside_the_line();
    }
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    run_session_screen(r.screen);
    g_race_view_services = kept;
    const std::string t = screen.platform.trace_text();
    ASSERT_GT(g_caught_seen.frames, 0) << t;
    for (int32_t k = 0; k < 2; ++k) {
        EXPECT_EQ(g_caught_seen.state[k], 1) << "car " << kCaughtCars[k];
        EXPECT_EQ(g_caught_seen.lateral[k], 0.0f) << "car " << kCaughtCars[k];
    }
}

const SessionScreenRow kOpeningViewRows[] = {
    {"Garage", WeekendState::GarageView, true, 1, RowLeave::None},
    {"RaceScreen", WeekendState::Session, true, 1, RowLeave::None},
};

INSTANTIATE_TEST_SUITE_P(EveryView, OpeningTheView, ::testing::ValuesIn(kOpeningViewRows),
                         [](const ::testing::TestParamInfo<SessionScreenRow>& info) { return std::string(info.param.name); });

struct FilmKey : SessionScreens {};

// F4 in the race switches the overtaking films: at once, or, pressed while
// a film plays (here the start's), when that film has ended.
TEST_P(FilmKey, SwitchesTheOvertakingFilmsAtOnceOrWhenTheFilmEnds) {
    const struct {
        bool film;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        open_weekend(GetParam());
        reset_race_session_words();
        g_return_screen = WeekendState::Session;
        set_weekend_state(WeekendState::Session);
        g_sim_speed = 159;
        if (c.film) {
            g_clip_request = 1;
            g_clip_id = Film::Start;
        }
        const size_t traced = screen.platform.trace_text().size();
        std::string error;
        ASSERT_TRUE(plat::script_parse("wait 50\nkey F4\nwait 3200\n", error)) << error;
        // The panel bar's pit wall button ends the case (the next one runs
        // its own script).
        plat::schedule_at(plat::now_ns() + 30'000'000'000LL, [] { g_weekend_screen_request = WeekendState::PitWall; });
        run_session_screen(WeekendState::Session);
        const std::string t = screen.platform.trace_text().substr(traced);
        const size_t off = t.find("session Overtaking film off");
        ASSERT_NE(off, std::string::npos) << (c.film ? "during the film" : "without a film") << "\n" << t;
        EXPECT_EQ(g_overtaking_films, 0);
        if (c.film) {
            const size_t ends = t.find("session film 19 ends");
            ASSERT_NE(ends, std::string::npos) << t;
            EXPECT_LT(ends, off) << t;
        }
        g_clip_request = g_clip_running = 0;
        g_weekend_screen_request = WeekendState::None;
        stop_game_timer();
    }
}

const SessionScreenRow kFilmKeyRows[] = {
    {"RaceScreen", WeekendState::Session, true, 1, RowLeave::None},
};

INSTANTIATE_TEST_SUITE_P(InTheRace, FilmKey, ::testing::ValuesIn(kFilmKeyRows),
                         [](const ::testing::TestParamInfo<SessionScreenRow>& info) { return std::string(info.param.name); });

const SessionScreenRow kWatchingScreenRows[] = {
    {"Monitor", WeekendState::TimingMonitor, false, 1, RowLeave::None},
    {"Laptop", WeekendState::RaceInfo, false, 1, RowLeave::None},
    {"Schedule", WeekendState::Schedule, false, 1, RowLeave::None},
    {"GarageView", WeekendState::GarageView, false, 1, RowLeave::None},
};

struct WatchingScreens : SessionScreens {};

// A test run's car stopped for repairs comes back when its hour is up,
// under whichever screen the session runs: free again, in its box.
TEST_P(WatchingScreens, ATestRunsRepairedCarComesBackBeneathThem) {
    const SessionScreenRow& r = GetParam();
    const int32_t car = open_weekend(r);
    g_test_run = 1;
    g_test_session_flag = 1;
    CarSetup* setup = car_setup_of(g_car_slots[car]);
    ASSERT_NE(setup, nullptr);
    g_car_slots[car].out = 1;
    setup->dropped_out = 1;
    g_test_repair_slots[0] = {g_date.time_of_day + 50, car};
    g_return_screen = WeekendState::GarageSession;
    set_weekend_state(r.screen);
    g_sim_speed = r.screen == WeekendState::GarageView ? 159 : 300;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 150\nclick 160 2 right\nwait 20\n", error)) << error;
    run_session_screen(r.screen);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("garage car " + std::to_string(car) + " repaired"), std::string::npos) << t;
    EXPECT_EQ(g_car_slots[car].out, 0);
    EXPECT_EQ(setup->dropped_out, 0);
    EXPECT_EQ(g_test_repair_slots[0].until, kNoRepairDeadline);
    g_test_run = 0;
    g_test_session_flag = 0;
}

// A session whose time runs out beneath a screen opened over its own
// screen ends there: the watching screen goes back to it with the session
// over, and the "GARAGE" ends it without being shown again (the race
// session screen likewise ends the race), the weekend moving on to the
// timing monitor.
TEST_P(WatchingScreens, ASessionEndingBeneathThemEndsOnItsOwnScreen) {
    const SessionScreenRow& r = GetParam();
    open_weekend(r);
    g_session_time_left = 300;
    g_return_screen = WeekendState::GarageSession;
    set_weekend_state(r.screen);
    g_sim_speed = r.screen == WeekendState::GarageView ? 159 : 413;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 2000\nquit\n", error)) << error;
    run_session_screen(r.screen);
    EXPECT_EQ(g_session_over, 1);
    EXPECT_EQ(g_weekend_state, WeekendState::GarageSession);
    const size_t traced = screen.platform.trace_text().size();
    run_garage_session_screen(kGarageElements);
    const std::string t = screen.platform.trace_text().substr(traced);
    EXPECT_NE(t.find("garage session 4 ends at session time"), std::string::npos) << t;
    EXPECT_EQ(t.find("screen open garage_session"), std::string::npos) << t;
    EXPECT_EQ(g_session_over, 0);
    EXPECT_EQ(g_garage_session_live, 0);
    EXPECT_EQ(g_weekend_state, WeekendState::Hub);
    EXPECT_EQ(g_hub_auto_request, kQualifyingResultsScreen);
}

INSTANTIATE_TEST_SUITE_P(ForTheGarage, WatchingScreens, ::testing::ValuesIn(kWatchingScreenRows),
                         [](const ::testing::TestParamInfo<SessionScreenRow>& info) { return std::string(info.param.name); });

// A hot-seat race of three players of whom the second missed the start:
// the garage's 3D view follows, from the drivers' strip, the cars of the
// player whose photos a place shows (by player id, whatever the turn
// order), the empty place of the absent player follows nothing, and the
// last player's place answers.
struct GarageViewStrip : ::testing::Test {
    InputScreen screen;
    ~GarageViewStrip() override {
        g_game_link.on_click = nullptr;
        g_weekend_session = 1;
        g_quit_requested = 0;
        stop_game_timer();
    }
};

TEST_F(GarageViewStrip, EachPlaceFollowsThePlayerWhosePhotosItShows) {
    start_editors_engine();
    random_seed(57);
    start_new_world({2, 3, 4});
    g_objectives_off = 1;
    g_game_state = kStateRaceWeekend;
    g_race_number = 1;
    load_track_path(1);
    // As the weekend seats the players who arrived: the second is out, the
    // third has the first turn.
    g_player_team[2] = 0;
    g_player_count = g_human_player_count = 2;
    g_turn_order[1] = 3;
    g_turn_order[2] = 1;
    g_turn_position = 1;
    g_current_team = g_player_team[3];
    g_hot_seat = 1;
    g_weekend_session = kRaceSession;
    g_return_screen = WeekendState::Session;
    set_weekend_state(WeekendState::GarageView);
    // The weekend's dispatcher takes the screen's clicks.
    g_game_link.on_click = dispatch_weekend_command;
    const int32_t* first = g_teams[g_player_team[1]].race_entries;
    const int32_t* third = g_teams[g_player_team[3]].race_entries;
    ASSERT_GE(first[1], 0);
    ASSERT_GE(third[0], 0);
    // The third player's first photo, the first player's second photo, then
    // the absent player's first photo.
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nshot garage_strip.png\nclick 330 440\nwait 10\nclick 140 440\nwait 10\n"
                                   "click 170 440\nwait 10\nclick 160 2 right\nwait 20\n",
                                   error))
        << error;
    run_garage_screen(kGarageViewElements);
    const std::string t = screen.platform.trace_text();
    const size_t third_a = t.find("garage follow car " + std::to_string(third[0]) + " (id 32)");
    EXPECT_NE(third_a, std::string::npos) << t;
    const size_t first_b = t.find("garage follow car " + std::to_string(first[1]) + " (id 26)", third_a);
    EXPECT_NE(first_b, std::string::npos) << t;
    EXPECT_EQ(t.find("(id 28)"), std::string::npos) << "the absent player's place follows nothing\n" << t;
    EXPECT_EQ(g_followed_car, first[1]);
}

} // namespace
