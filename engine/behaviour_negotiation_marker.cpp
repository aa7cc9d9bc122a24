// The negotiation room's offer markers: a marker slides toward its target,
// speeding up by a pixel a frame until the midpoint and slowing down after
// it. Clicking a marker sends it home; a marker of another open field goes
// back to where it started.
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/video.h"
#include "engine/game_link.h"

int32_t g_offer_field = 0;
int32_t g_moving_marker = 0;

namespace {

// An offer marker's screen element lies this far after its id.
constexpr int32_t kMarkerElementOffset = 3;
// Passed when another marker takes over from an open field.
constexpr int32_t kOfferFieldTakenOver = 199;

void slide_one_step(ScreenElement& e, int32_t action) {
    int32_t& target = param_of(e, 1);
    int32_t& moving = param_of(e, 2);
    int32_t& speed = param_of(e, 3);
    const int32_t midpoint = param_of(e, 4), home = param_of(e, 6);
    if (e.x == target) {
        moving = 0;
        e.dirty = 1;
        if (e.x == home) dispatch_element_click(e, action);
        return;
    }
    const int32_t direction = target > e.x ? 1 : -1;
    int32_t x = e.x + direction * speed;
    if ((direction > 0 && x > target) || (direction < 0 && x < target)) x = target;
    move_element(e, x, e.y);
    const bool past_midpoint = direction > 0 ? e.x > midpoint : e.x < midpoint;
    if (!past_midpoint) ++speed;
    else if (speed > 1) --speed;
    if (speed < 1) speed = 1;
}

void on_marker_input(ScreenElement& e, int32_t hit, int32_t action) {
    if (param_of(e, 2) == 1) {
        slide_one_step(e, action);
        return;
    }
    if (!pressed_over(e, hit)) return;
    if (e.x != param_of(e, 6)) set_sliding_marker_target(e, param_of(e, 6));
    g_moving_marker = e.value;
    const int32_t open_field = g_offer_field;
    if (open_field != 0 && open_field != e.value + kMarkerElementOffset) {
        call_service("game-callback", g_game_callbacks.select_offer_field, "select_offer_field", kOfferFieldTakenOver);
        if (open_field >= 1 && open_field < kScreenElementCount) {
            ScreenElement& other = g_screen_elements[open_field];
            set_sliding_marker_target(other, other.param[6]);
        }
    }
}

void marker_draw_frame(ScreenElement& e) { draw_element(g_work_buffer, e); }

} // namespace

void handle_negotiation_marker_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_marker_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::restore, marker_draw_frame);
}
