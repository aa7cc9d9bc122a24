// Painting the changing parts of a car screen (markers, gauges, lamps of
// toggles) straight into the screen: each call writes the work buffer and
// the background alike, so the elements drawn over them later keep them.
// An element presents the painted area.
#pragma once
#include <cstdint>
#include <vector>

void paint_fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
void paint_frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
// Screen element i as a line of text in font D at x, y, w pixels wide,
// showing text (kept by the caller), in the colour given (white).
void place_screen_text(int32_t element, int32_t x, int32_t y, int32_t w, const char* text, int32_t colour = 31);
// The area back as the kept picture has it (a picture of 640 x 480 bytes).
void paint_restore(const std::vector<uint8_t>& picture, int32_t x, int32_t y, int32_t w, int32_t h);
