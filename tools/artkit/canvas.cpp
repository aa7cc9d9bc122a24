/*
 * Draws into a Canvas, a row-major grid of palette indices whose id make_canvas assigns. put_pixel
 * and fill_rect are the clipped writes that every shape here ends in, so any coordinates, even
 * wholly off-canvas ones, are allowed. get_pixel is the clipped read and gives 0 outside the
 * canvas, which crop uses to pad. Lines, frames, bevels, panels, gradients, checkers and ellipses
 * are built on those writes, and blit copies one canvas onto another.
 */
#include "tools/artkit/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace art {

int new_canvas_id() {
    // Shared counter: the first id is 1, so 0 can mean a canvas with no id yet.
    static int last = 0;
    return ++last;
}

Canvas make_canvas(int width, int height, uint8_t fill) {
    Canvas c;
    c.width = width;
    c.height = height;
    // Widened to size_t so that width times height is not multiplied in int.
    c.pixels.assign(static_cast<size_t>(width) * height, fill);
    c.id = new_canvas_id();
    return c;
}

void put_pixel(Canvas& c, int x, int y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < c.width && y < c.height) c.pixels[static_cast<size_t>(y) * c.width + x] = colour;
}

uint8_t get_pixel(const Canvas& c, int x, int y) {
    if (x < 0 || y < 0 || x >= c.width || y >= c.height) return 0;
    return c.pixels[static_cast<size_t>(y) * c.width + x];
}

void fill_rect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Clips the rectangle to the canvas, so x -5 with w 10 covers columns 0..4. An empty vertical
    // range runs no rows.
    const int x1 = std::min(x + w, c.width), y1 = std::min(y + h, c.height);
    // Wholly left, right or of no width: a reversed range would run past the row.
    if (x0 >= x1) return;
    for (int yy = y0; yy < y1; ++yy)
        std::fill(c.pixels.begin() + static_cast<long>(yy) * c.width + x0,
                  c.pixels.begin() + static_cast<long>(yy) * c.width + x1, colour);
}

void frame_rect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
    fill_rect(c, x, y, w, 1, colour);
    fill_rect(c, x, y + h - 1, w, 1, colour);
    fill_rect(c, x, y, 1, h, colour);
    fill_rect(c, x + w - 1, y, 1, h, colour);
}

void draw_line(Canvas& c, int x1, int y1, int x2, int y2, uint8_t colour) {
    // Bresenham's line: err tracks dx + dy with dy negated, and twice err decides whether x, y or
    // both step. Tracing (0,0) to (3,1) gives dx 3, dy -1 and err 2 at the start, and plots (0,0),
    // (1,0), (2,1), (3,1). The end point is plotted before the loop stops.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        put_pixel(c, x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

namespace canvas_local {
uint8_t ramp_at(uint8_t first, uint8_t last, int i, int n) {
    // One step or fewer gives first, which also keeps n - 1 from being zero below.
    if (n <= 1) return first;
    const int span = static_cast<int>(last) - static_cast<int>(first);
    // Adds half of n, with span's sign, before the truncating division so that the step rounds.
    // For 96..143 over n 48 this gives 96 at i 0, 97 at i 1 and 143 at i 47.
    return static_cast<uint8_t>(first + (span * i + (span >= 0 ? n / 2 : -n / 2)) / (n - 1));
}
} // namespace canvas_local

void fill_gradient_v(Canvas& c, int x, int y, int w, int h, uint8_t first, uint8_t last) {
    using namespace canvas_local;
    for (int i = 0; i < h; ++i) fill_rect(c, x, y + i, w, 1, ramp_at(first, last, i, h));
}

void fill_gradient_h(Canvas& c, int x, int y, int w, int h, uint8_t first, uint8_t last) {
    using namespace canvas_local;
    for (int i = 0; i < w; ++i) fill_rect(c, x + i, y, 1, h, ramp_at(first, last, i, w));
}

void draw_bevel(Canvas& c, int x, int y, int w, int h, uint8_t light, uint8_t dark, int thickness) {
    for (int t = 0; t < thickness; ++t) {
        // Ring t is inset t pixels. Light edges are drawn first, so the dark bottom and right
        // edges take the top-right and bottom-left corners.
        fill_rect(c, x + t, y + t, w - 2 * t, 1, light);
        fill_rect(c, x + t, y + t, 1, h - 2 * t, light);
        fill_rect(c, x + t, y + h - 1 - t, w - 2 * t, 1, dark);
        fill_rect(c, x + w - 1 - t, y + t, 1, h - 2 * t, dark);
    }
}

void draw_panel(Canvas& c, int x, int y, int w, int h, uint8_t face, uint8_t light, uint8_t dark, uint8_t outline) {
    fill_rect(c, x, y, w, h, face);
    frame_rect(c, x, y, w, h, outline);
    draw_bevel(c, x + 1, y + 1, w - 2, h - 2, light, dark, 1);
}

void fill_checker(Canvas& c, int x, int y, int w, int h, int square, uint8_t a, uint8_t b) {
    for (int yy = 0; yy < h; yy += square)
        for (int xx = 0; xx < w; xx += square)
            fill_rect(c, x + xx, y + yy, std::min(square, w - xx), std::min(square, h - yy),
                      ((xx / square + yy / square) & 1) ? b : a);
}

void blit(Canvas& dst, const Canvas& src, int x, int y, bool zero_transparent) {
    for (int yy = 0; yy < src.height; ++yy)
        for (int xx = 0; xx < src.width; ++xx) {
            const uint8_t v = src.pixels[static_cast<size_t>(yy) * src.width + xx];
            // With zero_transparent, index 0 leaves dst untouched. Pixels that land beyond dst are
            // dropped by put_pixel.
            if (v != 0 || !zero_transparent) put_pixel(dst, x + xx, y + yy, v);
        }
}

Canvas crop(const Canvas& c, int x, int y, int w, int h) {
    Canvas out = make_canvas(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.pixels[static_cast<size_t>(yy) * w + xx] = get_pixel(c, x + xx, y + yy);
    return out;
}

void fill_ellipse(Canvas& c, int cx, int cy, int rx, int ry, uint8_t colour) {
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (static_cast<double>(x) * x / (rx * rx) + static_cast<double>(y) * y / (ry * ry) <= 1.0)
                put_pixel(c, cx + x, cy + y, colour);
}

} // namespace art
