#include "race/weekend_screen_cycle.h"

#include "engine/cursor.h"
#include "engine/element_placement.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/main_state.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "world/locations.h"

namespace {

constexpr int32_t kTurnBarOverPanelBarY = 396, kTurnBarHomeY = 458;

} // namespace

void lift_turn_bar(bool above_panel_bar) {
    if (g_human_player_count <= 1) return;
    move_element(g_turn_bar_element, g_turn_bar_element.x, above_panel_bar ? kTurnBarOverPanelBarY : kTurnBarHomeY);
}

void open_weekend_screen(uint32_t palette) {
    set_black_palette();
    g_timer_paused = 1;
    reset_mouse_state();
    load_palette(g_current_palette, kMainResourceFile, palette);
}

void mark_showing_elements_dirty(int32_t element_count) {
    for (int32_t i = 1; i <= element_count; ++i)
        g_screen_elements[i].dirty = g_screen_elements[i].frame != 0 || g_screen_elements[i].text != nullptr;
}

void present_weekend_screen(int32_t element_count, bool fade_in) {
    g_help_hotspot_count = 0;
    redraw_dirty_screen_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    if (fade_in) fade_in_palette(kScreenFadeStep);
}

int32_t* take_leave_flag(int32_t* leave) {
    *leave = 0;
    int32_t* const outer = g_active_leave_flag;
    g_active_leave_flag = leave;
    g_timer_paused = 0;
    return outer;
}

void close_weekend_screen(void (*close)(), int32_t* outer_leave) {
    g_timer_paused = 1;
    reset_mouse_state();
    if (close != nullptr) close();
    g_active_leave_flag = outer_leave;
}

void run_placed_click_cycle(const PlacedClickCycle& s, int32_t element_count) {
    uint8_t was_pressed = 0;
    while (!*s.leave && !g_quit_requested && !plat::quit_requested() && !g_weekend_left && !g_weekend_over) {
        g_location_hit = hit_test_location_hotspots(20);
        run_frame_housekeeping(element_count, 31);
        dispatch_element_input(element_count, 0, g_location_hit, s.action);
        if (g_left_pressed && !was_pressed) s.press(g_mouse_x, g_mouse_y);
        else if (g_left_pressed && s.held != nullptr) s.held();
        else if (!g_left_pressed && s.released != nullptr) s.released();
        was_pressed = g_left_pressed;
        if (g_right_pressed && !*s.leave) s.right();
        ++g_frame_counter;
        if (!*s.leave && g_frame_counter % 20 == 0 && s.every_20th != nullptr) s.every_20th();
        if (!*s.leave) render_screen_elements(element_count);
        check_global_events();
        wait_timer_tick();
    }
}
