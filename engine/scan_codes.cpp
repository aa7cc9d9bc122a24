/*
 * Turns keyboard make codes into characters through one table of shifted characters; the unshifted
 * character is worked out from the shifted one.
 */
#include "engine/scan_codes.h"

#include "engine/keyboard.h"

namespace {

// Shifted characters by scan code; 0 = no character.
constexpr uint8_t kShifted[0x3A] = {
    0,   0,   '!', '"', '3', '$', '5', '6', '7', '*', '(', ')', '-', '+', 0,   0,     // 00..0F
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 0,   0,   13,  0,   'A', 'S',   // 10..1F
    'D', 'F', 'G', 'H', 'J', 'K', 'L', ':', '\'', 0,  0,   '\'', 'Z', 'X', 'C', 'V',  // 20..2F
    'B', 'N', 'M', '<', '>', '?', 0,   0,   0,   ' ',                                 // 30..39
};

// Maps a shifted character back to its unshifted key. For example, 'Q' becomes 'q' and '"' becomes
// '2'; characters without a pair, such as ' ', 13 or '-', come back unchanged.
uint8_t unshift(uint8_t c) {
    switch (c) {
    case '!': return '1';
    case '"': return '2';
    case '$': return '4';
    case '\'': return '#';
    case '(': return '9';
    case ')': return '0';
    case '*': return '8';
    case '+': return '=';
    case ':': return ';';
    case '<': return ',';
    case '>': return '.';
    case '?': return '/';
    default: break;
    }
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c - 'A' + 'a');
    return c;
}

} // namespace

uint8_t scan_code_to_char(uint8_t code) {
    // Codes at or past 0x3A are beyond the table and give 0.
    if (code >= sizeof kShifted) return 0;
    uint8_t c = kShifted[code];
    // Only the left and right shift keys count; any other value in g_shift_key gives the unshifted
    // character.
    if (g_shift_key == plat::key::LShift || g_shift_key == plat::key::RShift) return c;
    return unshift(c);
}
