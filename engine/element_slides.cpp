/*
 * Moves screen elements toward target points by a fixed or ramped step per tick. set_element_slide
 * stores the target, step and delay in the element's words and restarts its ramp position.
 * set_element_slide_speed can then scale the step from g_slide_ramp, and step_element_slides
 * advances every element in a range once. g_slides_moving tells callers such as run_element_slide
 * whether to keep ticking.
 */
#include "engine/element_slides.h"

#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/waits.h"

// The ramp rises to 67 and falls back in mirror order. The closing 0 marks its end, where
// set_element_slide_speed stops scaling and uses the base step.
const int32_t g_slide_ramp[kSlideRampLength + 1] = {1,  2,  4,  7,  11, 16, 22, 29, 37, 46, 56, 67, 67,
                                                    56, 46, 37, 29, 22, 16, 11, 7,  4,  2,  1,  0};
int32_t g_slide_ramp_index[kScreenElementCount];
int32_t g_slides_moving;

namespace {

// Compares addresses with the bounds of g_screen_elements, so an element stored elsewhere, such as
// a stand-alone sprite, gets no ramp slot.
bool is_screen_element(const ScreenElement& e) {
    return &e >= g_screen_elements && &e < g_screen_elements + kScreenElementCount;
}

bool valid_index(int32_t index) { return index >= 0 && index < kScreenElementCount; }

// One axis of a step: the new coordinate, and whether it stepped.
int32_t step_axis(int32_t at, int32_t target, int32_t step, bool& moved) {
    const int32_t next = at + step;
    // The step's sign picks the test, and that one sign serves both axes.
    if (step < 0 ? next >= target : next <= target) {
        moved = true;
        return next;
    }
    return target;
}

} // namespace

void set_element_slide(ScreenElement& e, int32_t target_x, int32_t target_y, int32_t step, int32_t delay) {
    e.value = target_x;
    param_of(e, 1) = target_y;
    param_of(e, 2) = step;
    param_of(e, 3) = delay;
    // The index is the element's position in the screen list, found by pointer difference.
    if (is_screen_element(e)) g_slide_ramp_index[&e - g_screen_elements] = 0;
}

void set_element_slide_speed(int32_t index, int32_t base_step) {
    if (!valid_index(index)) return;
    ScreenElement& e = g_screen_elements[index];
    // While a delay is pending the step and ramp position stay untouched, so the ramp begins only
    // once the element really moves.
    if (param_of(e, 3) > 0) return;
    int32_t& at = g_slide_ramp_index[index];
    // An out-of-range position is clamped to the ramp's last entry, 0, which means the base step
    // is used.
    if (at < 0 || at > kSlideRampLength) at = kSlideRampLength;
    const int32_t entry = g_slide_ramp[at];
    if (entry == 0) {
        param_of(e, 2) = base_step;
    } else {
        // Example with base 2: the first call gives step 2, the fifth gives 22. After 24 calls the
        // position rests on the 0 entry and stays there.
        param_of(e, 2) = base_step * entry;
        ++at;
    }
}

void step_element_slides(int32_t first, int32_t last) {
    g_slides_moving = 0;
    for (int32_t i = first; i <= last; ++i) {
        if (!valid_index(i)) continue;
        ScreenElement& e = g_screen_elements[i];
        if (param_of(e, 3) > 0) {
            --param_of(e, 3);
            // A delayed element counts as moving, so waiting callers keep ticking through its
            // delay.
            g_slides_moving = 1;
            continue;
        }
        bool moved = false;
        const int32_t x = step_axis(e.x, e.value, param_of(e, 2), moved);
        const int32_t y = step_axis(e.y, param_of(e, 1), param_of(e, 2), moved);
        if (moved) g_slides_moving = 1;
        // Called even when neither axis moved, so a step that would overshoot still snaps the
        // element onto its target.
        move_element_clipped(e, x, y);
        if (e.dirty) update_clipped_element_now(e);
    }
}

void run_element_slide(int32_t index, int32_t target_x, int32_t target_y, int32_t step) {
    if (!valid_index(index)) return;
    ScreenElement& e = g_screen_elements[index];
    // A step of 0 would never arrive and the wait below would never end:
    // such a slide arrives in one step.
    if (step == 0) step = 1 << 20;
    set_element_slide(e, target_x, target_y, step, 0);
    do {
        step_element_slides(index, index);
        wait_timer_tick();
        // The slide ends one tick after arrival, since a step landing exactly on the target still
        // counts as moved.
        ++g_frame_counter;
    } while (g_slides_moving != 0);
}
