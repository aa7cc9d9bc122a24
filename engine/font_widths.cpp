/*
 * Fills the per-character-code advance tables of fonts A, B and C and the race monitor font's
 * glyph and width tables, all indexed by the unsigned byte value of the character. The three font
 * routines write only the codes they list, so any code they never name keeps its old entry, which
 * is 0 at start-up because the tables have static storage. The monitor routine first resets all
 * 256 entries and then overwrites capitals, digits and a short list of other characters.
 */
#include "engine/font_widths.h"

#include <initializer_list>

#include "engine/char_map.h"

uint8_t g_font_a_widths[256];
uint8_t g_font_b_widths[256];
uint8_t g_font_c_widths[256];
uint8_t g_monitor_glyphs[256];
uint8_t g_monitor_widths[256];

namespace {

// Walks the string up to its NUL, casting each char to uint8_t so that codes above 127 index
// 128..255 instead of going negative; a later call for the same code overwrites an earlier one.
void set_widths(uint8_t* table, const char* chars, uint8_t width) {
    for (int i = 0; chars[i] != '\0'; ++i) table[static_cast<uint8_t>(chars[i])] = width;
}

// For codes that are not written as plain characters, such as the char_map umlaut constants and
// 255.
void set_width(uint8_t* table, uint8_t code, uint8_t width) { table[code] = width; }

} // namespace

void init_font_a_widths() {
    uint8_t* t = g_font_a_widths;
    set_widths(t, " ", 3);
    set_widths(t, "(),.", 4);
    set_widths(t, "-/", 5);
    set_widths(t, "0123456789", 5);
    set_widths(t, ":", 6);
    set_widths(t, "ABCDEFGH", 6);
    set_widths(t, "I", 4);
    set_widths(t, "J", 5);
    set_widths(t, "KL", 6);
    set_widths(t, "M", 7);
    set_widths(t, "NOP", 6);
    set_widths(t, "Q", 5);
    set_widths(t, "RS", 6);
    set_widths(t, "T", 5);
    set_widths(t, "UV", 6);
    set_widths(t, "W", 9);
    set_widths(t, "XYZ", 6);
    set_widths(t, "abcde", 6);
    set_widths(t, "f", 5);
    set_widths(t, "gh", 6);
    set_widths(t, "ij", 4);
    set_widths(t, "k", 6);
    set_widths(t, "l", 3);
    set_widths(t, "m", 9);
    set_widths(t, "nop", 6);
    set_widths(t, "q", 5);
    set_widths(t, "rs", 6);
    set_widths(t, "t", 4);
    set_widths(t, "uv", 6);
    set_widths(t, "w", 8);
    set_widths(t, "xyz", 6);
    // The umlaut codes come from char_map.h and take the lowercase width of 6.
    for (uint8_t c : {kUUml, kAUml, kAUmlCap, kOUml, kOUmlCap, kUUmlCap}) set_width(t, c, 6);
    // Code 255 gets the narrowest width of the font, 2.
    set_width(t, 255, 2);
}

void init_font_b_widths() {
    uint8_t* t = g_font_b_widths;
    set_widths(t, " ", 4);
    set_widths(t, "!", 3);
    set_widths(t, "%", 8);
    set_widths(t, "()", 5);
    set_widths(t, ",", 4);
    set_widths(t, "-", 5);
    set_widths(t, ".", 3);
    set_widths(t, "/", 7);
    set_widths(t, "0", 10);
    set_widths(t, "1", 5);
    set_widths(t, "23456789", 10);
    set_widths(t, ":", 4);
    set_widths(t, "?", 10);
    set_widths(t, "ABCDEFGH", 10);
    set_widths(t, "I", 6);
    set_widths(t, "J", 7);
    set_widths(t, "KL", 10);
    set_widths(t, "M", 12);
    set_widths(t, "NOPQRS", 10);
    set_widths(t, "T", 7);
    set_widths(t, "UV", 10);
    set_widths(t, "W", 16);
    set_widths(t, "XYZ", 10);
    set_widths(t, "abcde", 10);
    set_widths(t, "f", 7);
    set_widths(t, "gh", 10);
    set_widths(t, "i", 4);
    set_widths(t, "j", 7);
    set_widths(t, "k", 10);
    set_widths(t, "l", 4);
    set_widths(t, "m", 16);
    set_widths(t, "nopqrs", 10);
    set_widths(t, "t", 5);
    set_widths(t, "uv", 10);
    set_widths(t, "w", 16);
    set_widths(t, "xyz", 10);
    // Only these three umlauts are set in font B, so the capital umlauts keep their previous
    // entry.
    for (uint8_t c : {kUUml, kAUml, kOUml}) set_width(t, c, 10);
    set_width(t, kSharpS, 8);
    set_width(t, 255, 3);
}

void init_font_c_widths() {
    uint8_t* t = g_font_c_widths;
    set_widths(t, ".", 8);
    // Font C sets only '.', the digits, 't' and the capitals; every other lowercase letter stays
    // 0.
    set_widths(t, "0123456789", 21);
    set_widths(t, "t", 21);
    const char* capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // widths[i] belongs to capitals[i]: 'I' (index 8) gets 4 and 'W' (index 22) gets 23.
    const uint8_t widths[26] = {16, 11, 14, 13, 10, 10, 17, 13, 4,  9,  13, 8,  19,
                                15, 17, 11, 18, 12, 11, 11, 13, 15, 23, 13, 14, 12};
    for (int i = 0; i < 26; ++i) set_width(t, static_cast<uint8_t>(capitals[i]), widths[i]);
}

void init_monitor_font_map() {
    for (int c = 0; c < 256; ++c) {
        g_monitor_glyphs[c] = kMonitorBlankGlyph;
        g_monitor_widths[c] = 8;
    }
    // kCapitals[i] is the width of 'A' + i: 'M' (12) gets 14 and 'W' (22) gets 16.
    static const uint8_t kCapitals[26] = {12, 9, 10, 10, 7, 8, 12, 11, 5, 8, 10, 7, 14,
                                          12, 13, 9, 13, 9, 8, 8, 11, 10, 16, 11, 9, 10};
    for (int i = 0; i < 26; ++i) {
        // Glyph numbers start at 1, so 'A' is glyph 1 and 'Z' is glyph 26.
        g_monitor_glyphs['A' + i] = static_cast<uint8_t>(1 + i);
        g_monitor_widths['A' + i] = kCapitals[i];
    }
    for (int i = 0; i < 10; ++i) {
        // '0' is glyph 27 and '9' is glyph 36, all 9 wide.
        g_monitor_glyphs['0' + i] = static_cast<uint8_t>(27 + i);
        g_monitor_widths['0' + i] = 9;
    }
    // Applied last, so these entries override the blank fill; 'l', 'a', 'p' and 's' are lowercase
    // codes and do not clash with the capitals set above.
    const struct {
        char c;
        uint8_t glyph, width;
    } others[] = {{'.', 37, 5}, {' ', 38, 8}, {'-', 39, 8}, {':', 40, 5},
                  {'l', 41, 7}, {'a', 42, 12}, {'p', 43, 9}, {'s', 44, 8}};
    for (const auto& o : others) {
        g_monitor_glyphs[static_cast<uint8_t>(o.c)] = o.glyph;
        g_monitor_widths[static_cast<uint8_t>(o.c)] = o.width;
    }
}
