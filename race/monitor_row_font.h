// The timing monitor's row font: its 24 rows stand 11 pixels apart with
// columns about 40 pixels wide, which the word fonts cannot fill legibly.
// Glyph n is character 31 + n (' ' .. '~'), each in a 7 x 8 cell with the
// baseline under row 6. Figures and the signs of times, speeds and gaps
// have fixed advances so the columns line up; a letter's advance is its
// ink's width and a pixel, measured when the font is loaded.
#pragma once
#include <cstdint>

#include "engine/element_paint.h"
#include "engine/screen_element.h"

constexpr int32_t kRowFontFirstChar = 32, kRowFontGlyphs = 95;
constexpr int32_t kRowFontCellWidth = 7, kRowFontHeight = 8, kRowFontBaseline = 7;
constexpr int32_t kRowFigureWidth = 4;

// The glyph (1-based frame) of a character, 0 for one the font lacks.
constexpr int32_t row_font_glyph(char c) {
    const int32_t u = static_cast<unsigned char>(c);
    return u >= kRowFontFirstChar && u < kRowFontFirstChar + kRowFontGlyphs ? u - kRowFontFirstChar + 1 : 0;
}

// The fixed advance of a figure or sign, 0 for a character measured from
// its glyph.
constexpr int32_t row_font_fixed_advance(char c) {
    if (c >= '0' && c <= '9') return kRowFigureWidth + 1;
    switch (c) {
    case '.': case ',': case ':': return 2;
    case ' ': return 3;
    case '+': case '-': return 4;
    default: return 0;
    }
}

// The font as the timing monitor loads it; empty on every other screen.
extern ScreenElement g_monitor_row_font;
void load_monitor_row_font();
void free_monitor_row_font();

// Pixels the pen moves on after a character (a letter while the font is
// not loaded, or one it lacks: a figure's).
int32_t row_font_advance(char c);
int32_t row_font_text_width(const char* text);
// Shortens a name in place to width: words off its end while it has more
// than one ("Valtero VT-10 Works" to "Valtero"), then its word with a full
// stop ("Stellm."), so a column's name never ends mid-letter at the next.
void fit_row_font_name(char* text, int32_t width);
// Draws text in colour from x (or ending at x when right) at y, glyph by
// glyph, only glyphs wholly inside the area. False (nothing drawn) while
// the font is not loaded.
bool draw_row_font_text(int32_t x, int32_t y, const char* text, uint8_t colour, bool right, const PaintArea& area);

// The file's own words back to their start-up values.
void reset_monitor_row_font_words();
