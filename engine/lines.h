// Line primitives: pixels or sprites stamped along a line in the work
// buffer. They step one pixel at a time along the longer axis and round the
// other (halves go up), and end when the stepped axis reaches its end.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// Nothing when a coordinate is negative; pixels outside the screen are skipped.
void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
// The outline: (x1, y1)-(x2, y1), (x2, y1)-(x2, y2), (x2, y2)-(x1, y2), (x1, y2)-(x1, y1).
void draw_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
// Frame 1 of the element drawn centred on every point of the line, the end
// included (dotted or thick graph lines); stamps that would leave the
// screen are skipped.
void draw_sprite_line(ScreenElement& e, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
