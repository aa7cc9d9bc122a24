// The garage screen with the 3D view: the TV cameras' wrap, the session's
// whole steps from the timer's ticks, the view's hotspot in both layouts,
// the view keys, the pit check's return screens, and a race watched on the
// screen from the race session screen with its cameras, layouts, picks and
// the monitor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "editors_support.h"
#include "engine/frame_cycle.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/scancodes.h"
#include "platform/script.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "view3d/archive_files.h"
#include "view3d/race_scene.h"
#include "view3d/race_view.h"
#include "engine/video.h"
#include "engine/element_constructors.h"
#include "race/garage_view_layout.h"
#include "race/race_session_layout.h"
#include "race/session_renderers.h"
#include "race/pit_stop_screen.h"
#include "race/race_harness.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "weekend_tyres_support.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/players.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

TEST(GarageViewRules, TvCamerasWrapBetweenTwoAndTheLast) {
    const struct {
        int32_t camera, last, previous, next;
    } rows[] = {
        {2, 9, 9, 3},     // previous on 2 wraps to the last
        {9, 9, 8, 2},     // next on the last wraps to 2
        {5, 9, 4, 6},
        {2, 2, 2, 2},     // a track with one TV camera stays on it
        {14, 9, 9, 2},    // a camera beyond the track's (another track's) comes back in range
        {-1, 9, 9, 2},    // from the car-bound camera
    };
    for (const auto& r : rows) {
        EXPECT_EQ(previous_tv_camera(r.camera, r.last), r.previous) << r.camera << " of " << r.last;
        EXPECT_EQ(next_tv_camera(r.camera, r.last), r.next) << r.camera << " of " << r.last;
    }
}

TEST(GarageViewRules, TheTimersTicksMakeWholeTenthSteps) {
    const struct {
        int32_t ticks, most, steps, left;
    } rows[] = {
        {0, 10, 0, 0},   {9, 10, 0, 9},   {10, 10, 1, 0},  {19, 10, 1, 9},
        {35, 10, 3, 5},  {100, 10, 10, 0}, {250, 10, 10, 0},   // a long stall is not made up
        {-4, 10, 0, -4},
    };
    for (const auto& r : rows) {
        int32_t ticks = r.ticks;
        EXPECT_EQ(take_clock_steps(ticks, r.most), r.steps) << r.ticks;
        EXPECT_EQ(ticks, r.left) << r.ticks;
    }
}

TEST(GarageViewRules, TheViewsHotspotCoversEveryRowOfTheView) {
    for (int32_t large : {0, 1}) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        garage_view_hotspot(large, &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, 84);
        EXPECT_EQ(x2, 564);
        EXPECT_EQ(y1, large ? 32 : 102);
        // The view's last row, 325, picks in both layouts (the large view
        // has 294 rows, not 224).
        EXPECT_GE(y2, 325) << large;
        EXPECT_LE(y2, 326) << large;
    }
}

// The session's clock: while the garage runs it, the timer's ticks are
// counted for its steps and the clocks stand; otherwise they run per tick.
TEST(GarageViewRules, TheRunningClockCountsTicksForAScreenThatSteps) {
    g_timer_paused = 0;
    g_tick_hold = 0;
    g_session_clock_running = 1;
    g_session_clock_steps = 1;
    g_session_clock_ticks = 0;
    const int32_t elapsed = g_session_elapsed;
    for (int i = 0; i < 25; ++i) on_timer_tick();
    EXPECT_EQ(g_session_clock_ticks, 25);
    EXPECT_EQ(g_session_elapsed, elapsed) << "the steps advance the clocks";
    g_session_clock_steps = 0;
    on_timer_tick();
    EXPECT_EQ(g_session_elapsed, elapsed + 1);
    g_session_clock_running = 0;
    g_session_clock_ticks = 0;
}

} // namespace

namespace {

// The pick the view gives, replaced for the scripted run: it answers car 7
// below the small view's rows and keeps where it was asked.
int32_t g_pick_x = -1, g_pick_y = -1;
int32_t pick_car_seven_below(int32_t x, int32_t y) {
    g_pick_x = x;
    g_pick_y = y;
    return y >= 224 ? 7 : 0xFFFF;
}

struct GarageViewWeekend : ::testing::Test {
    InputScreen screen;
    RaceViewServices kept = g_race_view_services;
    GarageViewWeekend() {
        start_editors_engine();
        random_seed(55);
        start_one_player_world(2);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_session_words();
        reset_garage_view_words();
    }
    ~GarageViewWeekend() {
        g_race_view_services = kept;
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_frame_counter = 0;
        g_clip_request = g_clip_running = 0;
        g_garage_large_layout = 0;
        g_saved_detail_level = 2;
        reset_race_session_words();
        reset_garage_view_words();
        stop_game_timer();
        // The 3D view read the game folder's archive index; the next case's
        // folder has its own.
        release_archive_index();
    }
};

// From the race session screen's track monitor into the garage: the
// car-bound button three times (forward, back, forward), the TV cameras'
// wrap both ways, the large layout with a pick in the view's lower rows,
// detail and resolution keys, a monitor row, the small layout again; the
// right button goes back to the race, which ends in its results.
TEST_F(GarageViewWeekend, ARaceWatchedInTheGarageFollowsCarsAndGoesBackToTheRace) {
    g_race_view_services.pick_car = pick_car_seven_below;
    const std::string right = "wait 40\nclick 160 2 right\n";
    // (The track monitor is clicked after the wet start's question.)
    std::string s = weekend_to_race_script() + "wait 120\nclick 500 330\nwait_picture 0x8E2AC4\nwait 300\n";
    s += "shot garage_small.png\n";
    for (int k = 0; k < 3; ++k) s += "click 30 320\nwait 10\n";
    s += "click 30 365\nwait 10\nclick 20 390\nwait 10\nclick 40 390\nwait 10\nclick 40 390\nwait 10\n";
    s += "click 610 50\nwait 60\nshot garage_large.png\nclick 324 300\nwait 10\n";
    s += "key F1\nwait 10\nkey F6\nwait 40\nshot garage_low.png\nkey F5\nwait 10\nkey F3\nwait 10\n";
    s += "click 610 75\nwait 10\nclick 370 450\nwait 30\nclick 30 235\nwait 100\nshot garage_auto.png\n";
    // The panel bar's participants button, and back from there to the garage.
    s += "click 263 427\nwait 80\nclick 160 2 right\nwait_picture 0x8E2AC4\nwait 40\n";
    // Back at the pit wall the fastest speed runs the race to its end.
    play_scripted_weekend(s + right + race_to_results_script());
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("garage 3D view opens: session 6"), std::string::npos) << t;
    const size_t opened = t.find("garage 3D view opens");
    // The car-bound camera: forward, backward, forward again.
    const size_t a = t.find("garage camera 1 auto 0", opened);
    const size_t b = t.find("garage camera -1 auto 0", a);
    const size_t c = t.find("garage camera 1 auto 0", b);
    EXPECT_NE(c, std::string::npos) << t;
    // The TV cameras: 2, back to the last, forward to 2, then 3.
    const int32_t last = g_track_path.tv_cameras + 1;
    const size_t tv = t.find("garage camera 2 auto 0", c);
    const size_t wrapped = t.find("garage camera " + std::to_string(last) + " auto 0", tv);
    const size_t back = t.find("garage camera 2 auto 0", wrapped);
    EXPECT_NE(t.find("garage camera 3 auto 0", back), std::string::npos) << t;
    // The pick in the large view's row 268: the hotspot reaches there.
    EXPECT_EQ(g_pick_x, 324 - 84);
    EXPECT_EQ(g_pick_y, 300 - 32);
    EXPECT_NE(t.find("garage follow car 7 (id 40)"), std::string::npos) << t;
    const int32_t second_car = g_teams[g_current_team].race_entries[1];
    EXPECT_EQ(g_followed_car, second_car);
    EXPECT_NE(t.find("garage follow car " + std::to_string(second_car) + " (id 13)"), std::string::npos) << t;
    EXPECT_EQ(g_saved_detail_level, 2);
    EXPECT_EQ(g_view_size_applied, 1);
    EXPECT_EQ(g_garage_large_layout, 0);
    EXPECT_EQ(g_auto_camera, 1);
    // The race went on in whole steps while the garage showed it, and ended once.
    EXPECT_GT(g_garage_steps, 30);
    EXPECT_EQ(count_of(t, "session 6 ends at session time"), 1) << t;
    // The panel bar asked for the participants from here, which came back.
    const size_t asked = t.find("panel-bar request 194 from 2");
    EXPECT_NE(asked, std::string::npos) << t;
    EXPECT_NE(t.find("garage 3D view opens", asked), std::string::npos) << t;
    EXPECT_EQ(count_of(t, "race-evaluation race"), 1) << t;
}

// A new weekend keeps the view size (F5 / F6) and the overhead camera's
// height (Up / Down) the player chose at an earlier one, and puts the
// detail level (F1 to F3) back to high.
TEST_F(GarageViewWeekend, ANewWeekendKeepsTheViewSizeAndHeightAndPutsTheDetailBackToHigh) {
    g_view_size_applied = 3;
    g_overhead_height = 42;
    g_saved_detail_level = 0;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait_picture 0x6FFD28 20000\nwait 20\nquit\n", error)) << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("picture 0x6FFD28"), std::string::npos) << t;
    EXPECT_EQ(g_view_size_applied, 3);
    EXPECT_EQ(g_overhead_height, 42);
    EXPECT_EQ(g_saved_detail_level, 2);
}

// The 3D garage makes the race's sound by the settings' switch, which the
// options and a loaded settings file set as well as F8: with the switch
// off the engine is silent even where F8 was never pressed (the timer's
// copy of it starts on), and with it on the followed car is heard.
int32_t g_sound_updates = 0;
void count_sound_update() { ++g_sound_updates; }

struct GarageViewSound : GarageViewWeekend, ::testing::WithParamInterface<int32_t> {};

TEST_P(GarageViewSound, FollowsTheSettingsSwitch) {
    const int32_t on = GetParam();
    const int32_t kept_switch = g_config.race_sound_effects;
    g_config.race_sound_effects = on;
    g_race_sound_on = on ? 0 : 1;   // the timer's copy, which only F8 sets
    g_sound_updates = 0;
    g_race_view_services.update_sound = count_sound_update;
    std::string error;
    ASSERT_TRUE(plat::script_parse(first_session_from_hub() + "wait 40\nclick 280 380\nwait_picture 0x8E2AC4\n"
                                   "wait 100\nquit\n",
                                   error))
        << error;
    g_game_state = kStateRaceWeekend;
    run_race_weekend(WeekendState::Hub);
    EXPECT_NE(screen.platform.trace_text().find("garage 3D view opens"), std::string::npos);
    if (on) EXPECT_GT(g_sound_updates, 50);
    else EXPECT_EQ(g_sound_updates, 0);
    g_config.race_sound_effects = kept_switch;
    g_race_sound_on = 1;
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, GarageViewSound, ::testing::Values(0, 1));

// The small layout's texts seen at the garage view's frames: each text
// element that reaches into the view's rectangle (with its bezel), where
// the frame's picture covers it; and the frames whose texts name the
// followed car's driver by his surname as his file stores it.
struct TextsOverTheView {
    int32_t frames = 0;
    int32_t overlapping = 0;
    int32_t first = 0;   // the first such element's index
    int32_t followed_named = 0;
};
TextsOverTheView g_texts_over_view;
RaceViewServices g_view_before_texts;

int32_t draw_and_look_at_texts(int32_t camera, int32_t car, int32_t height, int32_t automatic) {
    if (g_garage_large_layout == 0) {
        ++g_texts_over_view.frames;
        const GarageRect view = {kGarageViewX - 3, kGarageViewSmallY - 3, kGarageViewX + kGarageViewWidth + 2,
                                 kGarageViewSmallY + kGarageViewSmallHeight + 2};
        bool named = false;
        for (int32_t i = 1; i <= kGarageViewElements; ++i) {
            const ScreenElement& e = g_screen_elements[i];
            if (e.text == nullptr || e.hidden != 0 || e.width <= 0 || e.height <= 0) continue;
            if (car >= 0 && car < g_car_slot_count && std::strcmp(e.text, g_drivers[g_car_slots[car].driver].short_name) == 0)
                named = true;
            const bool apart = e.x + e.width - 1 < view.x1 || e.x > view.x2 || e.y + e.height - 1 < view.y1 || e.y > view.y2;
            if (apart) continue;
            if (g_texts_over_view.overlapping++ == 0) g_texts_over_view.first = i;
        }
        g_texts_over_view.followed_named += named ? 1 : 0;
    }
    return g_view_before_texts.draw_view(camera, car, height, automatic);
}

// In the small layout no text of the screen lies on the view: the names
// of the cars ahead and behind stand inside their panels above it, where
// the view's frames do not cut them. The followed car's name is its
// driver's surname as stored, in capitals.
TEST_F(GarageViewWeekend, TheSmallLayoutsTextsStayClearOfTheView) {
    g_texts_over_view = {};
    g_view_before_texts = g_race_view_services;
    g_race_view_services.draw_view = draw_and_look_at_texts;
    play_scripted_weekend(weekend_to_race_script() + "wait 120\nclick 500 330\nwait_picture 0x8E2AC4\nwait 300\nquit\n");
    g_race_view_services = g_view_before_texts;
    EXPECT_GT(g_texts_over_view.frames, 10);
    EXPECT_EQ(g_texts_over_view.overlapping, 0) << "element " << g_texts_over_view.first;
    EXPECT_EQ(g_texts_over_view.followed_named, g_texts_over_view.frames);
}

// What the garage view's frames showed of a played race: the cars whose
// actors stood in the scene against the cars still running, and per camera
// how much of the followed car (or, from on board, of the others) a frame
// showed at most (overhead, on board, the TV camera of the car's stretch).
struct ShownCars {
    int32_t frames = 0;
    int32_t first_shown = -1, first_starters = -1;
    int32_t short_frames = 0;        // frames that showed fewer cars than ran
    int32_t last_lap_seen = 0;
    int32_t most_pixels[3] = {};
};
ShownCars g_shown;
RaceViewServices g_real_view;

int32_t count_running_cars() {
    int32_t n = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const CarSlot& c = g_car_slots[i];
        n += car_driver_has_team(i) && c.in_session && !c.out && !c.finished ? 1 : 0;
    }
    return n;
}

int32_t draw_and_count_cars(int32_t camera, int32_t car, int32_t height, int32_t automatic) {
    const int32_t drawn = g_real_view.draw_view(camera, car, height, automatic);
    const int32_t running = count_running_cars();
    if (g_shown.frames++ == 0) {
        g_shown.first_shown = g_visible_car_count_3d;
        g_shown.first_starters = running;
    }
    if (g_visible_car_count_3d < running) ++g_shown.short_frames;
    g_shown.last_lap_seen = std::max(g_shown.last_lap_seen, g_car_slots[g_result_order[0]].lap);
    int32_t pixels = 0;
    if (drawn == 1 || drawn == -1) {
        // From on board the followed car itself is out of the picture: the
        // cars around it show.
        for (int32_t other = 0; other < g_car_slot_count; ++other)
            if (other != car) pixels += count_car_pixels(other);
    } else {
        pixels = count_car_pixels(car);
    }
    const int32_t kind = automatic ? 2 : drawn == 0 ? 0 : drawn == 1 || drawn == -1 ? 1 : -1;
    if (kind >= 0) g_shown.most_pixels[kind] = std::max(g_shown.most_pixels[kind], pixels);
    return drawn;
}

// A race played from the hub, watched in the garage at its start and on
// three later visits: every frame shows every car still running (all the
// starters on the grid), and the overhead camera, the on-board camera and
// the TV camera the track's zones give each show the followed car (on
// board: the cars around it). The race session screen asks for overtaking
// films on the way.
TEST_F(GarageViewWeekend, EveryRunningCarIsShownThroughAPlayedRace) {
    g_shown = {};
    g_real_view = g_race_view_services;
    g_race_view_services.draw_view = draw_and_count_cars;
    const std::string right = "wait 40\nclick 160 2 right\n";
    // A planned stop's pit-stop screen that opens as the player clicks
    // takes the clicks: he watches the stop and clicks again.
    const std::string slow_to_garage = "wait_picture 0xD81D26\nwait 20\ndrag 426 19 160 19\nwait 10\nclick 500 330\n";
    const std::string to_garage = slow_to_garage + "wait 30\nif_picture 0x89B787\n" + slow_to_garage +
                                  "end\nwait_picture 0x8E2AC4\nwait 40\n";
    // The player's first car followed: overhead, on board, automatic.
    std::string s = weekend_to_race_script() + "wait 120\nclick 500 330\nwait_picture 0x8E2AC4\nwait 20\n";
    s += "click 10 450\nwait 10\nclick 30 280\nwait 40\nclick 30 320\nwait 40\nclick 30 235\nwait 40\n";
    for (int visit = 0; visit < 3; ++visit)
        s += right + "wait_picture 0xD81D26\nwait 20\ndrag 172 19 430 19\nwait 1500\n" + to_garage;
    play_scripted_weekend(s + right + race_to_results_script());
    g_race_view_services = g_real_view;
    const std::string t = screen.platform.trace_text();
    EXPECT_EQ(count_of(t, "garage 3D view opens: session 6"), 4) << t;
    EXPECT_GT(g_shown.first_starters, 15);
    EXPECT_EQ(g_shown.first_shown, g_shown.first_starters);
    EXPECT_EQ(g_shown.short_frames, 0) << "of " << g_shown.frames;
    EXPECT_GT(g_shown.last_lap_seen, 20);
    for (int32_t kind = 0; kind < 3; ++kind) EXPECT_GT(g_shown.most_pixels[kind], 20) << kind;
    // Overtaking films (10 to 14) were asked for in the played race.
    int32_t overtaking = 0;
    for (const char* film : {"m20a", "m20b", "m20c", "m21a", "m21b"}) overtaking += count_of(t, film);
    EXPECT_GT(overtaking, 0) << t;
    EXPECT_EQ(count_of(t, "race-evaluation race"), 1) << t;
}

} // namespace

namespace {

// The click handler on its own: the race's running order in the monitor
// rows, a track with nine TV cameras.
struct GarageViewClicks : ::testing::Test {
    ScreenElement toggle{};
    GarageViewClicks() {
        reset_garage_view_words();
        g_car_slot_count = 24;
        for (int32_t i = 0; i < 24; ++i) {
            g_car_slots[i].start_number = i + 1;
            g_timing_row_car[i] = 23 - i;   // car 23 leads, car 0 is last
        }
        g_weekend_session = 6;
        g_track_path.tv_cameras = 8;
        g_timing_list_top = 1;
        g_followed_car = 0;
        g_auto_camera = 0;
        g_garage_camera = 2;
    }
    ~GarageViewClicks() {
        for (int32_t& row : g_timing_row_car) row = -1;
        g_weekend_session = 1;
        reset_garage_view_words();
        g_followed_car = 0;
    }
    // A press as the engine's toggle gives it: the picture flips, then the
    // handler hears of it; the button is let go afterwards.
    void press_toggle(int32_t id) {
        toggle.frame = toggle.frame == 2 ? 1 : 2;
        on_garage_click(&toggle, id);
        g_last_click_id = 0;
    }
    void press(int32_t id) {
        on_garage_click(nullptr, id);
        g_last_click_id = 0;
    }
};

TEST_F(GarageViewClicks, TheCarBoundButtonTurnsTheViewRoundAndTheTvButtonsWrap) {
    toggle.frame = 1;
    const int32_t cameras[] = {1, -1, 1, -1};
    for (int32_t k = 0; k < 4; ++k) {
        press_toggle(7);
        EXPECT_EQ(g_garage_camera, cameras[k]) << "press " << k + 1;
        EXPECT_EQ(toggle.frame, 2) << "the button stays down";
        EXPECT_EQ(g_auto_camera, 0);
    }
    toggle.frame = 1;
    press_toggle(8);
    EXPECT_EQ(g_garage_camera, 2);
    press(9);
    EXPECT_EQ(g_garage_camera, 9) << "previous on 2: the last of 8 TV cameras";
    press(10);
    EXPECT_EQ(g_garage_camera, 2) << "next on the last: 2";
    press(10);
    EXPECT_EQ(g_garage_camera, 3);
    toggle.frame = 1;
    press_toggle(1);
    EXPECT_EQ(g_garage_camera, 0) << "overhead";
    press_toggle(1);
    EXPECT_EQ(toggle.frame, 2) << "pressed again it stays down";
    EXPECT_EQ(g_garage_camera, 0);
}

TEST_F(GarageViewClicks, AHeldButtonActsOnce) {
    g_garage_camera = 4;
    on_garage_click(nullptr, 10);
    on_garage_click(nullptr, 10);
    EXPECT_EQ(g_garage_camera, 5);
    g_last_click_id = 0;   // let go
    on_garage_click(nullptr, 10);
    EXPECT_EQ(g_garage_camera, 6);
    // The monitor's arrows repeat while held.
    on_garage_click(nullptr, 3);
    on_garage_click(nullptr, 3);
    EXPECT_EQ(g_timing_list_top, 3);
}

TEST_F(GarageViewClicks, RowsTheLeaderAndTheNeighboursFollowTheirCars) {
    const struct {
        int32_t top, id, car, row;
    } rows[] = {
        {1, 16, 23, 0},   // the first row: the leader
        {1, 18, 21, 2},   // the left column's third row
        {1, 19, 20, 3},   // the right column's first row
        {4, 21, 15, 8},   // scrolled down by three
    };
    for (const auto& r : rows) {
        g_timing_list_top = r.top;
        press(r.id);
        EXPECT_EQ(g_followed_car, r.car) << r.id;
        EXPECT_EQ(g_followed_row, r.row) << r.id;
    }
    g_followed_car = 0;
    press(5);
    EXPECT_EQ(g_followed_car, 23) << "follow the leader";
    // The car ahead and behind of row 8.
    g_followed_row = 8;
    press(22);
    EXPECT_EQ(g_followed_car, 16);
    g_followed_row = 8;
    press(23);
    EXPECT_EQ(g_followed_car, 14);
    // Not beyond the last row, and only on race day.
    g_followed_row = g_last_row;
    press(23);
    EXPECT_EQ(g_followed_car, 14);
    g_weekend_session = 4;
    g_followed_row = 8;
    press(22);
    EXPECT_EQ(g_followed_car, 14);
    // An empty row follows nothing; the top stops five rows before the end.
    g_timing_row_car[5] = -1;
    g_timing_list_top = 1;
    press(21);
    EXPECT_EQ(g_followed_car, 14);
    for (int k = 0; k < 30; ++k) press(3);
    EXPECT_EQ(g_timing_list_top, 19);
    for (int k = 0; k < 30; ++k) press(2);
    EXPECT_EQ(g_timing_list_top, 1);
}

// The neighbours' gaps on race day: the difference of the two cars' gaps to
// the leader, and beside a lapped car, whose difference is negative, the
// time text's fresh few hundredths, drawn at each refresh.
TEST_F(GarageViewClicks, TheNeighboursGapBesideALappedCarIsAFreshFewHundredths) {
    const int32_t followed = 10, ahead = 11, behind = 9;   // rows 13, 12 and 14
    for (int32_t c : {followed, ahead, behind}) {
        g_car_slots[c].lap = 20;
        g_car_view_states[c].visible = 1;
    }
    g_car_slots[followed].gap_to_leader = 500;
    g_car_slots[ahead].gap_to_leader = 300;
    g_car_slots[behind].gap_to_leader = 200;   // lapped: its gap counts from its own lap
    g_followed_car = followed;
    for (uint32_t seed : {3u, 4u, 5u}) {
        random_seed(seed);
        update_followed_car_panel();
        EXPECT_STREQ(g_screen_elements[50].text, "2.00") << "the car ahead";
        const char* gap = g_screen_elements[51].text;
        ASSERT_NE(gap, nullptr);
        const double seconds = std::atof(gap);
        EXPECT_GE(seconds, 0.04) << gap;
        EXPECT_LE(seconds, 0.14) << gap;
        EXPECT_NE(random_state(), seed) << "a die drawn";
    }
    for (int32_t c : {followed, ahead, behind}) {
        g_car_slots[c] = CarSlot{};
        g_car_view_states[c].visible = 0;
    }
}

TEST_F(GarageViewClicks, TheViewKeysSetDetailDistanceAndHeight) {
    const struct {
        uint8_t key;
        int32_t detail, height;
    } rows[] = {
        {plat::key::F1, 0, 60}, {plat::key::F2, 1, 60}, {plat::key::F3, 2, 60},
        {plat::key::Up, 2, 61}, {plat::key::Down, 2, 60},
    };
    for (const auto& r : rows) {
        g_last_key = r.key;
        handle_garage_view_keys();
        EXPECT_EQ(g_saved_detail_level, r.detail) << int{r.key};
        EXPECT_EQ(g_overhead_height, r.height) << int{r.key};
    }
    // The overhead camera stays between 7 and 100 metres.
    for (int k = 0; k < 200; ++k) {
        g_last_key = plat::key::Up;
        handle_garage_view_keys();
    }
    EXPECT_EQ(g_overhead_height, 100);
    for (int k = 0; k < 200; ++k) {
        g_last_key = plat::key::Down;
        handle_garage_view_keys();
    }
    EXPECT_EQ(g_overhead_height, 7);
    g_last_key = 0;
    g_saved_detail_level = 2;
}

} // namespace

namespace {

// Both ways out of the screen for a human car come back to it: the return
// screens are the garage's whichever screen opened it.
TEST(GarageViewPitCheck, TheStopAndTheInspectionComeBackToTheGarage) {
    const int32_t team = 5, players = g_player_count, kept_team = g_player_team[1];
    const int32_t car = g_teams[team].race_entries[0];
    ASSERT_GE(car, 0);
    g_player_count = 1;
    g_player_team[1] = team;
    g_car_slot_count = std::max(g_car_slot_count, car + 1);
    const CarSlot kept = g_car_slots[car];
    const int32_t option = g_option_pit_screen;
    g_option_pit_screen = 1;
    const struct {
        PitState pit_state;
        int32_t stop_time, inspection;
        WeekendState state;
    } rows[] = {{PitState::InBox, kPitScreenWait, 0, WeekendState::PitStop},
                {PitState::OnTrack, 0, 1, WeekendState::Inspection}};
    for (const auto& r : rows) {
        g_return_screen = WeekendState::Session;
        g_pit_return_screen = WeekendState::GarageSession;
        set_weekend_state(WeekendState::GarageView);
        g_car_slots[car].pit_state = r.pit_state;
        g_car_slots[car].stop_time_left = r.stop_time;
        g_car_slots[car].inspection_call = r.inspection;
        EXPECT_NE(check_garage_pit_stop(), 0) << number_of(r.state);
        EXPECT_EQ(g_weekend_state, r.state);
        EXPECT_EQ(g_return_screen, WeekendState::GarageView) << number_of(r.state);
        EXPECT_EQ(g_pit_return_screen, WeekendState::GarageView) << number_of(r.state);
    }
    EXPECT_EQ(g_pit_check_result, car + 1);
    g_car_slots[car] = kept;
    g_option_pit_screen = option;
    g_player_count = players;
    g_player_team[1] = kept_team;
    set_weekend_state(WeekendState::None);
}

} // namespace

namespace {

struct GarageViewMap : ::testing::Test {
    InputScreen screen;
    GarageViewMap() {
        start_editors_engine();
        random_seed(55);
        start_one_player_world(9);
    }
    ~GarageViewMap() {
        g_session_kind = SessionKind::None;
        g_weekend_session = 1;
        stop_game_timer();
    }
};

// The player's cars on the traced track map stay inside the map's display
// wherever a screen places it: the garage's panel at the top right and the
// race session screen's monitor lower down both show them.
TEST_F(GarageViewMap, TheCarsDotsAreDrawnOnTheMapWhereverItStands) {
    HarnessSession s;
    s.track = 1;
    s.seed = 5;
    s.human_team = g_player_team[1];
    start_harness_session(s);
    for (int k = 0; k < 600; ++k) run_harness_step();
    struct Place {
        const char* screen;
        int32_t trace_x, trace_y, x, y, w, h;
    } places[] = {{"garage", kGarageMapX, kGarageMapY, kGarageMapX, kGarageMapY + 2, kGarageMapWidth, kGarageMapHeight},
                  {"race session", kMapOutlineX, kMapOutlineY, kMapBox.x, kMapBox.y, kMapBox.w, kMapBox.h}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.screen);
        std::memset(g_background_buffer, 0, kScreenBytes);
        trace_session_map(p.trace_x, p.trace_y);
        ASSERT_GT(session_map_dots(), 0);
        std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
        ScreenElement map{};
        const int32_t* own = g_teams[g_player_team[1]].race_entries;
        make_track_map_display(map, p.x, p.y, p.w, p.h, 0, own[0], own[1], 5);
        draw_track_map_dots(map);
        int inside = 0, outside = 0;
        for (int32_t y = 0; y < kScreenHeight; ++y)
            for (int32_t x = 0; x < kScreenWidth; ++x) {
                const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
                if (g_work_buffer[at] == g_background_buffer[at]) continue;
                const bool in = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                (in ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 20);
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
