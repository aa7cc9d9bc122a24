// Animations and the blinking element: frame steps paced by the frame
// counter (or by a countdown of their own), drawn like any frame element.
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/frame_cycle.h"
#include "engine/random.h"
#include "engine/video.h"
#include "engine/game_link.h"

namespace {

void animation_draw_frame(ScreenElement& e) { draw_element(g_work_buffer, e); }

// Whether this frame is a step of the period. A period below 1 (which would
// divide by zero) steps every frame.
bool on_beat(int32_t period) { return period < 1 || g_frame_counter % period == 0; }

// The one-shot that turns screen element 2 into an animation when it ends.
constexpr int32_t kOneShotHandsOver = 2;
constexpr int32_t kHandOverElement = 2;
constexpr int32_t kHandOverFrames = 16;
constexpr int32_t kHandOverSpeed = 6;

void on_animation_input(ScreenElement& e) {
    const bool one_shot = param_of(e, 1) == kOneShotAnimation;
    if (on_beat(e.value)) {
        e.dirty = 1;
        if (++e.frame > e.frame_count) {
            if (one_shot) {
                e.frame = e.frame_count;
                if (param_of(e, 2) == kOneShotHandsOver) {
                    ScreenElement& next = g_screen_elements[kHandOverElement];
                    make_animation(next, kHandOverFrames, kHandOverSpeed);
                    next.param[0] = kOneShotAnimation;
                }
            } else {
                e.frame = 1;
            }
        }
    }
    if (one_shot) e.dirty = 1;
}

void on_random_animation_input(ScreenElement& e) {
    if (e.value == 0) {
        e.dirty = 1;
        e.value = param_of(e, 1);
        e.frame = random_range(1, e.frame_count);
    } else {
        --e.value;
    }
}

// The end of a run that has no part of the set left to run: the end frame
// already lies past the set in the direction of travel.
bool at_end_of_set(ScreenElement& e) {
    return param_of(e, 6) > 0 ? param_of(e, 4) >= e.frame_count + 1 : param_of(e, 4) <= 1;
}

void on_triggered_animation_input(ScreenElement& e) {
    // Honours the lock: a held button freezes every triggered animation.
    if (g_input_lock == 1) return;
    if (e.value == 0 || !on_beat(param_of(e, 1))) return;
    e.dirty = 1;
    for (uint8_t index : e.refresh)
        if (index != 0 && index < kScreenElementCount) g_screen_elements[index].dirty = 1;
    int32_t& repeats = param_of(e, 2);
    int32_t& restart = param_of(e, 3);
    int32_t& end = param_of(e, 4);
    int32_t& step = param_of(e, 6);
    e.frame += step;
    if (e.frame != end) return;
    if (repeats > 0) {
        e.frame = restart;
        --repeats;
    } else if (restart != 0 && !at_end_of_set(e)) {
        // One last run to the end of the set.
        end = step > 0 ? e.frame_count + 1 : 1;
        restart = 0;
    } else {
        // Done (a restart frame with nothing left to run counts as none):
        // rest, stop, and run the other way next time.
        restart = 0;
        e.frame = param_of(e, 5);
        e.value = 0;
        step = -step;
        call_service("game-callback", g_game_callbacks.on_animation_stopped, "on_animation_stopped");
    }
}

void on_blinking_input(ScreenElement& e) {
    int32_t& visible = param_of(e, 1);
    int32_t& countdown = param_of(e, 4);
    if (e.value != 0) {
        if (countdown == 0) {
            e.dirty = 1;
            countdown = param_of(e, 3);
            visible = visible == 0 ? 1 : 0;
        } else {
            --countdown;
        }
    } else if (param_of(e, 2) == 1) {
        param_of(e, 2) = 0;
        e.dirty = 1;
        visible = 0;
    }
}

void draw_while_visible(ScreenElement& e) {
    if (e.param[0] == 1) animation_draw_frame(e);
}

} // namespace

void handle_animation_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementInput) on_animation_input(*e);
    else answer_display_message(*e, EraseStep::restore, animation_draw_frame);
}

void handle_random_animation_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementInput) on_random_animation_input(*e);
    else answer_display_message(*e, EraseStep::erase, animation_draw_frame);
}

void handle_triggered_animation_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementInput) on_triggered_animation_input(*e);
    else answer_display_message(*e, EraseStep::erase, animation_draw_frame);
}

void handle_blinking_element_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementInput) on_blinking_input(*e);
    else answer_display_message(*e, EraseStep::restore, draw_while_visible);
}
