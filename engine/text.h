// Text drawn glyph by glyph from the fonts: one routine with 16 styles, one
// colour variants, drawing into the background or into an element's bitmap,
// and width measurement.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_element.h"
#include "engine/text_log.h"

// Colour argument of the proportional routines: each glyph in its own colours.
constexpr int32_t kOwnColours = 999;

// A text being drawn glyph by glyph from x to x + advance into a 640-wide
// buffer, logged for the text check; a glyph's cell may reach a cell's width
// past its pen.
text_log::Drawing begin_screen_text(uint8_t* dst, int32_t x, int32_t y, int32_t advance, const ScreenElement& glyphs);

// Fonts D and E: widths by glyph number; characters without glyph count as
// the question mark.
int32_t measure_text_width(const char* text, const uint8_t* widths);
// Fonts A, B and C: widths by character code.
int32_t measure_text_width_by_char(const char* text, const uint8_t* widths);

// Texts shortened in place to a width in a proportional font (widths by
// glyph, fonts D and E), readable rather than cut mid-word where they can:
// a person's name "Duncan Merriweather" becomes "D. Merriweather"; a name of
// several words loses words from its end ("Valtero VT-10 Works" becomes
// "Valtero VT-10"). Either is cut letter by letter only when nothing else
// fits. A text that fits stays as it is.
void fit_person_name(char* text, int32_t width, const uint8_t* widths);
void fit_words(char* text, int32_t width, const uint8_t* widths);
// A person's name in a narrow place: as fit_person_name, but where even the
// initial leaves it too wide, the person's short name (the surname in
// capitals, made to fit the narrowest places) stands for it when it fits
// (text holds size bytes).
void fit_person_name_or_short(char* text, size_t size, const char* short_name, int32_t width, const uint8_t* widths);
// The same in a font these routines do not draw (the 3D view's), measured by
// the caller's routine.
void fit_person_name_or_short(char* text, size_t size, const char* short_name, int32_t width,
                              int32_t (*measure)(const char*));
// The first row of a text wrapped at width pixels: the longest start that
// fits, ended at its last space where the text goes on (a word wider than
// the width is broken at its letters), into out (size bytes); returns the
// rest, its leading blanks skipped (at its end once the text is taken).
const char* take_wrapped_row(const char* text, int32_t width, const uint8_t* widths, char* out, size_t size);
// A name with a number behind its last "-" (a design's version, "WING-12")
// keeps that ending whole: the letters before it are cut.
void fit_numbered_name(char* text, int32_t width, const uint8_t* widths);
// A name cut to the characters a column holds: at most `most` characters of
// text into out (of size bytes). A cut is noted for the text check: the
// next text drawn that holds the cut name counts as shortened from it.
void cut_to_characters(char* out, size_t size, const char* text, size_t most);

// Draws a text into the work buffer in one of 16 styles; right-aligned
// styles end the text at (right_x, right_y), the others use (x, y). Nothing
// when x or y is negative, or for another style.
//   1 A left, 2 B left, 3 A right, 4 B right, 5 A centred, 6 B centred,
//   7 C centred, 8 and 11 D left, 9 and 12 D centred, 10 and 13 D right,
//   14 E left, 15 E centred, 16 E right (left styles: at most 255 characters).
void draw_text(int32_t x, int32_t y, int32_t box_width, const char* text, int32_t style, int32_t right_x,
               int32_t right_y);
// Styles 8 .. 13 (font D) in one colour; other styles draw nothing.
void draw_text_coloured(int32_t colour, int32_t x, int32_t y, int32_t box_width, const char* text, int32_t style,
                        int32_t right_x, int32_t right_y);

// Fixed-width fonts (widths by character code). A character without glyph
// is skipped with its width-table advance. Glyphs that would start left of
// or above the screen (a centred text wider than its box near the left
// edge) are not drawn; a coded glyph whose cell reaches past the right or
// bottom edge is cut there.
// The first n characters (all when n is 0 or beyond the text) from x.
void draw_text_left(int32_t x, int32_t y, const char* text, int32_t n, ScreenElement& glyphs,
                    const uint8_t* widths, const uint8_t* char_map);
// Ending at x.
void draw_text_right(int32_t x, int32_t y, const char* text, ScreenElement& glyphs, const uint8_t* widths,
                     const uint8_t* char_map);
// Centred in the box from x: starts at x + ((box - width) >> 1).
void draw_text_centred(int32_t x, int32_t y, int32_t box_width, const char* text, ScreenElement& glyphs,
                       const uint8_t* widths, const uint8_t* char_map);
// draw_text_left into the background buffer: the text stays when elements
// are erased over it.
void draw_text_left_on_background(int32_t x, int32_t y, const char* text, int32_t n, ScreenElement& glyphs,
                                  const uint8_t* widths, const uint8_t* char_map);

// Proportional fonts (widths by glyph number; a character without glyph is
// drawn as the question mark). Colour kOwnColours draws each glyph in its
// own colours, any other value every glyph pixel in that colour. The glyph
// element's width follows each glyph drawn.
void draw_proportional_text_left(int32_t colour, int32_t x, int32_t y, const char* text, int32_t n,
                                 ScreenElement& glyphs, const uint8_t* widths, const uint8_t* char_map);
void draw_proportional_text_right(int32_t colour, int32_t x, int32_t y, const char* text, ScreenElement& glyphs,
                                  const uint8_t* widths, const uint8_t* char_map);
void draw_proportional_text_centred(int32_t colour, int32_t x, int32_t y, int32_t box_width, const char* text,
                                    ScreenElement& glyphs, const uint8_t* widths, const uint8_t* char_map);

// Text written into an element's own bitmap (the target's width is the
// pitch); glyphs that would start outside the bitmap are not drawn, a
// coded glyph whose cell reaches past its right or bottom edge is cut there.
// Left-aligned into the chosen frame, widths by character code.
void render_text_into_element_frame(int32_t target_frame, ScreenElement& target, int32_t x, int32_t y,
                                    const char* text, ScreenElement& glyphs, const uint8_t* widths);
// Right-aligned ending at x, into frame 1.
void render_text_right_into_element(ScreenElement& target, int32_t x, int32_t y, const char* text,
                                    ScreenElement& glyphs, const uint8_t* widths);
// Left-aligned in a proportional font into the chosen frame.
void render_proportional_text_into_element(int32_t target_frame, ScreenElement& target, int32_t x, int32_t y,
                                           const char* text, ScreenElement& glyphs, const uint8_t* widths);
