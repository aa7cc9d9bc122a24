#include "race/car_screen_loop.h"

#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "engine/state_reset.h"

namespace {
uint8_t g_was_pressed = 0;
bool g_press_now = false;
}  // namespace

bool car_screen_left_press() { return g_press_now; }

int32_t run_car_screen_loop(const CarScreenLoop& s, uint32_t picture) {
    int32_t* const outer = g_active_leave_flag;
    int32_t leave = 0;
    g_active_leave_flag = &leave;
    *s.done = 0;
    g_next_screen = 0;
    g_timer_paused = 1;
    g_screen_element_count = s.elements;
    reset_mouse_state();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, s.palette);
    s.build(picture);
    redraw_all_dirty_elements(s.elements);
    present_screen();
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    g_help_hotspot_count = 0;
    g_screen_done = 0;
    g_screen_action = s.code;
    g_timer_paused = 0;
    g_was_pressed = g_left_pressed;
    plat::trace("screen", "%d %s", s.code, s.name);
    while (!*s.done && !leave && !g_screen_done && !g_quit_requested && !plat::quit_requested()) {
        run_frame_housekeeping(s.elements, g_global_element_count);
        g_press_now = g_left_pressed && !g_was_pressed;
        g_was_pressed = g_left_pressed;
        s.frame();
        ++g_frame_counter;
        render_screen_elements(s.elements);
        check_global_events();
        wait_timer_tick();
    }
    g_press_now = false;
    g_timer_paused = 1;
    reset_mouse_state();
    fade_out_palette(kScreenFadeStep);
    s.close();
    g_screen_done = 0;
    g_active_leave_flag = outer;
    const int32_t next = g_next_screen;
    g_next_screen = 0;
    return next;
}

void reset_car_screen_loop_words() {
    reset_to_zero(g_press_now);
    reset_to_zero(g_was_pressed);
}
