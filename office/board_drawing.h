// What the office's boards (staff, morale, buildings) draw alike into the
// work buffer: a row of grade symbols and the two-pixel frame that marks the
// chosen row or tab.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// count symbols of the element (the grade symbols' set: frame 1 a full one,
// frame 2 an empty one) from (x, y), 14 apart; with_empty fills the rest of
// the five places with empty ones.
void draw_grade_symbols(ScreenElement& symbols, int32_t x, int32_t y, int32_t count, bool with_empty);
// A frame two pixels wide whose outer edge runs along (x1, y1)-(x2, y2).
void draw_mark_frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
// Fills a rectangle of the work buffer (a gauge, a mark), cut to the screen.
void fill_work_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
