// Scan codes to characters for the text entries: a US layout of the keys
// the game handles, shifted while a shift key is held.
#pragma once
#include <cstdint>

// The character of a make code under the current shift state
// (g_shift_key), 13 for Enter, or 0 for a key without character.
uint8_t scan_code_to_char(uint8_t code);
