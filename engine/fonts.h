// Fonts: a glyph element (its frames are the glyphs), a width table and the
// shared character map. Fonts A, B and C have fixed advance widths per
// character code, set in code; the screens load whichever glyph set they
// want into their glyph elements. Fonts D and E are proportional: cut at run
// time from a coded 96-glyph font, widths measured from the glyphs.
#pragma once
#include <cstdint>

#include "engine/char_map.h"
#include "engine/font_widths.h"
#include "engine/screen_element.h"

extern ScreenElement g_font_a;
extern ScreenElement g_font_b;
extern ScreenElement g_font_c;
extern ScreenElement g_font_d;
extern ScreenElement g_font_e;
extern ScreenElement g_font_d_source;   // the coded 96-glyph fonts as loaded
extern ScreenElement g_font_e_source;

// Glyphs of a fixed font's set (A, B, C) and of a coded font (D, E): what a
// screen frees of the glyph element it loaded one into.
constexpr int32_t kFixedFontGlyphs = 94;
constexpr int32_t kCodedFontGlyphs = 96;

// Fonts D, E: by glyph number (A, B, C by character code: font_widths.h).
extern uint8_t g_font_d_widths[256];
extern uint8_t g_font_e_widths[256];

// At the first start (flag not 0): disables the cursor, builds the
// character map and the widths of fonts A, B and C. Always: sets the game
// date to 9:00 on 1 January 1997.
void init_fonts_and_start_date(int32_t first_start);

// Advance widths are bytes: a coded font's cells are at most this wide.
constexpr int32_t kMaxGlyphCellWidth = 255;

// Loads the coded 96-glyph font at offset of the main resource file into
// source; cells wider than kMaxGlyphCellWidth end the program with the usual
// line, like any broken set.
void load_coded_font(ScreenElement& source, uint32_t offset);

// Cuts a coded font in cells to its advance widths: a byte 1 in a glyph row
// marks a cell column outside the advance and is dropped. Each glyph's width
// is that of its last row. The glyph element gets one owned frame per glyph.
void unpack_font_glyphs(const ScreenElement& source, ScreenElement& glyphs, uint8_t* widths);
// The interface font: g_font_d_source into g_font_d and g_font_d_widths.
void unpack_font_glyphs();
