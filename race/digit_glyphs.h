// The digit glyph sets of the digit displays: sprite sets of 11 frames,
// frames 1 .. 10 the digits 0 .. 9 and frame 11 the separator ':'. The
// small digits are loaded by each location on entry and by the race
// weekend, the clock digits by the race weekend, the stopwatch digits by
// the pit-stop screen.
#pragma once
#include <array>
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kDigitGlyphCount = 11;
constexpr int32_t kDigitSeparatorGlyph = 11;
constexpr int32_t kStopwatchAdvance = 17;

extern ScreenElement& g_digit_font;        // small digits (content: rsc::digit_display_font)
extern ScreenElement& g_clock_digits;      // clock digits (rsc::digits_clock)
extern ScreenElement& g_stopwatch_digits;  // stopwatch digits (rsc::digits_stopwatch)

template <typename T>
constexpr std::array<T, 256> make_digit_widths(T digit, T separator) {
    std::array<T, 256> widths{};
    for (int c = '0'; c <= '9'; ++c) widths[c] = digit;
    widths[':'] = separator;
    return widths;
}

// Advance widths by character code: small digits 5, ':' 3 (a 32-bit
// table); clock digits 9, ':' 4 (a byte table).
inline constexpr std::array<int32_t, 256> g_digit_font_widths = make_digit_widths<int32_t>(5, 3);
inline constexpr std::array<uint8_t, 256> g_clock_digit_widths = make_digit_widths<uint8_t>(9, 4);

// The glyph frame of a character of a digit text: '0' .. '9' give 1 .. 10,
// ':' gives 11, anything else 0 (not drawn).
int32_t digit_glyph_of(char c);

// Loads the three sets from the main resource file (the race weekend's
// displays and the pit-stop screen's stopwatch) and frees them again.
void load_digit_font();
void load_weekend_digit_glyphs();
void load_stopwatch_digits();
void free_digit_glyphs(ScreenElement& glyphs);

// The file's words back to their start-up values.
void reset_digit_glyphs_words();
