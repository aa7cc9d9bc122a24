#include "race/car_screen_loop.h"

#include "engine/behaviours.h"
#include "engine/cursor.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/state_reset.h"
#include "engine/video.h"
#include "platform/trace.h"

namespace {

// The screen running now (the car screens do not open each other: each
// returns its follow-on code to the chain that runs them).
const CarScreenLoop* g_car_screen = nullptr;
uint32_t g_car_screen_picture = 0;
uint8_t g_was_pressed = 0;
bool g_press_now = false;

void build_car_screen() {
    const CarScreenLoop& s = *g_car_screen;
    *s.done = 0;
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, s.palette);
    s.build(g_car_screen_picture);
    redraw_all_dirty_elements(s.elements);
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    reload_screen_help();
    g_was_pressed = g_left_pressed;
    plat::trace("screen", "%d %s", s.code, s.name);
}

void step_car_screen() {
    const CarScreenLoop& s = *g_car_screen;
    g_press_now = g_left_pressed && !g_was_pressed;
    g_was_pressed = g_left_pressed;
    s.frame();
    // The screen left its follow-on code in g_next_screen.
    if (*s.done) g_screen_done = 1;
}

void close_car_screen() {
    g_press_now = false;
    fade_out_palette(kScreenFadeStep);
    g_car_screen->close();
}

// A screen that takes its clicks by place: its elements only show.
void ignore_element_click(ScreenElement* /*element*/, int32_t /*action*/) {}

void click_car_screen(ScreenElement* element, int32_t /*action*/) {
    if (element != nullptr && g_car_screen != nullptr && g_car_screen->click != nullptr)
        g_car_screen->click(element, element->value);
}

} // namespace

bool car_screen_left_press() { return g_press_now; }

int32_t run_car_screen_loop(const CarScreenLoop& s, uint32_t picture) {
    const CarScreenLoop* const outer = g_car_screen;
    const uint32_t outer_picture = g_car_screen_picture;
    g_car_screen = &s;
    g_car_screen_picture = picture;
    // Each screen's step handles the right button itself (the set-up's
    // name entry keeps it).
    const ScreenRun run = {.name = s.name,
                           .code = s.code,
                           .elements = s.elements,
                           .zones = s.zones,
                           .build = build_car_screen,
                           .after_input = step_car_screen,
                           .close = close_car_screen,
                           .right_button = keep_right_button,
                           .holds_calendar = s.holds_checks,
                           .holds_global_checks = s.holds_checks,
                           .on_click = s.click != nullptr ? click_car_screen : ignore_element_click};
    const int32_t next = run_screen(run);
    g_car_screen = outer;
    g_car_screen_picture = outer_picture;
    return next;
}

void reset_car_screen_loop_words() {
    reset_to_zero(g_car_screen);
    reset_to_zero(g_car_screen_picture);
    reset_to_zero(g_press_now);
    reset_to_zero(g_was_pressed);
}
