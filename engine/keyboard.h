// The keyboard handler and the key words it shares with the main flow. The
// platform calls the handler at pump points with XT set-1 codes: a make
// code below 0x80, a release code (code | 0x80), extended keys as their
// base code (the prefix 0xE0 is dropped). The codes' names are plat::key's.
#pragma once
#include <cstdint>

#include "platform/scancodes.h"

// The last key pressed; after its release its release code. A consumer that
// acts on a key writes 0. Start-up of a race weekend writes 0xFF.
extern uint8_t& g_last_key;
// 0x2A or 0x36 while a shift key is held, its release code afterwards.
extern uint8_t& g_shift_key;
// 1 after F5, 3 after F6: the 3D view size the race weekend reads.
extern int32_t& g_view_size_key;

void on_keyboard_interrupt(uint8_t code);
void hook_keyboard_interrupt();
void unhook_keyboard_interrupt();

// The file's words back to their start-up values.
void reset_keyboard_record();
