// The hot-seat turn bar: its pace, its end, the turn signal it raises, and
// what it draws again as it steps.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "screen_support.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "world/weekend_state.h"
#include "world/hot_seat.h"
#include "world/players.h"

namespace {

struct TurnBarScreen : InputScreen {
    TurnBarScreen() {
        load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
        place_element(g_turn_bar_element, 0, 458, 1, 0);
        g_hot_seat = 1;
        g_players_left = 2;
        g_turn_signal = 0;
        g_turn_time_up_latch = 0;
    }
    ~TurnBarScreen() { free_element_frames(g_turn_bar_element, 1); }
};

} // namespace

TEST(TurnBar, StepLengthFollowsTheTurnTime) {
    TurnBarScreen screen;
    struct Case {
        int32_t minutes, weekend_state, test_run, ticks, moved, ticks_after;
    };
    const Case cases[] = {
        {10, 0, 0, 112, 0, 112},    // 6000 x 10 / 532 = 112: not yet
        {10, 0, 0, 113, 1, 1},
        {10, 0, 0, 230, 1, 0},      // more than a step left over: dropped, no jump
        {0, 0, 0, 1, 1, 0},         // no turn time: a step in every frame with a tick
        {0, 0, 0, 0, 0, 0},
        {30, 2, 0, 113, 0, 113},    // in the 3D view state the weekend's times count
        {30, 2, 1, 113, 1, 1},      // test drive: 10 minutes
    };
    g_turn_time_minutes = 0;
    g_weekend_turn_minutes_a = 0;
    g_weekend_turn_minutes_b = 10;
    for (const Case& c : cases) {
        g_turn_time_minutes = c.minutes;
        g_weekend_turn_minutes_a = c.minutes;
        set_weekend_state(static_cast<WeekendState>(c.weekend_state));
        g_test_run = c.test_run;
        place_element(g_turn_bar_element, 100, 458, 1, 0);
        g_turn_ticks = c.ticks;
        run_turn_timer(0);
        EXPECT_EQ(g_turn_bar_element.x, 100 + c.moved) << c.minutes << " min, " << c.ticks << " ticks";
        EXPECT_EQ(g_turn_ticks, c.ticks_after);
        EXPECT_EQ(g_turn_bar_shown, 1);
    }
    set_weekend_state(WeekendState::None);
    g_hot_seat = 0;
    run_turn_timer(0);
    EXPECT_EQ(g_turn_bar_shown, 0);
}

TEST(TurnBar, AdvancesInTheFrameCycleAndRaisesTheTurnSignalOnceWhenFull) {
    TurnBarScreen screen;
    g_game_callbacks.on_frame_end = [] {};   // the signal is counted here, not acted on
    start_game_timer();
    g_timer_paused = 0;
    g_turn_time_minutes = 0;
    place_element(g_turn_bar_element, 526, 458, 1, 0);
    g_turn_ticks = 0;
    int raised = 0;
    for (int frame = 0; frame < 40; ++frame) {
        run_screen_frame(0, 0, 0);
        if (g_turn_signal) {
            ++raised;
            g_turn_signal = 0;   // the global checks take the signal
        }
    }
    EXPECT_EQ(g_turn_bar_element.x, kTurnBarSteps);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(g_turn_time_up_latch, 1);
    // The bar is on the display where the frame cycle painted it.
    std::vector<uint8_t> expected(g_background_buffer, g_background_buffer + kScreenBytes);
    draw_element(expected.data(), g_turn_bar_element);
    const uint8_t* shown = plat::display_memory();
    for (int y = 458; y < 458 + g_turn_bar_element.height; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(shown[y * 640 + x], expected[y * 640 + x]) << x << "," << y;
    // Only one player left in a kind-1 session: the bar is not painted.
    g_players_left = 1;
    g_session_kind = SessionKind::Race;
    run_screen_frame(0, 0, 0);
    EXPECT_EQ(g_turn_bar_shown, 0);
    stop_game_timer();
}

TEST(TurnBar, FullBarWaitsForTheMessageBoxToClose) {
    TurnBarScreen screen;
    place_element(g_turn_bar_element, 532, 458, 1, 0);
    g_message_box_open = 1;
    run_turn_timer(1);
    run_turn_timer(1);
    EXPECT_EQ(g_turn_signal, 0);
    EXPECT_EQ(g_turn_time_up_latch, 0);
    g_message_box_open = 0;
    run_turn_timer(0);
    EXPECT_EQ(g_turn_signal, 1);
    g_turn_signal = 0;
    run_turn_timer(0);
    EXPECT_EQ(g_turn_signal, 0);
    // A new turn resets the bar: the latch clears and a full bar signals again.
    place_element(g_turn_bar_element, 0, 458, 1, 0);
    run_turn_timer(0);
    EXPECT_EQ(g_turn_time_up_latch, 0);
}

// What stands under the bar's rectangle (here a square under its clear top
// rows, at its home row) stays on the display while the bar stands still
// and while it steps: a step's erase takes back the old and the new place
// once, and the square is drawn again with it. The bar itself stays drawn
// over its own image.
TEST(TurnBar, LeavesWhatStandsUnderItWhileItStandsAndSteps) {
    TurnBarScreen screen;
    g_game_callbacks.on_frame_end = [] {};
    start_game_timer();
    g_timer_paused = 0;
    for (const int32_t minutes : {30, 0}) {   // standing, stepping in every frame
        g_turn_time_minutes = minutes;
        place_turn_bar(20, 458);
        g_turn_ticks = 0;
        ScreenElement& square = g_screen_elements[1];
        square = element_at(30, 459, 40, 9);
        square.behaviour = solid_square_behaviour;
        square.param[0] = 250;
        square.dirty = 1;
        std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
        render_screen_elements(1);
        for (int frame = 0; frame < 6; ++frame) run_screen_frame(1, 0, 0);
        if (minutes) EXPECT_EQ(g_turn_bar_element.x, 20);
        else EXPECT_GE(g_turn_bar_element.x, 24);
        std::vector<uint8_t> expected(g_background_buffer, g_background_buffer + kScreenBytes);
        for (int y = 459; y < 468; ++y) std::memset(expected.data() + y * 640 + 30, 250, 40);
        draw_element(expected.data(), g_turn_bar_element);
        const uint8_t* shown = plat::display_memory();
        int off = 0;
        for (int y = 440; y < 480; ++y)
            for (int x = 0; x < 640; ++x) off += shown[y * 640 + x] != expected[y * 640 + x];
        EXPECT_EQ(off, 0) << minutes << " minutes: pixels of the foot off the square, the bar and the background";
        square = ScreenElement{};
    }
    stop_game_timer();
}

namespace {

// A room whose location element (a square of its navigation bar) stands
// under the stepping turn bar, and a screen opened over the room that
// covers the foot with its own picture: the count of the square's pixels
// on the display after a few steps in each.
constexpr uint8_t kRoomBarColour = 250;
int32_t g_bar_frames = 0;
int32_t g_room_square_pixels = -1, g_over_square_pixels = -1;

int32_t square_pixels_shown() {
    const uint8_t* shown = plat::display_memory();
    int32_t n = 0;
    for (int y = 440; y < 480; ++y)
        for (int x = 0; x < 640; ++x) n += shown[y * 640 + x] == kRoomBarColour;
    return n;
}

void build_room_with_bar() {
    ScreenElement& square = g_global_elements[1];
    square = element_at(30, 459, 40, 9);
    square.behaviour = solid_square_behaviour;
    square.param[0] = kRoomBarColour;
    square.dirty = 1;
    g_global_element_count = 1;
    g_bar_frames = 0;
}

void build_cover() {
    std::memset(g_work_buffer, 3, kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    present_screen();
    g_bar_frames = 0;
}

void step_cover() {
    if (++g_bar_frames < 6) return;
    g_over_square_pixels = square_pixels_shown();
    end_screen(0);
}

void step_room() {
    if (++g_bar_frames < 6) return;
    if (g_room_square_pixels < 0) {
        g_room_square_pixels = square_pixels_shown();
        ScreenRun over;
        over.name = "over";
        over.build = build_cover;
        over.after_input = step_cover;
        run_screen(over);
        return;
    }
    end_screen(0);
}

} // namespace

// In a room the bar of its location is the room's: the turn bar's step draws
// it again where it stands under the turn bar. A requester or view opened
// over the room (its loop not testing the location's hotspots) covers that
// bar, which stays set up for the room: the steps there leave it undrawn.
TEST(TurnBar, StepsDrawTheLocationsBarOnlyOnTheScreenItIsPartOf) {
    TurnBarScreen screen;
    install_element_behaviours();
    g_game_callbacks.on_frame_end = [] {};
    start_game_timer();
    g_turn_time_minutes = 0;   // a step in every frame
    place_turn_bar(20, 458);
    g_room_square_pixels = g_over_square_pixels = -1;
    ScreenRun room;
    room.name = "room";
    room.location_zones = 1;
    room.build = build_room_with_bar;
    room.after_input = step_room;
    run_screen(room);
    EXPECT_GE(g_turn_bar_element.x, 30);
    EXPECT_GT(g_room_square_pixels, 0) << "the room's bar under the turn bar";
    EXPECT_EQ(g_over_square_pixels, 0) << "the room's bar drawn over the screen that covers it";
    g_global_elements[1] = ScreenElement{};
    g_global_element_count = 0;
    stop_game_timer();
}
