// Texts the office's money screens write into the work buffer in the
// interface font (loaded by the screen): left ends, right ends and amounts
// with the money grouping.
#pragma once
#include <cstddef>
#include <cstdint>

// The interface font and font B (the date texts); freed again by the closer.
void load_office_fonts();
void free_office_fonts();

void draw_office_text(int32_t colour, int32_t x, int32_t y, const char* text);
void draw_office_text_right(int32_t colour, int32_t right_x, int32_t y, const char* text);
// An amount clamped to 32 bits, grouped, ending at right_x.
void draw_office_money_right(int32_t colour, int32_t right_x, int32_t y, int64_t value);
// The longest start of text no wider than width pixels (at least nothing).
void cut_office_text(char* text, int32_t width);
// A team's name in the interface font to width pixels: words off its end
// while it is too wide, the team's short name (its three capitals) where
// no whole word fits, letters off the end only when even that is too wide
// (text holds size bytes).
void fit_team_name(char* text, size_t size, int32_t team, int32_t width);
