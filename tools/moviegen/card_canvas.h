// A small indexed canvas for the generated title cards and clips, with a
// tiny built-in 5x7 capital font of our own.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    Canvas(int w, int h, uint8_t colour = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, colour) {}
    uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
};

// Rectangles and discs are clipped to the canvas.
void fill_card_rect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
void fill_card_disc(Canvas& c, int cx, int cy, int r, uint8_t colour);
// Capital letters, digits and a little punctuation; other characters are blank.
// Each glyph is 5 x 7 cells of scale x scale pixels, 6 cells apart.
void draw_card_text(Canvas& c, int x, int y, int scale, uint8_t colour, std::string_view text);
int measure_card_text(int scale, std::string_view text);
void draw_card_text_centred(Canvas& c, int y, int scale, uint8_t colour, std::string_view text);
