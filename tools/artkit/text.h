// Text rendered from a TrueType font through FreeType, one-bit (no blending,
// so text in a palette stays crisp and run-length coding stays short).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artkit/canvas.h"

namespace art {

// Opens the regular and the bold face; must succeed before any text call.
bool open_text_fonts(const std::string& regular_path, const std::string& bold_path, std::string* error);

// One glyph: bits are 1 where ink is, width x height, placed at pen x +
// left, baseline - top; advance in pixels. x_scale < 1 condenses it.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<uint8_t> bits;
};
GlyphBitmap render_glyph(uint32_t codepoint, int pixel_size, bool bold, double x_scale = 1.0);

// Ascent (baseline below the line's top) and line height of a size.
int text_ascent(int pixel_size, bool bold);
int text_line_height(int pixel_size, bool bold);

enum class Align { Left, Centre, Right };

// Width of a UTF-8 text (x_scale < 1: condensed, as render_glyph).
int measure_text(const std::string& utf8, int pixel_size, bool bold, double x_scale = 1.0);
// The rectangle a text inks when drawn with its pen and line top at (0, 0);
// x2 < x1 when it inks nothing.
struct InkBox {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};
InkBox measure_ink(const std::string& utf8, int pixel_size, bool bold, double x_scale = 1.0);
// Draws a UTF-8 text with its line top at y: left from x, centred in
// [x, x + box_width) or right-aligned to end at x + box_width. A shadow
// colour >= 0 draws the text once more one pixel down and right, below it.
void draw_text(Canvas& c, int x, int y, int box_width, const std::string& utf8, int pixel_size, bool bold,
               uint8_t colour, Align align = Align::Left, int shadow_colour = -1, double x_scale = 1.0);
// The largest size <= max_size at which the text fits the width (at least 6).
int fit_text_size(const std::string& utf8, int max_width, int max_size, bool bold);

// Every text drawn, for the screens' text check's list of the art's labels
// (rscbuild --labels): the canvas (its id and size), the ink's rectangle and colour, the
// pixels it inked (y * width + x) and how many of its glyphs' pixels fell
// outside the canvas (a text cut at the canvas's edge). The caller empties
// the list.
struct DrawnText {
    int canvas_id = 0, canvas_width = 0, canvas_height = 0;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    uint8_t colour = 0;
    std::vector<int> ink;
    int cut = 0;
    std::string text;
};
std::vector<DrawnText>& drawn_texts();

// Code page 437 character -> Unicode code point.
uint32_t cp437_to_unicode(uint8_t c);

} // namespace art
