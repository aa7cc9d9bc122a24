/*
 * Drives the hot-seat turn bar, an element that moves one pixel right per step of the active
 * player's turn. run_turn_timer spends the g_turn_ticks that the timer counts, moves the bar and
 * raises the time-up callback once through a latch. The rect fields hold the rectangle last
 * presented. turn_bar_moved compares them with the current place. mark_elements_under_turn_bar
 * marks what overlaps that rectangle for redrawing, and settle_turn_bar makes the current place
 * the presented one.
 */
#include "engine/turn_bar.h"

#include "engine/blitters.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/message_box.h"
#include "engine/renderer.h"
#include "engine/screen_runner.h"
#include "engine/timer.h"
#include "engine/video.h"

ScreenElement g_turn_bar_element;
int32_t g_turn_bar_shown = 0;
int32_t g_turn_time_up_latch = 0;

void run_turn_timer(int32_t present_now) {
    // Outside hot-seat the bar is hidden and pending turn ticks are left unspent.
    if (ask_service("game-question", g_game_questions.hot_seat, "hot_seat", int32_t{0}) != 1) {
        g_turn_bar_shown = 0;
        return;
    }
    ScreenElement& bar = g_turn_bar_element;
    if (bar.x > kTurnBarSteps - 1) {
        if (!g_message_box_open) {
            // The latch makes the callback fire once per full bar. While a message box is open
            // neither the callback nor the latch is set, so the signal comes after the box closes.
            if (g_turn_time_up_latch == 0) call_service("game-callback", g_game_callbacks.on_turn_time_up, "on_turn_time_up");
            g_turn_time_up_latch = 1;
        }
    } else {
        g_turn_time_up_latch = 0;
        // Ticks per step: minutes x 6000 ticks per minute at 100 Hz, divided by 532 with integer
        // division. For example, 5 minutes gives 30000 / 532 = 56 ticks.
        const int32_t step = ask_service("game-question", g_game_questions.turn_minutes, "turn_minutes", int32_t{0}) * 6000 / kTurnBarSteps;
        // Example with a step of 56: 130 ticks become 74, which is still above 56 and so are
        // zeroed. With turn_minutes 0 the step is 0, and any pending tick moves the bar and clears
        // the count.
        if (g_turn_ticks > step) {
            g_turn_ticks -= step;
            // Ticks beyond one step are dropped: the bar never jumps.
            if (g_turn_ticks > step) g_turn_ticks = 0;
            move_element(bar, bar.x + 1, bar.y);
            if (present_now) {
                // The box's loop renders nothing: what the erase takes back
                // under the bar is drawn again by the first render after it.
                mark_elements_under_turn_bar(g_screen_element_count);
                present_element_now(bar, 1);
                // Once presented, the moved bar's rectangle becomes its new place, so the next
                // frame does not erase it again.
                settle_turn_bar();
            }
        }
    }
    g_turn_bar_shown = 1;
}

void hide_turn_bar_when_unused() {
    if (!ask_service("game-question", g_game_questions.turn_bar_allowed, "turn_bar_allowed", int32_t{0})) g_turn_bar_shown = 0;
}

void draw_turn_bar() { draw_element_clipped_to_screen(g_work_buffer, g_turn_bar_element); }

void place_turn_bar(int32_t x, int32_t y) { place_element(g_turn_bar_element, x, y, 1, 0); }

// True from a move until settle_turn_bar: the presented rectangle differs from the current offset
// or size.
bool turn_bar_moved() {
    const ScreenElement& bar = g_turn_bar_element;
    return bar.rect_offset != bar.offset || bar.rect_width != bar.width || bar.rect_height != bar.height;
}

namespace {

// Excludes hidden elements, elements with nothing to draw (frame 0 and no text), click areas,
// empty rectangles and empty clips. It then tests the two rectangles for overlap after turning
// each screen offset into x, y: offset 1285 is (5, 2).
bool meets_turn_bar(const ScreenElement& e) {
    if (e.hidden != 0 || (e.frame == 0 && e.text == nullptr) || element_has_behaviour(e, kBehaviourClickArea)) return false;
    if (e.rect_width <= 0 || e.rect_height <= 0 || (e.clipped && e.param[kClipRectNotEmpty] == 0)) return false;
    const ScreenElement& bar = g_turn_bar_element;
    const int32_t x = e.rect_offset % kScreenWidth, y = e.rect_offset / kScreenWidth;
    const int32_t bx = bar.rect_offset % kScreenWidth, by = bar.rect_offset / kScreenWidth;
    return x < bx + bar.rect_width && bx < x + e.rect_width && y < by + bar.rect_height && by < y + e.rect_height;
}

} // namespace

void mark_elements_under_turn_bar(int32_t n) {
    // Starts at index 1 and stops at both n and the array's size.
    for (int32_t i = 1; i <= n && i < kScreenElementCount; ++i)
        if (meets_turn_bar(g_screen_elements[i])) g_screen_elements[i].dirty = 1;
    // A requester or a view opened over a room covers the room's bar: what
    // stands under the turn bar there is the screen's own.
    if (!running_screen_takes_location()) return;
    for (int32_t i = 1; i <= g_global_element_count && i < kGlobalElementCount; ++i)
        if (meets_turn_bar(g_global_elements[i])) g_global_elements[i].dirty = 1;
}

void settle_turn_bar() {
    ScreenElement& bar = g_turn_bar_element;
    bar.rect_offset = bar.offset;
    bar.rect_width = bar.width;
    bar.rect_height = bar.height;
    bar.dirty = 0;
}
