/*
 * Rolls a screen area into view: start_row_reveal stores the rectangle and its words, each
 * reveal_rows_upward call counts down and then copies the next band of rows, top first, from the
 * background into the work buffer and presents it, and finish_row_reveal copies whatever is still
 * hidden. The offset word counts the rows not yet shown.
 */
#include "race/row_reveal.h"

#include <algorithm>
#include <cstring>

#include "engine/behaviours.h"
#include "engine/element_placement.h"
#include "engine/video.h"

namespace {

int32_t& word(ScreenElement& e, int32_t k) { return e.param[k]; }

// Rows [from, to) of the area from the background into the work buffer, shown.
void show_rows(const ScreenElement& e, int32_t from, int32_t to) {
    const int32_t x = std::clamp(e.x, 0, kScreenWidth), right = std::clamp(e.x + e.width, 0, kScreenWidth);
    // Clamping keeps a band inside both the area and the screen, so the last band is cut short.
    from = std::clamp(from, std::max(e.y, 0), std::min(e.y + e.height, kScreenHeight));
    to = std::clamp(to, from, std::min(e.y + e.height, kScreenHeight));
    if (right <= x || to <= from) return;
    for (int32_t row = from; row < to; ++row)
        std::memcpy(g_work_buffer + row * kScreenWidth + x, g_background_buffer + row * kScreenWidth + x,
                    static_cast<size_t>(right - x));
    present_screen_area(x, from, right - x, to - from);
}

} // namespace

void start_row_reveal(ScreenElement& e, int32_t x, int32_t y, int32_t width, int32_t height, int32_t period,
                      int32_t step) {
    e.x = x;
    e.y = y;
    e.width = width;
    e.height = height;
    word(e, kRevealPeriod) = std::max(period, 1);
    word(e, kRevealCountdown) = word(e, kRevealPeriod);
    word(e, kRevealStep) = std::max(step, 1);
    word(e, kRevealOffset) = height;
    word(e, kRevealDone) = height <= 0 ? 1 : 0;
}

void reveal_rows_upward(ScreenElement& e) {
    if (word(e, kRevealDone)) return;
    // With a period of 1 the countdown reaches 0 on every call, so each call shows a band.
    if (--word(e, kRevealCountdown) > 0) return;
    word(e, kRevealCountdown) = word(e, kRevealPeriod);
    // Example: y 6, height 440 and offset 440 give top 6; with a step of 16, the 28th band copies
    // only 8 rows and the offset drops to -8, which sets done.
    const int32_t top = e.y + e.height - word(e, kRevealOffset);
    show_rows(e, top, top + std::max(word(e, kRevealStep), 1));
    word(e, kRevealOffset) -= std::max(word(e, kRevealStep), 1);
    if (word(e, kRevealOffset) <= 0) word(e, kRevealDone) = 1;
}

void finish_row_reveal(ScreenElement& e) {
    if (word(e, kRevealDone)) return;
    show_rows(e, e.y + e.height - word(e, kRevealOffset), e.y + e.height);
    word(e, kRevealOffset) = 0;
    word(e, kRevealDone) = 1;
}
