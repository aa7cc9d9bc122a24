// The mouse handler: button words, position, the software cursor composed
// outside the work buffer, and the cursor routines of the main flow.
#include <gtest/gtest.h>

#include <vector>

#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/settings.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/input.h"
#include "world/weekend_state.h"

namespace {

constexpr int kLeft = 1, kRight = 2;

// The display must show the work buffer with the cursor at its place, and
// the work buffer must not hold the cursor.
void expect_cursor_composed_outside(const std::vector<uint8_t>& work_before, const char* where) {
    EXPECT_EQ(first_difference(work_before.data(), g_work_buffer, kScreenBytes), -1) << where << ": work buffer touched";
    std::vector<uint8_t> expected = work_buffer_with_cursor();
    std::vector<uint8_t> shown = display_copy();
    EXPECT_EQ(first_difference(expected.data(), shown.data(), kScreenBytes), -1) << where;
}

} // namespace

TEST(MouseHandler, PressReportedOnceAndReleaseClearsTheClickWords) {
    InputScreen screen;
    g_cursor_enabled = 1;
    plat::deliver_mouse_pixels(100, 100, kLeft);
    EXPECT_EQ(g_left_pressed, 1);
    EXPECT_EQ(g_left_held, 1);
    // A consumer takes the click; moving with the button held reports no new press.
    g_left_pressed = 0;
    g_left_held_ticks = 5;
    g_last_click_command = 7;
    plat::deliver_mouse_pixels(110, 100, kLeft);
    EXPECT_EQ(g_left_pressed, 0);
    EXPECT_EQ(g_left_held_ticks, 5);
    plat::deliver_mouse_pixels(110, 100, 0);
    EXPECT_EQ(g_left_held, 0);
    EXPECT_EQ(g_last_click_command, 0);
    plat::deliver_mouse_pixels(110, 100, kLeft);
    EXPECT_EQ(g_left_pressed, 1);
    EXPECT_EQ(g_left_held_ticks, 0);
}

// A right press leaves only where the pointer is not the help pointer, and
// that is judged where the press happens: a pointer that arrives at a spot
// free of help with the press itself leaves, whatever shape it had the frame
// before; one that arrives over help does not.
TEST(MouseHandler, ARightPressLeavesWhereNoHelpLiesUnderIt) {
    struct Case {
        const char* what;
        int32_t online_help;
        int32_t suppressed;        // a pop-up of the editors is open
        int32_t shape_before;      // the help pointer mode the last frame left
        int x, y;                  // where the press happens
        uint8_t pressed;
    };
    const Case cases[] = {
        {"over help", 1, 0, 1, 110, 110, 0},
        {"over help, arriving with the press", 1, 0, 0, 110, 110, 0},
        {"beside help, arriving with the press", 1, 0, 1, 300, 300, 1},
        {"beside help", 1, 0, 0, 300, 300, 1},
        {"over help with online help off", 0, 0, 0, 110, 110, 1},
        {"over help while help is suppressed", 1, 1, 0, 110, 110, 1},
    };
    const int32_t online_help = g_config.online_help;
    for (const Case& c : cases) {
        InputScreen screen;
        g_config.online_help = c.online_help;
        g_editor_list_open = c.suppressed;
        g_help_hotspots[1] = HelpHotspotRect{100, 100, 200, 200, 100 * 100};
        g_help_hotspot_count = 1;
        g_help_pointer_mode = c.shape_before;
        plat::deliver_mouse_pixels(c.x, c.y, kRight);
        EXPECT_EQ(g_right_held, 1) << c.what;
        EXPECT_EQ(g_right_pressed, c.pressed) << c.what;
        plat::deliver_mouse_pixels(c.x, c.y, 0);
        EXPECT_EQ(g_right_held, 0) << c.what;
        EXPECT_EQ(g_right_pressed, 0) << c.what;
        g_editor_list_open = 0;
        g_help_pointer_mode = 0;
        g_help_hotspot_count = 0;
    }
    g_config.online_help = online_help;
}

TEST(MouseHandler, RangeStopsAt638And478AndDisabledCursorKeepsThePosition) {
    InputScreen screen;
    redraw_mouse_cursor();
    plat::deliver_mouse_pixels(700, 900, 0);
    EXPECT_EQ(g_mouse_x, 638);
    EXPECT_EQ(g_mouse_y, 478);

    g_cursor_enabled = 0;
    plat::deliver_mouse_pixels(40, 50, kLeft);
    EXPECT_EQ(g_mouse_x, 638) << "moves are not recorded while the cursor is disabled";
    EXPECT_EQ(g_left_pressed, 1) << "buttons are";
    g_cursor_enabled = 1;
    plat::deliver_mouse_pixels(41, 50, kLeft);
    EXPECT_EQ(g_mouse_x, 41);
    EXPECT_EQ(g_mouse_y, 50);
    EXPECT_EQ(g_screen_elements[0].x, 41);
    EXPECT_EQ(g_prev_mouse_x, 41);
}

TEST(MouseHandler, CursorIsComposedOutsideTheWorkBuffer) {
    InputScreen screen;
    const std::vector<uint8_t> work(g_work_buffer, g_work_buffer + kScreenBytes);
    reset_mouse_state();
    redraw_mouse_cursor();
    expect_cursor_composed_outside(work, "first draw");
    const int w = g_screen_elements[0].width, h = g_screen_elements[0].height;
    ASSERT_GT(w, 0);
    ASSERT_LE(4 * w * h, kCursorSaveAreaBytes);

    struct Step {
        int x, y;
        const char* what;
    };
    const Step steps[] = {
        {322, 203, "small step: union"},     {322 + w, 203 + h, "step of exactly the size: union"},
        {100, 50, "jump: two rectangles"},   {90, 60, "step back left and down"},
        {638, 478, "bottom-right corner"},   {630, 470, "out of the corner"},
        {0, 0, "top-left corner"},           {0, 0, "no move"},
    };
    for (const Step& s : steps) {
        plat::deliver_mouse_pixels(s.x, s.y, 0);
        EXPECT_EQ(g_mouse_x, s.x);
        EXPECT_EQ(g_screen_elements[0].x, s.x);
        expect_cursor_composed_outside(work, s.what);
    }
}

TEST(MouseHandler, OverTheThreeDViewTheCursorIsComposedOverTheDisplay) {
    InputScreen screen;
    redraw_mouse_cursor();
    plat::deliver_mouse_pixels(100, 100, 0);
    // The 3D view writes the display directly: it no longer matches the work buffer.
    set_weekend_state(WeekendState::GarageView);
    uint8_t* display = plat::display_memory();
    for (int y = 150; y < 250; ++y)
        for (int x = 150; x < 250; ++x) display[y * 640 + x] = 7;
    plat::deliver_mouse_pixels(200, 200, 0);
    const ScreenElement& c = g_screen_elements[0];
    std::vector<uint8_t> view(kScreenBytes, 0);
    for (int y = 150; y < 250; ++y)
        for (int x = 150; x < 250; ++x) view[y * 640 + x] = 7;
    draw_element_clipped_to_screen(view.data(), c);
    for (int y = c.y; y < c.y + c.height; ++y)
        for (int x = c.x; x < c.x + c.width; ++x)
            ASSERT_EQ(display[y * 640 + x], view[y * 640 + x]) << x << "," << y;
    set_weekend_state(WeekendState::None);
}

TEST(CursorRoutines, ResetTakesThePointerWhereThePlayerLeftIt) {
    InputScreen screen;
    // Right after the range is set the cursor shows where the pointer is.
    redraw_mouse_cursor();
    EXPECT_EQ(g_screen_elements[0].x, 320);
    EXPECT_EQ(g_screen_elements[0].y, 200);
    EXPECT_EQ(plat::mouse_driver_x(), 320 * 8);
    plat::deliver_mouse_pixels(100, 100, kLeft);
    reset_mouse_state();
    EXPECT_EQ(g_cursor_enabled, 0);
    EXPECT_EQ(g_left_pressed, 0);
    // Moved while the screen was built: the handler records nothing...
    plat::deliver_mouse_pixels(300, 250, 0);
    EXPECT_EQ(g_mouse_x, 100);
    // ...but the next build's reset takes the driver's place, so the
    // redraw does not pull the pointer back.
    reset_mouse_state();
    redraw_mouse_cursor();
    EXPECT_EQ(g_mouse_x, 300);
    EXPECT_EQ(g_mouse_y, 250);
    EXPECT_EQ(plat::mouse_driver_x(), 300 * 8);
    EXPECT_EQ(g_cursor_enabled, 1);
    EXPECT_EQ(g_screen_elements[0].frame, g_cursor_frame_base + 1);
}

TEST(CursorRoutines, BusyAndNormalCursor) {
    InputScreen screen;
    g_cursor_frame_base = 9;
    show_busy_cursor();
    EXPECT_EQ(g_cursor_busy_anim, 1);
    EXPECT_EQ(g_cursor_enabled, 1);
    show_normal_cursor();
    EXPECT_EQ(g_cursor_busy_anim, 0);
    EXPECT_EQ(g_screen_elements[0].frame, 10);
    g_cursor_frame_base = 0;
}
