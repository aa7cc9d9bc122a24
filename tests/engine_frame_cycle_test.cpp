// The frame cycle: a one-button screen driven by a script, the order of the
// render's passes, redraw marks made late in a frame, the input lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/cd_audio.h"
#include "engine/cursor.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "engine/game_link.h"
#include "world/locations.h"
#include "race/pit_crew.h"

namespace {

constexpr int32_t kButtonId = 1;
constexpr int32_t kButtonX = 200, kButtonY = 150;
constexpr int32_t kFrameCycleAction = 77;

struct Dispatch {
    int64_t tick;
    ScreenElement* element;
    int32_t action;
};
std::vector<Dispatch> g_dispatches;

void frame_cycle_record_dispatch(ScreenElement* e, int32_t action) { g_dispatches.push_back({plat::now_ticks(), e, action}); }

// A screen with one push button (screen element 1, hotspot 1), the click
// sample loaded and the game timer running.
struct ButtonScreen : InputScreen {
    ScreenElement& button = g_screen_elements[1];

    ButtonScreen() {
        snd::startup();
        snd::open_device();
        g_config.sound_effects = 1;
        load_sample(1, kMainResourceFile, rsc::sample_01_push_click);
        install_element_behaviours();
        load_sprite_set(button, rsc::message_box_right_button, 0);
        place_element(button, kButtonX, kButtonY, 1, 1);
        make_push_button(button, kButtonId);
        button.behaviour = handle_push_button_message;
        set_hotspot_rect(kButtonId, "button", kButtonX, kButtonY, kButtonX + button.width - 1,
                         kButtonY + button.height - 1, 1);
        g_game_link.on_click = frame_cycle_record_dispatch;
        g_dispatches.clear();
        start_game_timer();
        reset_mouse_state();
        redraw_mouse_cursor();
        g_timer_paused = 0;
    }
    ~ButtonScreen() {
        stop_game_timer();
        free_element_frames(button, 2);
        unload_sample(1);
    }
};

// A behaviour that records the messages it gets ("I1 E1 D1 P1" for element
// value 1) and draws a solid square of its value's colour.
std::string g_messages;
void record_messages(ScreenElement* e, int32_t, int32_t) {
    static const char kinds[] = "IEDP";
    g_messages += kinds[g_element_message];
    g_messages += std::to_string(e->value);
    g_messages += ' ';
    if (g_element_message == kElementErase) copy_element_rect(g_background_buffer, g_work_buffer, *e);
    if (g_element_message == kElementDraw)
        for (int32_t y = 0; y < e->height; ++y)
            for (int32_t x = 0; x < e->width; ++x) g_work_buffer[e->offset + y * 640 + x] = static_cast<uint8_t>(e->param[0]);
    if (g_element_message == kElementPresent) g_present_rect(g_work_buffer, *e);
}

void make_square(ScreenElement& e, int32_t value, int32_t x, int32_t y, int32_t colour) {
    e = ScreenElement{};
    e.width = e.height = 10;
    place_element(e, x, y, 1, 0);
    e.value = value;
    e.param[0] = colour;
    e.behaviour = record_messages;
}

} // namespace

TEST(FrameCycle, PushButtonScreenDrivenByAScript) {
    const char* script =
        "wait 20\n"
        // Press, move away, release: nothing.
        "move 250 160\nwait 5\ndown\nwait 10\nmove 400 300\nwait 10\nup\nwait 10\n"
        // Press, leave, come back still held, release over it: nothing.
        "move 250 160\nwait 5\ndown\nwait 10\nmove 400 300\nwait 5\nmove 251 161\nwait 10\nup\nwait 10\n"
        // Press elsewhere, slide onto it, release over it: nothing.
        "move 400 300\nwait 5\ndown\nwait 5\nmove 250 160\nwait 10\nup\nwait 10\n"
        // Press and release on it: one click.
        "click 250 160\nwait 30\n"
        // The right button leaves the screen.
        "click 400 300 right\nwait 30\n";
    ButtonScreen screen;
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;

    std::vector<std::pair<int64_t, int32_t>> frames;   // (tick, button frame) per frame
    int32_t shown_pressed = 0;
    g_screen_done = 0;
    while (!g_screen_done && plat::now_ticks() < 2000) {
        run_screen_frame(1, 1, kFrameCycleAction);
        frames.push_back({plat::now_ticks(), screen.button.frame});
        // The pressed face reaches the display.
        if (screen.button.frame == 2 && plat::display_memory()[(kButtonY + 5) * 640 + kButtonX + 5] ==
                                            screen.button.frames[2][5 * screen.button.width + 5])
            ++shown_pressed;
    }
    EXPECT_EQ(g_screen_done, 1);
    ASSERT_EQ(g_dispatches.size(), 1u);
    EXPECT_EQ(g_dispatches[0].element, &screen.button);
    EXPECT_EQ(g_dispatches[0].action, kFrameCycleAction);
    // The click's release came at tick 127 (20 + 35 + 40 + 30 + the 2 held).
    EXPECT_GE(g_dispatches[0].tick, 127);
    EXPECT_LE(g_dispatches[0].tick, 129);
    EXPECT_GT(shown_pressed, 0);
    EXPECT_EQ(screen.button.frame, 1);

    // The click sample played once per press of the button, and only then:
    // the first two presses began on the button, the third did not.
    const std::string trace = screen.platform.trace_text();
    EXPECT_EQ(count_of(trace, "sample 1 key=1"), 3) << trace;
    // The frames follow the press: pressed while held on it, up as soon as
    // the pointer leaves.
    for (const auto& [tick, frame] : frames) {
        if (tick >= 27 && tick < 35) {
            EXPECT_EQ(frame, 2) << tick;
        }
        if (tick >= 37 && tick < 48) {
            EXPECT_EQ(frame, 1) << tick;
        }
        if (tick >= 107 && tick < 115) {
            EXPECT_EQ(frame, 1) << "slid onto it held: " << tick;
        }
    }
}

TEST(FrameCycle, RedrawMarksMadeAfterTheRenderAreDrawnNextFrame) {
    InputScreen screen;
    start_game_timer();
    g_timer_paused = 0;
    ScreenElement& e = g_screen_elements[1];
    make_square(e, 1, 300, 300, 11);
    g_global_element_count = 1;
    make_square(g_global_elements[1], 2, 320, 300, 12);
    run_screen_frame(1, 0, 0);

    // The calendar handler (step 9) or the global checks (step 10) change
    // what an element shows and mark it for redraw.
    e.param[0] = 33;
    e.dirty = 1;
    g_global_elements[1].param[0] = 44;
    g_global_elements[1].dirty = 1;
    run_screen_frame(1, 0, 0);
    EXPECT_EQ(plat::display_memory()[305 * 640 + 305], 33);
    EXPECT_EQ(plat::display_memory()[305 * 640 + 325], 44);
    EXPECT_EQ(e.dirty, 0);
    EXPECT_EQ(g_global_elements[1].dirty, 0);
    stop_game_timer();
}

TEST(FrameCycle, RenderPassesEraseThenDrawThenPresent) {
    InputScreen screen;
    make_square(g_screen_elements[1], 1, 10, 10, 21);
    make_square(g_screen_elements[2], 2, 30, 10, 22);
    make_square(g_screen_elements[3], 3, 50, 10, 23);
    make_square(g_screen_elements[4], 4, 70, 10, 24);
    g_global_element_count = 1;
    make_square(g_global_elements[1], 9, 90, 10, 29);
    g_screen_elements[3].hidden = kHiddenNotDrawn;
    g_screen_elements[4].hidden = kHiddenNoMessages;
    for (int i = 1; i <= 4; ++i) g_screen_elements[i].dirty = 1;
    g_global_elements[1].dirty = 1;
    g_messages.clear();
    render_screen_elements(4);
    EXPECT_EQ(g_messages, "E1 E2 E3 E9 D1 D2 D9 P1 P2 P3 P9 ");
    EXPECT_EQ(g_screen_element_count, 4);
    EXPECT_EQ(g_cursor_enabled, 1);

    g_messages.clear();
    g_button_down = 0;
    dispatch_element_input(4, 0, 0, 5);
    EXPECT_EQ(g_messages, "I1 I2 I3 I9 ") << "marker 99 gets no input either";
}

TEST(FrameCycle, FrameWithoutDirtyElementsPresentsNothing) {
    InputScreen screen;
    reset_mouse_state();
    redraw_mouse_cursor();
    make_square(g_screen_elements[1], 1, 10, 10, 21);
    g_screen_elements[1].dirty = 0;
    // Make the display differ from the work buffer everywhere, so any
    // present would show.
    uint8_t* display = plat::display_memory();
    for (int i = 0; i < kScreenBytes; ++i) display[i] = static_cast<uint8_t>(g_work_buffer[i] ^ 0x55);
    const std::vector<uint8_t> shown = display_copy();
    const std::vector<uint8_t> work(g_work_buffer, g_work_buffer + kScreenBytes);
    g_messages.clear();
    render_screen_elements(1);
    EXPECT_EQ(g_messages, "");
    EXPECT_EQ(first_difference(work.data(), g_work_buffer, kScreenBytes), -1);
    EXPECT_EQ(first_difference(shown.data(), plat::display_memory(), kScreenBytes), -1);
}

TEST(FrameCycle, InputLockFollowsTheHeldButton) {
    InputScreen screen;
    g_left_pressed = 1;
    g_left_held = 1;
    dispatch_element_input(0, 0, 0, 0);
    EXPECT_EQ(g_button_down, 1);
    EXPECT_EQ(g_input_lock, 1);
    g_left_pressed = 0;   // a consumer took the click, the button stays down
    dispatch_element_input(0, 0, 0, 0);
    EXPECT_EQ(g_button_down, 0);
    EXPECT_EQ(g_input_lock, 1);
    g_left_held = 0;
    dispatch_element_input(0, 0, 0, 0);
    EXPECT_EQ(g_input_lock, 0);
}

TEST(FrameCycle, PushButtonHeldIntoANewScreenIgnoresThatPress) {
    InputScreen screen;
    install_element_behaviours();
    ScreenElement& b = g_screen_elements[1];
    b = ScreenElement{};
    b.width = 20;
    b.height = 10;
    place_element(b, 100, 100, 1, 0);
    make_push_button(b, 3);
    b.behaviour = handle_push_button_message;
    b.click_sample = 0;
    g_game_link.on_click = frame_cycle_record_dispatch;
    g_dispatches.clear();
    // The press that opened the screen is still held over the button.
    g_left_pressed = 1;
    g_left_held = 1;
    g_input_lock = 1;
    dispatch_element_input(1, 3, 0, 0);
    EXPECT_EQ(b.frame, 1);
    g_left_pressed = 0;
    g_left_held = 0;
    dispatch_element_input(1, 3, 0, 0);
    EXPECT_TRUE(g_dispatches.empty());
    // Paint modes: 1111 is never erased nor painted into the background.
    b.param[2] = kPaintNeverErased;
    b.opaque = 0;
    const std::vector<uint8_t> work(g_work_buffer, g_work_buffer + kScreenBytes);
    g_background_buffer[100 * 640 + 100] ^= 0xFF;
    send_erase_message(b);
    EXPECT_EQ(first_difference(work.data(), g_work_buffer, kScreenBytes), -1);
}

TEST(FrameCycle, WipeShowsTheNewPictureLeftOfTheRevealedColumn) {
    InputScreen screen;
    ScreenElement e{};
    e.width = 200;
    e.height = 3;
    e.opaque = 1;
    place_element(e, 100, 200, 1, 0);
    std::vector<uint8_t> picture(200 * 3, 250);
    e.frames[1] = picture.data();
    fill_pattern(g_background_buffer, 5);
    struct Case {
        int32_t value, shown;
    };
    for (const Case c : {Case{50000, 100}, Case{0, 0}, Case{100000, 200}, Case{12345, 24}, Case{150000, 200}}) {
        e.value = c.value;
        copy_wipe_lines(e);
        for (int32_t x = 0; x < 200; ++x) {
            const int32_t at = 201 * 640 + 100 + x;
            ASSERT_EQ(g_work_buffer[at], x < c.shown ? 250 : g_background_buffer[at]) << c.value << " column " << x;
        }
    }
    e.frames[1] = nullptr;
}

TEST(FrameCycle, SteppedSliderDragFollowsTheHitPoint) {
    ScreenElement e{};
    e.width = 10;
    e.height = 10;
    place_element(e, 100, 50, 1, 0);
    e.param[0] = 100;   // minimum x
    e.param[1] = 190;   // maximum x
    e.param[3] = 4;     // grab offset
    e.param[4] = 9;     // positions: step 10
    g_screen_hotspots[5] = HotspotRect{1, 0, 100, 50, 109, 59};
    g_location_hotspots[5] = HotspotRect{1, 0, 100, 50, 109, 59};
    struct Case {
        int32_t hit_x, table, x, frame;
    };
    const Case cases[] = {
        {4 + 135, 1, 135, 4}, {4 + 300, 1, 190, 9}, {4 + 20, 1, 100, 1}, {4 + 119, 0, 119, 2},
    };
    for (const Case& c : cases) {
        g_hit_x = c.hit_x;
        drag_slider_element(e, 5, c.table);
        EXPECT_EQ(e.x, c.x) << c.hit_x;
        EXPECT_EQ(e.frame, c.frame) << c.hit_x;
    }
    // Each table's zone moved by the moves made with it.
    EXPECT_EQ(g_screen_hotspots[5].x1, 100);
    EXPECT_EQ(g_location_hotspots[5].x1, 119);
    EXPECT_EQ(g_location_hotspots[5].x2, 128);
}

TEST(FrameCycle, OverlayCheckOfTheCrewAnimations) {
    struct Case {
        std::vector<int> running;
        int32_t stage_before, idle, stage_after;
    };
    const Case cases[] = {
        {{}, 1, 1, 1}, {{22}, 1, 0, 2}, {{22}, 0, 0, 0}, {{7, 22}, 1, 0, 1}, {{2, 11}, 1, 0, 1}, {{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        for (auto& e : g_screen_elements) e.value = 0;
        for (int i : c.running) g_screen_elements[i].value = 1;
        g_screen_elements[22].param[5] = -1;
        g_crew_animation_stage = c.stage_before;
        g_crew_last_animation_value = 5;
        check_overlay_objects();
        EXPECT_EQ(g_crew_animations_idle, c.idle);
        EXPECT_EQ(g_crew_animation_stage, c.stage_after);
        const bool last_runs = std::find(c.running.begin(), c.running.end(), 22) != c.running.end();
        EXPECT_EQ(g_crew_last_animation_value, last_runs ? 5 : -1);
    }
}

TEST(FrameCycle, BuildRedrawsDrawOnlyAndHousekeepingWrapsTheMusicClock) {
    InputScreen screen;
    for (int i = 1; i <= 3; ++i) make_square(g_screen_elements[i], i, 10 + 20 * i, 10, 20 + i);
    for (int i = 1; i <= 10; ++i) make_square(g_global_elements[i], 10 + i, 10 + 20 * i, 40, 40 + i);
    g_global_elements[4].hidden = kHiddenNoMessages;
    mark_location_elements_dirty(5);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(g_global_elements[i].dirty, i <= 5 && i != 4 ? 1 : 0) << i;
    for (int i = 6; i <= 10; ++i) g_global_elements[i].dirty = 1;
    g_screen_elements[2].dirty = 1;
    g_messages.clear();
    redraw_all_dirty_elements(3);
    // Location elements 1 .. 9 whatever their count, then the screen's.
    EXPECT_EQ(g_messages, "D11 D12 D13 D15 D16 D17 D18 D19 D2 ");
    g_messages.clear();
    redraw_dirty_screen_elements(3);
    EXPECT_EQ(g_messages, "D2 ");
    clear_all_element_dirty_flags();
    for (int i = 1; i < kScreenElementCount; ++i) ASSERT_EQ(g_screen_elements[i].dirty, 0);
    for (int i = 1; i < kGlobalElementCount; ++i) ASSERT_EQ(g_global_elements[i].dirty, 0);

    // The music clock wraps at its period; the flags stay for the render.
    g_screen_elements[2].dirty = 1;
    g_cd_music_period = 500;
    g_tick_count = 501;
    run_frame_housekeeping(3, 0);
    EXPECT_EQ(g_tick_count, 1);
    g_tick_count = 500;
    run_frame_housekeeping(3, 0);
    EXPECT_EQ(g_tick_count, 500);
    EXPECT_EQ(g_screen_elements[2].dirty, 1);
}
