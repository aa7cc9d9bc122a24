// Scroll bars: the element is the whole bar; its renderer draws the thumb,
// puts the bar's zone onto the thumb and leaves in p7 the farthest place
// the thumb may take. p4 is the thumb's offset in pixels from the bar's
// start, the scroll position the screen reads.
#include "engine/behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_renderers.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/video.h"
#include "engine/game_link.h"

int32_t g_list_picker_open = 0;
int32_t g_list_refresh = 0;

namespace {

// Along one axis: start is the bar's y (x), hit the hit point's y (x).
// Returns true when the drag ended with a release.
bool drag_thumb(ScreenElement& e, int32_t hit, int32_t action, int32_t start, int32_t hit_point) {
    int32_t& dragging = param_of(e, 5);
    int32_t& grab = param_of(e, 6);
    const int32_t offset = param_of(e, 4);
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        grab = hit_point - (start + offset);
    }
    if (dragging != 1) return false;
    if (g_button_down == 0) {
        dragging = 0;
        return true;
    }
    int32_t at = hit_point - grab;
    if (at > param_of(e, 7)) at = param_of(e, 7);
    if (at < start) at = start;
    if (at - start != offset) {
        set_scrollbar_position(e, param_of(e, 3), at - start);
        dispatch_element_click(e, action);
    }
    if (hit != e.value) {
        dragging = 0;
        dispatch_element_click(e, action);
    }
    return false;
}

void answer_scrollbar(ScreenElement& e, void (*renderer)(ScreenElement&)) {
    // The renderer restores the bar itself before it draws the thumb.
    answer_display_message(e, EraseStep::none, renderer);
}

} // namespace

void handle_vertical_scrollbar_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message != kElementInput) {
        answer_scrollbar(*e, draw_vscroll_object);
        return;
    }
    if (e->hidden == kHiddenNoMessages) return;
    // The design office rebuilds its list from the new position once the
    // thumb is let go (not while its picker is open).
    if (drag_thumb(*e, hit, action, e->y, g_hit_y) && g_list_picker_open == 0) g_list_refresh = 1;
}

void handle_horizontal_scrollbar_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message != kElementInput) {
        answer_scrollbar(*e, draw_hscroll_object);
        return;
    }
    if (e->hidden == kHiddenNoMessages) return;
    drag_thumb(*e, hit, action, e->x, g_hit_x);
}
