// The text elements of the race's screens. A screen keeps one buffer per
// text element, which the element shows by pointer; these write the buffer
// and set the element up to show it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_element.h"

// The element at (x, y) as a line of font D, w pixels wide, in the colour
// and style, showing s (cut to the buffer) and left with the dirty flag given.
void place_buffered_text(ScreenElement& e, char* buffer, size_t size, int32_t x, int32_t y, int32_t w,
                         int32_t colour, int32_t style, const char* s, int32_t dirty);
// The buffer holds s (cut to its size); the element shows it and is redrawn.
void set_buffered_text(ScreenElement& e, char* buffer, size_t size, const char* s);

// A driver's name (1..kDriverCount; else empty) for a place width pixels
// wide in font D: whole, with the first name to its initial, or where even
// that is too wide his short name.
void fit_driver_name(char* out, size_t size, int32_t driver, int32_t width);
// The same for a place of two rows: the name whole where it wraps into
// them, else his short name so (a single long word broken at its letters),
// else fitted to the first row as above; second is empty where one row
// holds it. Both buffers hold size bytes.
void fit_driver_name_rows(char* first, char* second, size_t size, int32_t driver, int32_t width);

template <size_t N>
void place_buffered_text(ScreenElement& e, char (&buffer)[N], int32_t x, int32_t y, int32_t w, int32_t colour,
                         int32_t style, const char* s = " ", int32_t dirty = 0) {
    place_buffered_text(e, buffer, N, x, y, w, colour, style, s, dirty);
}
template <size_t N>
void set_buffered_text(ScreenElement& e, char (&buffer)[N], const char* s) {
    set_buffered_text(e, buffer, N, s);
}
