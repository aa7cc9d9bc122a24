// A table rolled into view band by band: the screen draws it into the
// background buffer, keeps its place plain in the work buffer, and each
// step copies the next band of rows from the background and shows it.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// The element's rectangle is the area revealed; its words (see below) are
// set by `start_row_reveal`.
constexpr int32_t kRevealCountdown = 0, kRevealPeriod = 1, kRevealOffset = 2, kRevealStep = 3, kRevealDone = 4;

// Area (x, y, width, height): a band of `step` rows every `period` calls.
void start_row_reveal(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t period,
                      int32_t step);
// One call per tick: counts the countdown down; at 0 the next band from the
// top is copied from the background into the work buffer and presented.
// Done (p5 set) once the whole area is shown.
void reveal_rows_upward(ScreenElement& e);
// The rest of the area at once.
void finish_row_reveal(ScreenElement& e);
