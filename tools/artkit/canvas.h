// A canvas of palette indices and the shapes every screen's art is made of.
// Coordinates are pixels from the top-left corner; everything is clipped to
// the canvas.
#pragma once
#include <cstdint>
#include <vector>

namespace art {

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // Which canvas this is, for the texts drawn on it (art::DrawnText): a
    // copy is the same canvas; 0 until make_canvas or a text gives it one.
    int id = 0;
};
// A number no canvas has yet.
int new_canvas_id();

Canvas make_canvas(int width, int height, uint8_t fill = 0);
void put_pixel(Canvas& c, int x, int y, uint8_t colour);
uint8_t get_pixel(const Canvas& c, int x, int y);

void fill_rect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
// A one-pixel outline.
void frame_rect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
void draw_line(Canvas& c, int x1, int y1, int x2, int y2, uint8_t colour);
// An ellipse of radii rx, ry (at least 1) around (cx, cy), filled.
void fill_ellipse(Canvas& c, int cx, int cy, int rx, int ry, uint8_t colour);
// Vertical gradient over the colours first..last (a ramp of the palette).
void fill_gradient_v(Canvas& c, int x, int y, int w, int h, uint8_t first, uint8_t last);
void fill_gradient_h(Canvas& c, int x, int y, int w, int h, uint8_t first, uint8_t last);
// A raised (or sunken) edge of the given thickness: light top-left, dark
// bottom-right.
void draw_bevel(Canvas& c, int x, int y, int w, int h, uint8_t light, uint8_t dark, int thickness = 1);
// A filled panel with a bevelled edge and a dark outline.
void draw_panel(Canvas& c, int x, int y, int w, int h, uint8_t face, uint8_t light, uint8_t dark, uint8_t outline);
// Squares of two colours.
void fill_checker(Canvas& c, int x, int y, int w, int h, int square, uint8_t a, uint8_t b);
// Copies src onto dst at (x, y); colour 0 of src is transparent when asked.
void blit(Canvas& dst, const Canvas& src, int x, int y, bool zero_transparent);
// A rectangle of the canvas as a new canvas.
Canvas crop(const Canvas& c, int x, int y, int w, int h);

} // namespace art
