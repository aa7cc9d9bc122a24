/*
 * Draws a fixed check picture: a 256-entry palette of 6-bit values is built, the chosen mode is
 * set, the screen (or film page 1, over a page 0 of colour 7) gets colour blocks with a one-pixel
 * frame and a diagonal, and the palette then goes to the DAC.
 */
#include "platform/test_pattern.h"

#include <cstring>

#include "platform/display.h"

namespace plat {

namespace {

void fill_pattern(uint8_t* p, int w, int h, int block_w, int block_h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            bool diagonal = x == y;
            // The frame takes 255, the diagonal 0, other pixels a block number: with 40x30 blocks,
            // pixel (85, 70) gets 2 + 2 * 16 = 34.
            p[y * w + x] = edge ? 255 : diagonal ? 0 : static_cast<uint8_t>(x / block_w + (y / block_h) * 16);
        }
}

} // namespace

void show_test_pattern(int kind) {
    uint8_t rgb6[768];
    for (int i = 0; i < 256; ++i) {
        rgb6[i * 3] = static_cast<uint8_t>(i & 63);
        rgb6[i * 3 + 1] = static_cast<uint8_t>((i * 5 + 17) & 63);
        rgb6[i * 3 + 2] = static_cast<uint8_t>(63 - (i >> 2));
    }
    if (kind == 2) {
        set_mode(Mode::Movie320);
        std::memset(movie_page(0), 7, kMoviePageBytes);
        fill_pattern(movie_page(1), kMovieWidth, kMovieHeight, 20, 25);
        movie_show_page(1);
    } else {
        set_mode(Mode::Vga640);
        fill_pattern(display_memory(), kScreenWidth, kScreenHeight, 40, 30);
    }
    set_dac(0, 256, rgb6);
}

} // namespace plat
