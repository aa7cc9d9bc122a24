// Host keys to the XT set-1 scan codes the game's keyboard handler reads.
// Keys are physical positions (SDL scancodes), as the DOS keyboard sent
// them whatever the layout. Extended keys give the code of their twin on
// the keypad, as the game never sees the 0xE0 prefix.
#pragma once
#include <cstdint>

namespace plat {

// Scan code of an SDL scancode, or 0 for keys the game's keyboard lacks.
uint8_t xt_scan_code(int sdl_scancode);

// The byte a key event sends: the make code on a press, code | 0x80 on a
// release, -1 for unmapped keys and for the host's auto-repeat (a held key
// sends one make code).
int key_event_code(int sdl_scancode, bool pressed, bool repeat);

} // namespace plat
