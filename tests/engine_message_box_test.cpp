// Message boxes over a frozen screen: the answer, the screen and the
// borrowed words as they were afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "world/weekend_state.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"

namespace {

// The standard box at (185, 172): left button 213..315 x 219..241, right
// button 325..427 x 219..241, the gap between them 316..324.
struct BoxScreen : InputScreen {
    std::vector<uint8_t> work;
    BoxScreen(const char* script) {
        init_char_map();
        init_font_b_widths();
        std::string error;
        EXPECT_TRUE(plat::script_parse(script, error)) << error;
        start_game_timer();
        reset_mouse_state();
        redraw_mouse_cursor();
        set_hotspot_rect(1, "screen zone 1", 1, 2, 3, 4, 0);
        set_hotspot_rect(2, "screen zone 2", 5, 6, 7, 8, 1);
        g_timer_paused = 1;   // a screen loop left it paused
        work.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    }
    ~BoxScreen() { stop_game_timer(); }

    // A real screen behind the box, for the screenshots.
    void show_a_picture_behind() {
        uint8_t palette[kPaletteBytes];
        load_palette(palette, kMainResourceFile, rsc::dev_site_hub_palette);
        write_dac_palette(palette);
        show_picture(kMainResourceFile, rsc::end_dialogue_standard_picture);
        reset_mouse_state();
        redraw_mouse_cursor();
        work.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    }

    void expect_screen_as_before() {
        EXPECT_EQ(first_difference(work.data(), g_work_buffer, kScreenBytes), -1) << "work buffer";
        std::vector<uint8_t> expected = work_buffer_with_cursor();
        EXPECT_EQ(first_difference(expected.data(), plat::display_memory(), kScreenBytes), -1) << "display";
        EXPECT_EQ(g_screen_hotspots[1].x1, 1);
        EXPECT_EQ(g_screen_hotspots[1].active, 0);
        EXPECT_EQ(g_screen_hotspots[2].y2, 8);
        EXPECT_EQ(g_message_box_open, 0);
        EXPECT_EQ(g_timer_paused, 1);
        EXPECT_EQ(g_tick_wanted, 1) << "the first wait behind the box returns at once";
        EXPECT_EQ(g_left_pressed, 0);
    }
};

} // namespace

TEST(MessageBox, RightButtonAnswersOneAndTheScreenIsAsBefore) {
    BoxScreen screen("wait 20\nshot box.png\nclick 380 230\nwait 10\n");
    screen.show_a_picture_behind();
    const int32_t answer = show_message_box("Begin new game ?", "", "");
    EXPECT_EQ(answer, 1);
    EXPECT_GE(plat::now_ticks(), 40) << "the press at 20 and the 200 ms after it";
    screen.expect_screen_as_before();
    // While it was up the box showed over the screen.
    const std::string trace = screen.platform.trace_text();
    EXPECT_NE(trace.find("shot box.png"), std::string::npos);
}

// Lines wider than the box's text field: one that fits the box lies on the
// field from end to end; one wider than the box starts left of it (the
// centring) and leaves nothing of itself when the box closes.
TEST(MessageBox, WideLinesLieOnTheFieldAndLeaveNothingBehind) {
    BoxScreen screen("wait 20\nshot wide.png\nclick 380 230\nwait 10\n");
    screen.show_a_picture_behind();
    const char* const fits = "Training takes place tomorrow.";
    const int32_t width = measure_text_width_by_char(fits, g_font_b_widths);
    ASSERT_GT(width, 230);
    ASSERT_LE(width, 260);
    EXPECT_EQ(show_message_box("Do you wish the current preset for", fits, ""), 1);
    screen.expect_screen_as_before();
    // While it was up: on the row above the lines, the field's colour left
    // and right of the fitting line's ends, as in the middle.
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(plat::read_png_rgb((screen.platform.dir / "wide.png").string(), w, h, rgb));
    const int32_t start = 185 + 26 + ((218 - width) >> 1), row = 172 + 8;
    auto pixel = [&](int32_t x) { return std::vector<uint8_t>(rgb.begin() + (row * w + x) * 3, rgb.begin() + (row * w + x) * 3 + 3); };
    EXPECT_EQ(pixel(start - 2), pixel(185 + 135));
    EXPECT_EQ(pixel(start + width + 1), pixel(185 + 135));
}

// A script's standing answer clicks every box that opens while it stands
// (however many come), and none after it ends.
TEST(MessageBox, AStandingScriptAnswerClicksEveryBoxUntilItEnds) {
    BoxScreen screen("on_picture 0x26F754 20 380 230\nwait 150\non_picture 0x26F754 off\n"
                     "wait 100\nclick 264 230\nwait 10\n");
    plat::pump();   // the script's first step
    EXPECT_EQ(show_message_box("Begin race anyway ?", "", ""), 1);
    EXPECT_EQ(show_message_box("Set off anyway ?", "", ""), 1);
    plat::wait_until(160 * plat::kNsPerTick);
    EXPECT_EQ(show_message_box("Fill with weights ?", "", ""), 0) << "answered by the script's own click";
    EXPECT_GE(plat::now_ticks(), 250);
    const std::string trace = screen.platform.trace_text();
    EXPECT_NE(trace.find("box 0x26F754 Set off anyway ?"), std::string::npos) << trace;
    EXPECT_EQ(count_of(trace, "script on picture 0x26F754"), 2) << trace;
}

TEST(MessageBox, LeftButtonAnswersZeroAndClicksBesideTheButtonsDoNothing) {
    BoxScreen screen(
        "wait 10\nclick 320 230\nwait 10\nclick 100 100\nwait 10\nclick 214 220\nwait 10\n");
    const int32_t answer = show_message_box("Not enough money.", "", "");
    EXPECT_EQ(answer, 0);
    EXPECT_GE(plat::now_ticks(), 56) << "answered by the third click (pressed at 36) only";
    screen.expect_screen_as_before();
}

TEST(MessageBox, ThreeEmptyLinesStillWaitForAClick) {
    BoxScreen screen("wait 50\nclick 426 240\nwait 10\n");
    EXPECT_EQ(show_message_box("", "", ""), 1);
    EXPECT_GE(plat::now_ticks(), 50);
    screen.expect_screen_as_before();
}

TEST(MessageBox, OverdueEventsGetNoAnswerAndNoBox) {
    BoxScreen screen("wait 10\nclick 380 230\n");
    g_overdue_mode = kOverdueMode;
    const int64_t start = plat::now_ticks();
    EXPECT_EQ(show_message_box("Load game ?", "", ""), 0);
    EXPECT_EQ(plat::now_ticks(), start);
    EXPECT_EQ(first_difference(screen.work.data(), g_work_buffer, kScreenBytes), -1);
    g_overdue_mode = 0;
}

TEST(MessageBox, GlyphsOfTheBoxLeaveTheScreensFontAlone) {
    BoxScreen screen("wait 10\nclick 380 230\nwait 10\n");
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    const uint8_t* glyph = g_font_b.frames[1];
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(show_message_box("Save game ?", "", ""), 1);
    EXPECT_EQ(g_font_b.frames[1], glyph);
    EXPECT_EQ(g_font_b.frame_owned[1], 1);
    free_element_frames(g_font_b, 94);
}

TEST(MessageBox, TurnBarKeepsMovingAndSignalsOnlyAfterTheBoxCloses) {
    BoxScreen screen("wait 30\nclick 380 230\nwait 10\n");
    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    place_element(g_turn_bar_element, 522, 458, 1, 0);
    g_hot_seat = 1;
    g_turn_time_minutes = 0;
    g_turn_signal = 0;
    g_turn_ticks = 0;
    EXPECT_EQ(show_message_box("Do you want to keep playing ?", "", ""), 1);
    EXPECT_EQ(g_turn_bar_element.x, kTurnBarSteps) << "the bar filled while the box waited";
    EXPECT_EQ(g_turn_signal, 0);
    g_timer_paused = 0;
    run_turn_timer(0);
    EXPECT_EQ(g_turn_signal, 1);
    g_hot_seat = 0;
    free_element_frames(g_turn_bar_element, 1);
}

TEST(MessageBox, GlyphSetFollowsTheScreenBehind) {
    struct Case {
        int32_t override_set, game_state, weekend_state, location, end_reason, action;
        uint32_t set;
    };
    const uint32_t dark = rsc::message_box_glyphs_dark, plain = rsc::font_b_glyphs;
    const Case cases[] = {
        {1, 2, 192, 0, 0, 0, dark},    // the override comes first
        {0, 2, 192, 3, 1, 99, plain},  // the end-of-game dialogue
        {0, 1, 192, 0, 0, 0, plain},   // weekend state without the weekend
        {0, 2, 10, 3, 0, 0, dark},     // inside a session
        {0, 2, 100, 3, 0, 0, plain},   // the weekend's first screen
        {0, 1, 0, 1, 1, 0, dark},      // career ended by debt
        {0, 1, 0, 1, 0, 2463, dark},   // telemetry
        {0, 3, 0, 2, 0, 201, dark},    // sponsor screens
        {0, 3, 0, 2, 0, 200, plain},
        {0, 2, 111, 0, 0, 0, dark},
        {0, 2, 5, 0, 0, 0, dark},
        {0, 2, 7, 0, 0, 0, plain},
        {0, 1, 0, 1, 0, 0, plain},
    };
    for (const Case& c : cases) {
        g_box_font_override = c.override_set;
        g_game_state = c.game_state;
        set_weekend_state(static_cast<WeekendState>(c.weekend_state));
        g_location = c.location;
        g_end_reason = c.end_reason;
        g_screen_action = c.action;
        EXPECT_EQ(message_box_glyph_set(), c.set)
            << c.override_set << " " << c.game_state << " " << c.weekend_state << " " << c.location << " "
            << c.end_reason << " " << c.action;
    }
}
