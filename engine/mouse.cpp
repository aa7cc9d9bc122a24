#include "engine/mouse.h"

#include <cstdint>

#include "engine/cursor.h"
#include "engine/help.h"
#include "engine/keyboard.h"
#include "engine/movie_player.h"
#include "engine/screen_element.h"
#include "engine/element_placement.h"
#include "engine/timer.h"
#include "platform/input.h"

int32_t g_mouse_x = 0;
int32_t g_mouse_y = 0;
int32_t g_prev_mouse_x = 0;
int32_t g_prev_mouse_y = 0;
int32_t g_mouse_set_x = 0;
int32_t g_mouse_set_y = 0;
uint8_t g_left_pressed = 0;
int32_t g_left_presses = 0;
uint8_t g_left_held = 0;
int32_t g_left_held_ticks = 0;
uint8_t g_right_pressed = 0;
int32_t g_right_held = 0;
int32_t g_last_click_command = 0;
uint8_t g_cursor_enabled = 0;
int32_t g_cursor_busy_anim = 0;
uint8_t g_mouse_handler_busy = 0;
int32_t g_cursor_frame_base = 0;
uint8_t g_cursor_save_area[kCursorSaveAreaBytes];

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// What the film player needs back after a film: the range, the handler and
// a released left button.
void restore_mouse_after_movie() {
    set_mouse_range(640, 480);
    install_mouse_handler();
    g_left_held = 0;
}

} // namespace

void on_mouse_event(int buttons, int x, int y) {
    if (g_mouse_handler_busy) return;
    g_mouse_handler_busy = 1;
    // The timer must not animate the cursor while it is moved here.
    const int32_t busy_anim = g_cursor_busy_anim;
    g_cursor_busy_anim = 0;

    if (buttons & kRightButton) {
        g_right_held = 1;
        // The help pointer is judged where the press happens: the pointer's
        // shape is set once a frame, and a pointer that came to a spot free
        // of help with the press itself still showed the help pointer.
        if (!help_pointer_at(x >> 3, y >> 3)) g_right_pressed = 1;
    } else {
        g_right_held = 0;
        g_right_pressed = 0;
    }
    if (buttons & kLeftButton) {
        // A press is reported once, however many events arrive while held.
        if (!g_left_held) {
            g_left_pressed = 1;
            if (g_left_presses < INT32_MAX) ++g_left_presses;
            g_left_held = 1;
            g_left_held_ticks = 0;
        }
    } else {
        g_left_pressed = 0;
        g_left_held = 0;
        g_last_click_command = 0;
    }

    // While the main flow owns the work buffer the position is not taken
    // either: the cursor catches up with the first event after it is enabled.
    if (g_cursor_enabled) {
        const int32_t mx = x >> 3, my = y >> 3;
        g_mouse_x = mx;
        g_mouse_y = my;
        if (mx != g_prev_mouse_x || my != g_prev_mouse_y) move_cursor(g_prev_mouse_x, g_prev_mouse_y, mx, my);
        g_prev_mouse_x = mx;
        g_prev_mouse_y = my;
        g_screen_elements[0].x = mx;
        g_screen_elements[0].y = my;
    }

    g_mouse_handler_busy = 0;
    g_cursor_busy_anim = busy_anim;
}

void install_mouse_handler() { plat::mouse_install(on_mouse_event); }

void remove_mouse_handler() { plat::mouse_reset(); }

void set_mouse_range(int32_t width, int32_t height) {
    plat::mouse_reset();
    plat::mouse_set_range_x(0, width * 8 - 16);
    plat::mouse_set_range_y(0, height * 8 - 16);
    plat::mouse_set_position(320 * 8, 200 * 8);
    // The mickey ratio of the driver has no counterpart here. The words
    // follow the pointer, so that a cursor redrawn before the first event
    // shows where the pointer is rather than sending it to (0, 0).
    g_mouse_x = 320;
    g_mouse_y = 200;
    g_mouse_set_x = 320 * 8;
    g_mouse_set_y = 200 * 8;
    g_prev_mouse_x = 319;
    g_prev_mouse_y = 200;
    place_element(g_screen_elements[0], 320, 200, 1, 0);
}

void reset_mouse_state() {
    g_cursor_enabled = 0;
    g_left_pressed = 0;
    g_right_pressed = 0;
    // The position is taken from the driver: moves made while the cursor
    // was disabled were not recorded, and handing the stale position back
    // would make the pointer jump after every screen build.
    g_mouse_x = plat::mouse_driver_x() >> 3;
    g_mouse_y = plat::mouse_driver_y() >> 3;
    set_cursor_element_position(g_mouse_x, g_mouse_y);
    g_mouse_set_x = g_mouse_x * 8;
    g_mouse_set_y = g_mouse_y * 8;
}

void start_input() {
    // The handler starts from released buttons: a press still held when the
    // input stopped last (its release never came) would swallow the next one.
    g_left_pressed = g_left_held = g_right_pressed = 0;
    g_right_held = 0;
    g_left_held_ticks = 0;
    set_mouse_range(640, 480);
    install_mouse_handler();
    hook_keyboard_interrupt();
    g_movie_hooks.last_key = &g_last_key;
    g_movie_hooks.turn_ticks = &g_turn_ticks;
    g_movie_hooks.restore_mouse = restore_mouse_after_movie;
}

void stop_input() {
    g_cursor_enabled = 0;
    remove_mouse_handler();
    unhook_keyboard_interrupt();
}
