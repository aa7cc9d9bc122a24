// The render's status-panel passes: a dirty icon is erased, drawn when its
// light is on, presented and made clean, all only while the panel shows;
// icons go under the screen's elements.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/renderer.h"
#include "engine/screen_element.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "screen_support.h"
#include "engine/game_link.h"

namespace {

constexpr int32_t kIconSize = 30;
constexpr int32_t kIconY = 420;
constexpr uint8_t kStale = 5;          // what the work buffer held at the icons
constexpr uint8_t kElementColour = 240;

uint8_t icon_colour(int32_t i) { return static_cast<uint8_t>(200 + i); }

// Icons 1 .. 8 in a row, each an opaque square of its own colour; the work
// buffer under them stale, so that an erase shows.
struct PanelScreen : InputScreen {
    std::vector<uint8_t> pictures[9];
    PanelScreen() {
        for (int32_t i = 1; i <= 8; ++i) {
            pictures[i].assign(kIconSize * kIconSize, icon_colour(i));
            ScreenElement& icon = g_status_panel_elements[i];
            icon = element_at(20 + i * 60, kIconY, kIconSize, kIconSize);
            icon.opaque = 1;
            icon.frames[1] = pictures[i].data();
            icon.frame_sizes[1] = kIconSize * kIconSize;
            for (int32_t y = 0; y < kIconSize; ++y)
                std::memset(g_work_buffer + icon.offset + y * kScreenWidth, kStale, kIconSize);
        }
    }
    ~PanelScreen() {
        for (int32_t i = 1; i <= 8; ++i) g_status_panel_elements[i] = ScreenElement{};
        g_game_link.status_panel_shown = 0;
        for (int32_t& light : g_game_link.status_lights) light = 0;
    }
};

// Where the buffer's pixel (dx, dy) of icon i comes from.
enum class Shows { Stale, Background, Picture, Element, Before };

uint8_t expected_pixel(Shows s, int32_t i, int32_t at, const std::vector<uint8_t>& before) {
    switch (s) {
    case Shows::Stale: return kStale;
    case Shows::Background: return g_background_buffer[at];
    case Shows::Picture: return icon_colour(i);
    case Shows::Element: return kElementColour;
    case Shows::Before: return before[at];
    }
    return 0;
}

} // namespace

TEST(RendererStatusPanel, DirtyIconsAreErasedDrawnWhenLitAndPresented) {
    // Per icon: the panel shown, its dirty flag and light, and what the work
    // buffer and the display then show at its first pixel, and its dirty
    // flag after the render. Icon 8 has a screen element over it.
    struct Case {
        const char* name;
        int32_t shown, dirty, light;
        Shows work, display;
        int32_t dirty_after;
    } cases[] = {
        {"dirty and lit", 1, 1, 1, Shows::Picture, Shows::Picture, 0},
        {"dirty, light off: erased only", 1, 1, 0, Shows::Background, Shows::Background, 0},
        {"clean and lit: untouched", 1, 0, 1, Shows::Stale, Shows::Before, 0},
        {"clean, light off: untouched", 1, 0, 0, Shows::Stale, Shows::Before, 0},
        {"panel hidden: waits dirty", 0, 1, 1, Shows::Stale, Shows::Before, 1},
        {"panel hidden, light off", 0, 1, 0, Shows::Stale, Shows::Before, 1},
        {"panel hidden, clean", 0, 0, 1, Shows::Stale, Shows::Before, 0},
        {"an element over a lit icon wins", 1, 1, 1, Shows::Element, Shows::Element, 0},
    };
    for (int32_t i = 1; i <= 8; ++i) {
        const Case& c = cases[i - 1];
        PanelScreen screen;
        g_game_link.status_panel_shown = c.shown;
        ScreenElement& icon = g_status_panel_elements[i];
        icon.dirty = c.dirty;
        g_game_link.status_lights[i] = c.light;
        int32_t elements = 0;
        if (i == 8) {
            ScreenElement& e = g_screen_elements[1];
            e = element_at(icon.x, icon.y, 10, 10);
            e.behaviour = solid_square_behaviour;
            e.param[0] = kElementColour;
            e.dirty = 1;
            elements = 1;
        }
        const std::vector<uint8_t> before = display_copy();
        render_screen_elements(elements);
        const int32_t at = icon.offset;
        EXPECT_EQ(g_work_buffer[at], expected_pixel(c.work, i, at, before)) << c.name;
        EXPECT_EQ(plat::display_memory()[at], expected_pixel(c.display, i, at, before)) << c.name;
        // The rest of a drawn icon is its picture.
        if (c.work == Shows::Picture || c.work == Shows::Element) {
            EXPECT_EQ(g_work_buffer[at + 20 * kScreenWidth + 20], icon_colour(i)) << c.name;
        }
        EXPECT_EQ(icon.dirty, c.dirty_after) << c.name;
        // A hidden panel's dirty icon is drawn once the panel shows.
        if (!c.shown && c.dirty && c.light) {
            g_game_link.status_panel_shown = 1;
            render_screen_elements(0);
            EXPECT_EQ(plat::display_memory()[at], icon_colour(i)) << c.name;
            EXPECT_EQ(icon.dirty, 0) << c.name;
        }
    }
}
