// Guarded pixel work for the content renderers: fills, colour remaps and
// sprite stamps that never write outside the screen (or outside a given
// area), and opaque frame parts that never read past their frame. The
// renderers draw from words screens set, so a bad word must cost at most a
// wrong picture.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

struct PaintArea {
    int32_t x, y, width, height;
};

// The element's rectangle (x, y, width, height).
PaintArea element_area(const ScreenElement& e);
// a cut to b (width or height 0 when they do not meet).
PaintArea intersect_areas(const PaintArea& a, const PaintArea& b);
bool area_inside(const PaintArea& inner, const PaintArea& outer);

// A filled rectangle of a 640-wide buffer, cut to the screen and to limit.
void fill_area(uint8_t* buffer, const PaintArea& rect, uint8_t colour);
void fill_area_within(uint8_t* buffer, const PaintArea& rect, const PaintArea& limit, uint8_t colour);
// Every pixel of the rectangle through a 256-byte colour table, cut to the screen.
void remap_area(uint8_t* buffer, const PaintArea& rect, const uint8_t* table);
// One pixel, when it lies inside limit and on the screen.
void put_pixel_within(uint8_t* buffer, int32_t x, int32_t y, const PaintArea& limit, uint8_t colour);

// Places the sprite at (x, y) with the frame and draws it (transparent or
// opaque as the sprite is) when the frame exists and the sprite lies wholly
// inside limit and the screen. Returns whether it was drawn.
bool stamp_sprite(uint8_t* buffer, ScreenElement& sprite, int32_t x, int32_t y, int32_t frame);
bool stamp_sprite_within(uint8_t* buffer, ScreenElement& sprite, int32_t x, int32_t y, int32_t frame,
                         const PaintArea& limit);

// The first columns of the first rows of the element's raw frame at (x, y),
// opaque; nothing when the frame is missing, shorter than width x rows
// bytes, or the area leaves the screen.
void draw_frame_part_opaque(uint8_t* buffer, const ScreenElement& e, int32_t frame, int32_t x, int32_t y,
                            int32_t columns, int32_t rows);
// The element's current rectangle from the background into the work
// buffer, when it lies on the screen (erasing before a redraw).
void restore_element_rect(const ScreenElement& e);
// The element's current frame at its place, when it lies on the screen.
void draw_element_guarded(uint8_t* buffer, const ScreenElement& e);
