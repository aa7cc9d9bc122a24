/*
 * Holds the three digit glyph sets of the digit displays in one record. It loads each set from the
 * main resource file, maps characters to glyph frames, and frees the sets again. The exported
 * references are bound to the record's members.
 */
#include "race/digit_glyphs.h"

#include "content/resources.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"

namespace {

struct DigitGlyphsWords {
    ScreenElement digit_font = {};
    ScreenElement clock_digits = {};
    ScreenElement stopwatch_digits = {};
};
DigitGlyphsWords g_digit_glyphs_words;

} // namespace

// These bind to members of g_digit_glyphs_words. Because the reset assigns the whole record, the
// references stay valid and see the cleared values.
ScreenElement& g_digit_font = g_digit_glyphs_words.digit_font;
ScreenElement& g_clock_digits = g_digit_glyphs_words.clock_digits;
ScreenElement& g_stopwatch_digits = g_digit_glyphs_words.stopwatch_digits;

int32_t digit_glyph_of(char c) {
    // '7' gives frame 8; the digits are shifted by one because frame 0 means nothing is drawn.
    if (c >= '0' && c <= '9') return c - '0' + 1;
    return c == ':' ? kDigitSeparatorGlyph : 0;
}

void load_digit_font() { load_sprite_set_from(g_digit_font, kMainResourceFile, rsc::digit_display_font, 0); }

void load_weekend_digit_glyphs() {
    // The weekend needs both the small digits and the clock digits; the stopwatch digits are
    // loaded separately.
    load_digit_font();
    load_sprite_set_from(g_clock_digits, kMainResourceFile, rsc::digits_clock, 0);
}

void load_stopwatch_digits() {
    load_sprite_set_from(g_stopwatch_digits, kMainResourceFile, rsc::digits_stopwatch, 0);
}

void free_digit_glyphs(ScreenElement& glyphs) { free_element_frames(glyphs, kDigitGlyphCount); }

void reset_digit_glyphs_words() {
    // The glyphs' frames are freed before the record is cleared.
    for (ScreenElement* glyphs : {&g_digit_font, &g_clock_digits, &g_stopwatch_digits}) reset_to_zero(*glyphs);
    // Assigning a fresh record returns every member to its start-up value without rebinding the
    // references.
    g_digit_glyphs_words = DigitGlyphsWords{};
}
