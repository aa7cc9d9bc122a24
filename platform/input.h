// Keyboard and mouse as the game's handlers expect them: XT set-1 scan codes
// (make = code, release = code | 0x80, extended keys as their base code) and
// mouse events in driver coordinates (pixel x 8) with button bits
// (bit 0 left, bit 1 right).
#pragma once
#include <cstdint>

namespace plat {

using KeyHandler = void (*)(uint8_t code);
using MouseHandler = void (*)(int buttons, int x, int y);

void reset_input(bool no_mouse);

// Game side.
void keyboard_install(KeyHandler fn);
void keyboard_remove();
// Driver reset: true when a mouse is present; also removes the handler.
bool mouse_reset();
void mouse_install(MouseHandler fn);
void mouse_remove();
void mouse_set_range_x(int lo, int hi);
void mouse_set_range_y(int lo, int hi);
// Driver function 4: move the pointer (driver coordinates).
void mouse_set_position(int x, int y);
// Driver state (driver coordinates) and buttons.
int mouse_driver_x();
int mouse_driver_y();
int mouse_buttons();

// Back-end side: events are delivered to the handlers at once, so call these
// only at pump points (from poll_host or from scheduled events).
void deliver_key(uint8_t code);
// Pointer at a game pixel with the given buttons.
void deliver_mouse_pixels(int px, int py, int buttons);
// Buttons only, at the current position.
void deliver_mouse_buttons(int buttons);

} // namespace plat
