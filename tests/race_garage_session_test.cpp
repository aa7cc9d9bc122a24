// The "GARAGE" session screen inside a weekend: a session the overview
// starts runs on it at the speed slider's pace until its time is up, left
// and taken up again on the way, and the weekend goes on from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "development/race_tyre_sets.h"
#include "editors_support.h"
#include "content/resources.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/resources.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "race/garage_session_layout.h"
#include "race/garage_session_screen.h"
#include "race/schedule_layout.h"
#include "race/session_renderers.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/speed_slider.h"
#include "race/start_checks.h"
#include "race/weather.h"
#include "race/weather_change.h"
#include "world/race_view_words.h"
#include "world/calendar.h"
#include "world/car_usable.h"
#include "world/car_weight.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "weekend_tyres_support.h"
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

// The trainings before `session` skipped at the overview: their start runs
// each without the player (the timing monitor follows, then the overview's
// question for the next, answered yes), up to that session's "GARAGE" screen.
std::string skip_trainings_to(int session) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\n" + std::string(kHubToOverview);
    for (int skipped = 1; skipped < session; ++skipped) s += "click 445 " + std::to_string(overview_row_y(skipped)) + "\nwait 20\n";
    s += overview_start_line(1);
    for (int skipped = 1; skipped < session; ++skipped)
        s += "wait_picture 0x8D8F8B\n" + right + "wait_picture 0x8ECF95\n" + kAnswerYes;
    return s + "wait_picture 0xDB01C8\n";
}

std::string skip_trainings_to_qualifying() { return skip_trainings_to(4); }

// The second day's first session: the first two trainings skipped at the
// overview and run without the player, the third started by the switch
// question after the second. Its "GARAGE" is built once the clock stands at
// the session's start: it shows that day's date and checks the weather of
// that morning hour, not of the afternoon hour the day before ended at.
TEST_F(GarageSessionWeekend, ANewDaysFirstGarageShowsItsDateAndWeatherHour) {
    const std::string s = skip_trainings_to(3) + "wait 40\nshot day2.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    const GameDate& start = g_session_dates[2];
    // The session's hour in the day's slots of 25,946 hundredths from 9:00.
    const int32_t slot = std::max((start.time_of_day - 3240000) / 25946, 1);
    ASSERT_LT(slot, 8);
    char shows[64];
    std::snprintf(shows, sizeof shows, "garage session 3 shows %02d.%02d.%04d, weather at slot %d", start.day, start.month,
                  start.year, slot);
    const size_t init = t.find("session 3 init");
    ASSERT_NE(init, std::string::npos) << t;
    const size_t shown = t.find("garage session 3 shows");
    ASSERT_NE(shown, std::string::npos) << t;
    EXPECT_LT(init, shown) << t;
    EXPECT_EQ(t.find(shows), shown) << shows << "\n" << t;
    EXPECT_NE(t.find("garage session 3 begins"), std::string::npos) << t;
}

// The trainings skipped; the qualifying runs on the screen at the fastest
// speed until its hour is up, then the session ends and the qualifying
// results follow.
TEST_F(GarageSessionWeekend, QualifyingRunsItsHourThenTheResultsFollow) {
    std::string s = skip_trainings_to_qualifying() + "wait 40\nshot garage.png\n" + kGarageFastest;
    s += "wait_picture 0x761B3B 200000\nwait 40\nshot results_rolling.png\nwait 120\nshot results.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    for (int session = 1; session <= 3; ++session)
        EXPECT_NE(t.find("session-start " + std::to_string(session) + " skipped"), std::string::npos) << t;
    EXPECT_NE(t.find("garage session 4 ends at session time 360000"), std::string::npos) << t;
    EXPECT_NE(t.find("weekend-screen 112"), std::string::npos) << t;
    EXPECT_EQ(g_garage_session_live, 0);
    // The fastest speed runs ten steps a frame without waiting for the tick:
    // nearly all of the hour's 36,000 steps of 0.1 s pass in a few ticks.
    const size_t shot = t.rfind('\n', t.find("shot garage.png")) + 1;
    const size_t ends = t.rfind('\n', t.find("garage session 4 ends at")) + 1;
    const long long clicked = std::atoll(t.c_str() + shot), ended = std::atoll(t.c_str() + ends);
    EXPECT_LT(ended - clicked, 100) << t;
}

// At the fastest speed the frames do not wait for the tick, and the
// "GARAGE" reseeds the dice every 20 frames: the seed takes the frame count
// as well as the tick count, so no stretch of the dice comes twice. The
// fastest pace (ten steps every frame) begins short of the groove's end:
// the dragged knob reaches it on its way, and the hour is over before the
// knob is let go.
std::vector<std::pair<int32_t, uint32_t>> g_garage_reseeds;
bool at_fastest_pace() {
    int32_t steps = 0, period = 0;
    garage_session_pacing(g_sim_speed, &steps, &period);
    return steps == 10 && period == 1;
}
void note_garage_reseed() {
    if (g_weekend_state == WeekendState::GarageSession && g_session_started && !g_session_over &&
        (g_frame_counter - 1) % 20 == 0 && at_fastest_pace())
        g_garage_reseeds.emplace_back(g_tick_count, random_state());
    check_global_events();
}

TEST_F(GarageSessionWeekend, TheFastestSpeedsReseedsNeverRepeat) {
    g_garage_reseeds.clear();
    g_game_callbacks.on_frame_end = note_garage_reseed;
    std::string s = skip_trainings_to_qualifying() + "wait 40\n" + kGarageFastest;
    s += "wait_picture 0x761B3B 200000\nwait 40\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    restore_game_hooks();
    ASSERT_GT(g_garage_reseeds.size(), 100u);
    std::vector<uint32_t> states;
    int32_t same_tick = 0;
    for (size_t k = 0; k < g_garage_reseeds.size(); ++k) {
        states.push_back(g_garage_reseeds[k].second);
        if (k > 0 && g_garage_reseeds[k].first == g_garage_reseeds[k - 1].first) ++same_tick;
    }
    EXPECT_GT(same_tick, 10) << "reseeds within one tick";
    std::sort(states.begin(), states.end());
    EXPECT_EQ(std::unique(states.begin(), states.end()), states.end()) << "a seed came twice";
}

// Rain that comes while the qualifying runs at a fast speed: the change
// sets the slowest speed, but the knob stays where the player let it go
// and the session goes on at the knob's pace (nine steps every second
// frame, its hour in some 8,000 ticks, where the slowest takes 360,000).
constexpr int32_t kFastKnob = 392 - 13;
int32_t g_rain_brought = 0;
void bring_rain_to_the_fast_qualifying() {
    if (!g_rain_brought && g_weekend_state == WeekendState::GarageSession && g_garage_session_live &&
        g_sim_speed == kFastKnob && !g_left_pressed && g_session_elapsed > 60000) {
        g_rain_brought = 1;
        g_weather = Weather::Changeable;
        g_weather_may_improve = 0;
        g_weather_may_worsen = 1;
        std::fill(g_humidity, g_humidity + kWeatherSlots, 30);
    }
    check_global_events();
}

TEST_F(GarageSessionWeekend, RainInAFastQualifyingLeavesItAtTheKnobsSpeed) {
    g_rain_brought = 0;
    g_game_callbacks.on_frame_end = bring_rain_to_the_fast_qualifying;
    std::string s = skip_trainings_to_qualifying() + "wait 40\nshot garage.png\ndrag 172 351 392 351\n";
    s += "wait 12000\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    restore_game_hooks();
    const std::string t = screen.platform.trace_text();
    ASSERT_EQ(g_rain_brought, 1) << t;
    int32_t n = 0, p = 0;
    garage_session_pacing(kFastKnob, &n, &p);
    ASSERT_EQ(n, 9);
    const size_t rain = t.find("worsens 2 -> 3");
    ASSERT_NE(rain, std::string::npos) << t;
    const size_t ended = t.find("garage session 4 ends at session time 360000");
    ASSERT_NE(ended, std::string::npos) << t;
    EXPECT_LT(rain, ended) << t;
    EXPECT_NE(t.find("weekend-screen 112", ended), std::string::npos) << t;
}

// The "GARAGE" screen from the hub's start zone before the session has
// started is the idle garage: nothing is confirmed, its title and clocks
// are blank, and its exit leads back to the hub. The overview's start
// button starts the session, which begins on the screen; left by the exit
// at the slowest speed, it stays started (the hub opens the overview by
// itself), and the hub's start zone brings the player back to it where it
// stood. At the fastest speed it ends, once, on the screen.
TEST_F(GarageSessionWeekend, ASessionLeftForTheHubStaysStartedAndGoesOnFromTheStartZone) {
    const std::string exit = "click 580 370\n";
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\nclick 470 50\nwait_picture 0xDB01C8\nwait 40\nshot idle.png\n";
    s += exit + "wait_picture 0x6FFD28\nwait 40\n" + kHubToOverview + overview_start_line(1);
    s += "wait_picture 0xDB01C8\nwait 300\nshot running.png\n" + exit;
    // The hub opens the overview; its back button, then the start zone.
    s += "wait_picture 0x8ECF95\nwait 40\nclick 480 411\nwait_picture 0x6FFD28\nwait 40\nclick 470 50\n";
    s += "wait_picture 0xDB01C8\nwait 40\n" + std::string(kGarageFastest) + "wait_picture 0x8D8F8B 20000\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    // Nothing was started before the overview's button.
    const size_t overview = t.find("screen open weekend_overview");
    const size_t confirmed = t.find("session-start 1 confirmed");
    ASSERT_NE(overview, std::string::npos) << t;
    ASSERT_NE(confirmed, std::string::npos) << t;
    EXPECT_LT(overview, confirmed) << t;
    EXPECT_LT(t.find("screen open garage_session"), overview) << t;
    // One session, begun and prepared once, left on the way and ended once.
    EXPECT_EQ(count_of(t, "garage session 1 begins"), 1) << t;
    EXPECT_EQ(count_of(t, "session 1 init"), 1) << t;
    const std::string left = "garage session 1 left at session time ";
    const size_t at = t.find(left);
    ASSERT_NE(at, std::string::npos) << t;
    EXPECT_GT(std::atoi(t.c_str() + at + left.size()), 0) << t;
    EXPECT_LT(at, t.find("garage session 1 ends at session time 360000")) << t;
    EXPECT_EQ(count_of(t, "garage session 1 ends at"), 1) << t;
    EXPECT_EQ(count_of(t, "runs on unseen"), 0) << t;
    EXPECT_EQ(g_garage_session_live, 0);
    EXPECT_EQ(g_weekend_session, 2);
    // The idle garage's title and clocks are blank wells; the running
    // session's are written.
    namespace G = garage_layout;
    const std::filesystem::path idle = screen.platform.dir / "idle.png", running = screen.platform.dir / "running.png";
    const G::Rect title = G::kTitleWell;
    EXPECT_TRUE(shot_area_plain(idle, title.x + 1, title.y + 1, title.w - 2, title.h - 2));
    EXPECT_FALSE(shot_area_plain(running, title.x + 1, title.y + 1, title.w - 2, title.h - 2));
    for (int k = 1; k < 3; ++k) {
        const int x = G::kClockWellX[k] + 1, y = G::kClockWellY + 1, w = G::kClockWellW - 2, h = G::kClockWellH - 2;
        EXPECT_TRUE(shot_area_plain(idle, x, y, w, h)) << k;
        EXPECT_FALSE(shot_area_plain(running, x, y, w, h)) << k;
    }
}

// The idle garage: a click on car 2 opens the weekend's workshop for it at
// the exterior view, whose interior button leads inside; back in the
// garage car 1 opens at the view shown last. The speed slider's knob
// follows the pointer while the button holds it and stays where it is let
// go; the session's speed is the knob's place.
TEST_F(GarageSessionWeekend, TheGaragesCarsOpenTheWorkshopAndItsKnobSetsTheSpeed) {
    std::string s = "wait_picture 0x6FFD28 20000\nwait 60\nclick 470 50\nwait_picture 0xDB01C8\nwait 40\n";
    s += "click 500 280\nwait_picture 0x586862\nwait 40\nclick 75 413\nwait_picture 0x5AA765\nwait 40\n";
    s += "click 160 2 right\nwait_picture 0xDB01C8\nwait 40\nclick 130 280\nwait_picture 0x5AA765\nwait 40\n";
    s += "click 160 2 right\nwait_picture 0xDB01C8\nwait 40\n";
    s += "drag 172 350 300 351\nwait 5\n";
    s += "move 500 200\nwait 10\nshot let_go.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    size_t at = 0;
    for (const char* line : {"garage car 2 to the workshop (104)", "workshop weekend first 104", "car-screens request 105",
                             "garage car 1 to the workshop (105)", "workshop weekend first 105"}) {
        at = t.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << t;
    }
    EXPECT_EQ(g_setup_car, 1);
    // The knob dragged by its middle (taken 13 pixels in from its left
    // edge): it stands where the pointer let it go less those 13, in the
    // frame of its step, and stays there.
    const int32_t knob = 300 - 13;
    EXPECT_EQ(g_sim_speed, knob);
    int32_t n = 0, p = 0;
    garage_session_pacing(g_sim_speed, &n, &p);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(speed_knob_frame(knob), 5);
    EXPECT_TRUE(shot_shows_sprite(screen.platform.dir / "let_go.png", knob, garage_layout::kSpeedKnobRow,
                                  kMainResourceFile, rsc::session_speed_slider, 5, rsc::second_team_colours_palette_b));
}

// While a session runs the schedule shows the panel bar in the strip's
// place, and the session's name and time on its top rail: the bar reads as
// on the garage it was opened from, no text of the schedule over it.
TEST_F(GarageSessionWeekend, TheScheduleWritesTheRunningSessionClearOfThePanelBar) {
    std::string s = first_session_from_hub() + "wait 40\nmove 174 383\nwait 20\nshot garage.png\nclick 174 383\n";
    s += "wait_picture 0xA194FA\nwait 40\nshot schedule.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::filesystem::path garage = screen.platform.dir / "garage.png", schedule = screen.platform.dir / "schedule.png";
    const std::vector<uint8_t> bar = shot_area(garage, 0, 416, 640, 64);
    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(bar == shot_area(schedule, 0, 416, 640, 64));
    namespace SL = schedule_layout;
    for (int k = 0; k < 2; ++k) EXPECT_FALSE(shot_area_plain(schedule, SL::kRailTextX[k], SL::kClockY, SL::kRailTextWidth, 9)) << k;
}

// The garage's timing list writes each place as "r." and the surname as
// the driver's file stores it, in capitals, as the race screen's list does.
TEST_F(GarageSessionWeekend, TheTimingListWritesThePlaceWithADotAndTheStoredSurname) {
    static std::vector<std::string> shown;
    shown.clear();
    plat::set_script_probe([] {
        for (int32_t i = 1; i < g_screen_element_count; ++i)
            if (g_screen_elements[i].text != nullptr) shown.emplace_back(g_screen_elements[i].text);
    });
    std::string error;
    ASSERT_TRUE(plat::script_parse(first_session_from_hub() + "wait 200\nprobe\nquit\n", error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    plat::set_script_probe(nullptr);
    int32_t rows = 0;
    for (int32_t place = 1; place <= 10; ++place) {
        const std::string start = std::to_string(place) + ". ";
        for (const std::string& t : shown) {
            if (t.rfind(start, 0) != 0) continue;
            const std::string name = t.substr(start.size());
            bool stored = false;
            for (int32_t d = 1; d <= kDriverCount; ++d) stored = stored || (!name.empty() && name == g_drivers[d].short_name);
            EXPECT_TRUE(stored) << t;
            ++rows;
        }
    }
    EXPECT_EQ(rows, 10);
}

// The garage's track map shows the player's cars where they drive: sent
// out from the pit box in the first training, each is a badge with its
// start number at its place on the lap, moving with the session.
TEST_F(GarageSessionWeekend, TheMapShowsThePlayersCarsWhereTheyDrive) {
    const std::string s = first_session_from_hub() + qualifying_runs_script() + "wait 600\nshot map.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    give_player_race_tyres();
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    ASSERT_NE(t.find("pit-box car 2 sent out"), std::string::npos) << t;
    // Car 2 of the player, drawn over car 1, out of its box: its badge
    // where it stood at the shot (a step or two before the end, a few
    // pixels back along the lap at most), not at its box.
    const int32_t car = g_teams[g_current_team].race_entries[1];
    ASSERT_NE(g_car_slots[car].pit_state, PitState::InBox);
    const int32_t at = map_pixel_of(car);
    ASSERT_GE(at, 0);
    bool shown = false;
    for (int32_t dy = -3; dy <= 3 && !shown; ++dy)
        for (int32_t dx = -3; dx <= 3 && !shown; ++dx)
            shown = shot_shows_sprite(screen.platform.dir / "map.png", at % kScreenWidth - 10 + dx, at / kScreenWidth - 8 + dy,
                                      kMainResourceFile, rsc::car_dots_single, g_car_slots[car].start_number,
                                      rsc::second_team_colours_palette_b);
    EXPECT_TRUE(shown);
}

// The qualifying as a player drives it: the pit box (the panel bar's pit
// button) sends both cars out, the garage steps the session at the fastest
// speed, and the grid is the order of the times driven: the player's cars
// among the computer cars by their own best laps.
TEST_F(GarageSessionWeekend, CarsSentOutInTheQualifyingSetTheTimesOfTheGrid) {
    std::string s = skip_trainings_to_qualifying() + qualifying_runs_script();
    s += "wait 20\nclick 300 350\nwait 200\nshot garage_qualifying.png\n" + std::string(kGarageFastest);
    s += "wait_picture 0x761B3B 200000\nwait 160\nshot q_results.png\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    give_player_race_tyres();
    // A car called to the inspection is checked without its screen.
    const int32_t screens = g_config.controls_visible;
    g_config.controls_visible = 0;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    g_config.controls_visible = screens;
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("pit-box car 1 sent out for 3 laps"), std::string::npos) << t;
    EXPECT_NE(t.find("pit-box car 2 sent out for 3 laps"), std::string::npos) << t;
    // The garage shows its boxes empty while the cars drive their laps, and
    // the cars again once they are back.
    const size_t out = t.find("garage cars in their boxes: 3\n", t.find("pit-box car 2 sent out"));
    EXPECT_NE(out, std::string::npos) << t;
    EXPECT_NE(t.find("garage cars in their boxes: 1 2 3\n", out), std::string::npos) << t;
    EXPECT_NE(t.find("garage session 4 ends at session time 360000"), std::string::npos) << t;
    EXPECT_NE(t.find("weekend-screen 112"), std::string::npos) << t;
    // The grid: every car with a time before every car without one, the
    // times rising; the player's cars in it by the laps they drove.
    int32_t own_places = 0, timed = 0;
    int32_t last = 0;
    bool untimed_seen = false;
    for (int32_t k = 0; k < g_car_slot_count; ++k) {
        const int32_t e = g_result_order[k];
        if (!car_driver_has_team(e)) continue;
        const CarSlot& c = g_car_slots[e];
        if (c.best_lap <= 0) {
            untimed_seen = true;
            continue;
        }
        EXPECT_FALSE(untimed_seen) << "a time behind a car without one at place " << k;
        EXPECT_GE(c.best_lap, last) << k;
        last = c.best_lap;
        ++timed;
        if (is_human_car(c)) {
            // Within 107 % of the pole, or among the first fifteen, it starts.
            ++own_places;
            const bool starts = c.best_lap < g_car_slots[g_result_order[0]].best_lap * 1.07 || k < 15;
            EXPECT_EQ(c.qualified, starts ? 1 : 0) << k;
        }
    }
    EXPECT_EQ(own_places, 2);
    EXPECT_GT(timed, 20);
}

// The minimum weight before the qualifying: ballast is fixed to what the
// rules need, and an underweight car gets the question and its weights.
TEST_F(GarageSessionWeekend, UnderweightCarsGetTheBallastQuestionAndBallast) {
    const int32_t kept_min = g_min_weight;
    g_weekend_session = 4;
    g_turn_order[1] = 1;
    g_turn_position = 1;
    CarSetup& car1 = g_car_setups[1][1];
    // A car that carries more ballast than it needs sheds it.
    g_min_weight = car1.weight - car1.ballast + 1000;
    car1.ballast = 5000;
    car1.weight += 5000;
    fix_ballast(1, 1);
    EXPECT_EQ(car1.ballast, 1000 + (car1.race_entry >= 0 ? 1000 * g_drivers[g_car_slots[car1.race_entry].driver].weight : 0));
    g_car_setups[1][2].ballast = 0;
    const int32_t car2_weight = g_car_setups[1][2].weight;
    fix_ballast(1, 2);   // no ballast: untouched
    EXPECT_EQ(g_car_setups[1][2].weight, car2_weight);
    // Now every car is far too light: the warnings, then "Fill with weights ?" yes.
    g_min_weight = 2'000'000;
    std::string s;
    for (int k = 0; k < 4; ++k) s += "wait 30\nclick 376 230\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    EXPECT_EQ(check_minimum_weight(), 1);
    for (int32_t car = 1; car <= 2; ++car) {
        EXPECT_EQ(is_car_underweight(1, car), 0) << car;
        EXPECT_GT(g_car_setups[1][car].ballast, 0) << car;
    }
    const std::string t = screen.platform.trace_text();
    // Car 1 carried ballast: fix_ballast made it heavy enough before the question.
    EXPECT_EQ(t.find("start-checks car 1 ballast"), std::string::npos) << t;
    EXPECT_NE(t.find("start-checks car 2 ballast"), std::string::npos) << t;
    g_min_weight = kept_min;
    g_weekend_session = 1;
}

// Rain that starts in the race slows the simulation and gives each computer
// car whose stop is far enough away a stop on the next lap (the lap after
// for the second car); a car about to stop and the player's cars keep theirs.
// Before the race's start tasks ran (race day's session, the race not yet
// running) a change plans no stop.
TEST_F(GarageSessionWeekend, RainInTheRaceGivesComputerCarsAnExtraStop) {
    int32_t first = -1, second = -1, near = -1, human = -1;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const CarSlot& c = g_car_slots[i];
        if (!car_driver_has_team(i)) continue;
        if (is_human_car(c)) human = human < 0 ? i : human;
        else if (c.car_number == 1 && first < 0) first = i;
        else if (c.car_number == 2 && second < 0) second = i;
        else if (c.car_number == 1 && near < 0) near = i;
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_GE(near, 0);
    const PlannedStop plan[kPlannedStops] = {{20, 19, 3, 50}, {30, 29, 4, 40}, {40, 39, 5, 30}, {50, 49, 6, 20}};
    for (int32_t i : {first, second, near, human}) {
        if (i < 0) continue;
        g_car_slots[i].lap = 10;
        g_car_slots[i].pit_state = PitState::OnTrack;
        std::copy(plan, plan + kPlannedStops, g_car_slots[i].pit_plan);
    }
    g_car_slots[near].pit_plan[0].stop_lap = 13;   // three laps away: no extra stop
    g_session_kind = SessionKind::Race;
    g_session_over = 0;
    g_race_running = 0;
    g_weather = Weather::Rain;
    g_weather_may_improve = 1;
    std::fill(g_humidity, g_humidity + kWeatherSlots, 20);
    update_weather_change(60);
    EXPECT_EQ(g_weather, Weather::Changeable);
    EXPECT_EQ(g_car_slots[first].pit_plan[0].stop_lap, 20) << "no stop before the race runs";
    g_race_running = 1;
    g_weather_may_improve = 0;
    g_weather_may_worsen = 1;
    std::fill(g_humidity, g_humidity + kWeatherSlots, 30);
    update_weather_change(60);
    EXPECT_EQ(g_weather, Weather::Rain);
    EXPECT_EQ(g_sim_speed, 159);
    const PlannedStop& a = g_car_slots[first].pit_plan[0];
    EXPECT_EQ(a.stop_lap, 11);
    EXPECT_EQ(a.signal_lap, 10);
    EXPECT_EQ(a.fuel_litres, 0);
    EXPECT_EQ(a.tyre_choice, 3);
    EXPECT_EQ(g_car_slots[first].pit_plan[1].stop_lap, 20);
    EXPECT_EQ(g_car_slots[first].pit_plan[3].stop_lap, 40);   // the last row dropped
    EXPECT_EQ(g_car_slots[second].pit_plan[0].stop_lap, 12);
    EXPECT_EQ(g_car_slots[near].pit_plan[0].stop_lap, 13);
    if (human >= 0) {
        EXPECT_EQ(g_car_slots[human].pit_plan[0].stop_lap, 20);
    }
    g_session_kind = SessionKind::Training;
    g_race_running = 0;
}

} // namespace
