// Helpers of the drawing tests: whole screens as vectors, the work buffer's
// pixels around a renderer's element, and elements placed without a screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/screen_element.h"

// A 640 x 480 buffer of one colour.
std::vector<uint8_t> screen_of(uint8_t colour);
// The display memory as a vector.
std::vector<uint8_t> display_copy();
// Index of the first differing byte, or -1.
long first_difference(const uint8_t* a, const uint8_t* b, size_t n);

// The work buffer before a renderer runs: every pixel this colour.
constexpr uint8_t kWorkFill = 7;
void clear_work_buffer();
uint8_t work_at(int x, int y);
// Pixels of the work buffer outside the rectangle that are no longer kWorkFill.
int changed_outside(int x, int y, int w, int h);
// Columns of work-buffer row y that hold the colour, from x over n columns.
int count_colour(int x, int y, int n, uint8_t colour);

// An element of the size placed at (x, y), frame 1, not dirty.
ScreenElement element_at(int x, int y, int w, int h);

// A behaviour routine of a plain square: erases from the background, draws
// the colour in param[0] over its whole rectangle, presents the rectangle.
void solid_square_behaviour(ScreenElement* e, int32_t hit, int32_t action);
