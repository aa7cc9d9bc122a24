// The render's cursor rules: the cursor goes into the present pass except
// while a session runs (weekend sub-state 197), and over the 3D view it is
// composed over what the display shows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/game_link.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/screen_element.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "screen_support.h"
#include "platform/display.h"
#include "world/weekend_state.h"

namespace {

constexpr uint8_t kSquareColour = 222;

// The cursor shown at the pointer, the screen's state words set.
struct CursorScreen : InputScreen {
    const ScreenElement& cursor = g_screen_elements[0];
    CursorScreen(int32_t game_state, int32_t weekend_state, int32_t view_shown) {
        reset_mouse_state();
        redraw_mouse_cursor();
        g_game_state = game_state;
        set_weekend_state(static_cast<WeekendState>(weekend_state));
        g_game_link.view_frame_shown = view_shown;
    }
    ~CursorScreen() {
        g_game_state = 0;
        set_weekend_state(WeekendState::None);
        g_game_link.view_frame_shown = 0;
    }
    // A dirty square over the cursor's rectangle, 4 pixels wider each way.
    ScreenElement& square_under_cursor() {
        ScreenElement& e = g_screen_elements[1];
        e = element_at(cursor.x - 4, cursor.y - 4, cursor.width + 8, cursor.height + 8);
        e.behaviour = solid_square_behaviour;
        e.param[0] = kSquareColour;
        e.dirty = 1;
        return e;
    }
    // Pixels of the cursor's rectangle where the display differs from `want`.
    int cursor_area_differences(const std::vector<uint8_t>& want) const {
        const uint8_t* shown = plat::display_memory();
        int n = 0;
        for (int32_t y = cursor.y; y < cursor.y + cursor.height && y < kScreenHeight; ++y)
            for (int32_t x = cursor.x; x < cursor.x + cursor.width && x < kScreenWidth; ++x)
                n += shown[y * kScreenWidth + x] != want[y * kScreenWidth + x];
        return n;
    }
};

} // namespace

TEST(RendererCursor, PresentPassCarriesTheCursorExceptWhileASessionRuns) {
    struct Case {
        const char* name;
        int32_t game_state, weekend_state;
        bool cursor_presented;
    } cases[] = {
        {"a location screen", 1, 0, true},
        {"the weekend's hub", 2, 5, true},
        {"a session running", 2, 197, false},
        {"sub-state 197 outside the weekend", 1, 197, true},
    };
    for (const Case& c : cases) {
        CursorScreen screen(c.game_state, c.weekend_state, 0);
        ScreenElement& square = screen.square_under_cursor();
        render_screen_elements(1);
        EXPECT_EQ(square.dirty, 0) << c.name;
        // The work buffer never keeps the cursor: the square alone.
        int kept = 0;
        for (int32_t y = screen.cursor.y; y < screen.cursor.y + screen.cursor.height; ++y)
            for (int32_t x = screen.cursor.x; x < screen.cursor.x + screen.cursor.width; ++x)
                kept += g_work_buffer[y * kScreenWidth + x] != kSquareColour;
        EXPECT_EQ(kept, 0) << c.name;
        const std::vector<uint8_t> plain(g_work_buffer, g_work_buffer + kScreenBytes);
        const std::vector<uint8_t> with_cursor = work_buffer_with_cursor();
        ASSERT_GT(first_difference(plain.data(), with_cursor.data(), kScreenBytes), -1) << "the cursor shows";
        EXPECT_EQ(screen.cursor_area_differences(c.cursor_presented ? with_cursor : plain), 0) << c.name;
        EXPECT_EQ(g_cursor_enabled, 1) << c.name;
    }
}

TEST(RendererCursor, OverTheShownViewTheCursorIsComposedOnTheDisplay) {
    struct Case {
        const char* name;
        int32_t weekend_state, view_shown;
        bool composed;
    } cases[] = {
        {"3D view with a frame shown", 2, 1, true},
        {"3D view before its first frame", 2, 0, false},
        {"a session running", 197, 1, false},
    };
    for (const Case& c : cases) {
        CursorScreen screen(2, c.weekend_state, c.view_shown);
        // The view draws into the display only: the display differs from the
        // work buffer everywhere, and nothing is dirty.
        uint8_t* display = plat::display_memory();
        for (int i = 0; i < kScreenBytes; ++i) display[i] = static_cast<uint8_t>(g_work_buffer[i] ^ 0x55);
        const std::vector<uint8_t> view = display_copy();
        const std::vector<uint8_t> work(g_work_buffer, g_work_buffer + kScreenBytes);
        render_screen_elements(0);
        if (c.composed) {
            // The display under the cursor was read back into the work
            // buffer, and the cursor shows over the view.
            std::vector<uint8_t> want = work;
            for (int32_t y = screen.cursor.y; y < screen.cursor.y + screen.cursor.height; ++y)
                std::memcpy(want.data() + y * kScreenWidth + screen.cursor.x, view.data() + y * kScreenWidth + screen.cursor.x,
                            screen.cursor.width);
            EXPECT_EQ(first_difference(want.data(), g_work_buffer, kScreenBytes), -1) << c.name;
            EXPECT_EQ(screen.cursor_area_differences(work_buffer_with_cursor()), 0) << c.name;
            EXPECT_GT(screen.cursor_area_differences(view), 0) << c.name;
        } else {
            EXPECT_EQ(first_difference(work.data(), g_work_buffer, kScreenBytes), -1) << c.name;
            EXPECT_EQ(first_difference(view.data(), plat::display_memory(), kScreenBytes), -1) << c.name;
        }
    }
}

// A frame that marked nothing presents nothing and leaves the work buffer as
// it was; a mark on a screen element or a global one (the panel bar) is
// presented with the cursor over it.
TEST(RendererCursor, OnlyAFrameWithAMarkPresentsAnything) {
    enum class Mark { Nothing, ScreenElement, GlobalElement };
    struct Case {
        const char* name;
        Mark mark;
    } cases[] = {{"nothing marked", Mark::Nothing},
                 {"a screen element marked", Mark::ScreenElement},
                 {"a global element marked", Mark::GlobalElement}};
    for (const Case& c : cases) {
        CursorScreen screen(1, 0, 0);
        const int32_t globals = g_global_element_count;
        ScreenElement& square = screen.square_under_cursor();
        square.dirty = 0;
        if (c.mark == Mark::ScreenElement) square.dirty = 1;
        if (c.mark == Mark::GlobalElement) {
            g_global_element_count = 1;
            g_global_elements[1] = square;
            g_global_elements[1].dirty = 1;
        }
        // The display differs from the work buffer everywhere, so that
        // whatever is presented shows.
        uint8_t* display = plat::display_memory();
        for (int i = 0; i < kScreenBytes; ++i) display[i] = static_cast<uint8_t>(g_work_buffer[i] ^ 0x55);
        const std::vector<uint8_t> shown = display_copy();
        const std::vector<uint8_t> work(g_work_buffer, g_work_buffer + kScreenBytes);
        render_screen_elements(1);
        if (c.mark == Mark::Nothing) {
            EXPECT_EQ(first_difference(shown.data(), plat::display_memory(), kScreenBytes), -1) << c.name;
            EXPECT_EQ(first_difference(work.data(), g_work_buffer, kScreenBytes), -1) << c.name;
        } else {
            EXPECT_EQ(screen.cursor_area_differences(work_buffer_with_cursor()), 0) << c.name;
        }
        EXPECT_EQ(square.dirty, 0) << c.name;
        EXPECT_EQ(g_global_elements[1].dirty, 0) << c.name;
        EXPECT_EQ(g_cursor_enabled, 1) << c.name;
        g_global_elements[1] = ScreenElement{};
        g_global_element_count = globals;
    }
}
