/*
 * Keeps one global keyboard and mouse state that the back end feeds and the game's installed
 * handlers receive. Positions are held in driver coordinates (pixel times 8) and clamped to the
 * ranges the game sets. The deliver functions update the state and call the handler at once, while
 * mouse_set_position also warps the host pointer in pixels. reset_input brings every field back to
 * its default before a run.
 */
#include "platform/input.h"

#include <algorithm>

#include "platform/backend.h"

namespace plat {

namespace {

struct InputState {
    KeyHandler key = nullptr;
    MouseHandler mouse = nullptr;
    bool present = true;
    // Pixel (320, 200) in driver units; the upper bounds are 640*8-16 = 5104 and 480*8-16 = 3824.
    int x = 2560, y = 1600;
    int x_lo = 0, x_hi = 640 * 8 - 16;
    int y_lo = 0, y_hi = 480 * 8 - 16;
    int buttons = 0;
};

InputState g_in;

void send_mouse() {
    if (g_in.mouse) g_in.mouse(g_in.buttons, g_in.x, g_in.y);
}

} // namespace

void reset_input(bool no_mouse) {
    g_in = InputState{};
    g_in.present = !no_mouse;
}

void keyboard_install(KeyHandler fn) { g_in.key = fn; }
void keyboard_remove() { g_in.key = nullptr; }

bool mouse_reset() {
    g_in.mouse = nullptr;
    return g_in.present;
}

void mouse_install(MouseHandler fn) {
    // Without a mouse the handler is never stored, so send_mouse calls nothing.
    if (g_in.present) g_in.mouse = fn;
}

void mouse_remove() { g_in.mouse = nullptr; }

void mouse_set_range_x(int lo, int hi) {
    g_in.x_lo = std::min(lo, hi);
    g_in.x_hi = std::max(lo, hi);
    // Either order of lo and hi is accepted, and the current position is pulled into the new
    // range.
    g_in.x = std::clamp(g_in.x, g_in.x_lo, g_in.x_hi);
}

void mouse_set_range_y(int lo, int hi) {
    g_in.y_lo = std::min(lo, hi);
    g_in.y_hi = std::max(lo, hi);
    g_in.y = std::clamp(g_in.y, g_in.y_lo, g_in.y_hi);
}

void mouse_set_position(int x, int y) {
    g_in.x = std::clamp(x, g_in.x_lo, g_in.x_hi);
    g_in.y = std::clamp(y, g_in.y_lo, g_in.y_hi);
    // Shifting by 3 turns driver units back into pixels: driver x 2565 gives pixel 320.
    if (Backend* b = current_backend()) b->warp_pointer(g_in.x >> 3, g_in.y >> 3);
}

int mouse_driver_x() { return g_in.x; }
int mouse_driver_y() { return g_in.y; }
int mouse_buttons() { return g_in.buttons; }

void deliver_key(uint8_t code) {
    if (g_in.key) g_in.key(code);
}

void deliver_mouse_pixels(int px, int py, int buttons) {
    // In 64 bits: far-off pixels (a script's) must not overflow the scaling.
    g_in.x = static_cast<int>(std::clamp<int64_t>(int64_t{px} * 8, g_in.x_lo, g_in.x_hi));
    g_in.y = static_cast<int>(std::clamp<int64_t>(int64_t{py} * 8, g_in.y_lo, g_in.y_hi));
    // Masking with 3 keeps only the left (bit 0) and right (bit 1) buttons.
    g_in.buttons = buttons & 3;
    send_mouse();
}

void deliver_mouse_buttons(int buttons) {
    g_in.buttons = buttons & 3;
    send_mouse();
}

} // namespace plat
