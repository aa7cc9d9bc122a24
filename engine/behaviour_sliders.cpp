// Sliders and the other draggable kinds. A drag begins only with a press
// over the knob's own zone; the zone moves with the knob, and the drag ends
// on the release or when the pointer leaves the zone. None of them honours
// the input lock.
#include <cstdint>

#include "engine/behaviours.h"
#include "engine/game_link.h"
#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_renderers.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/video.h"

namespace {

// Upper bound first, then the lower: a range given upside down ends at its
// lower bound.
int32_t clamp_upper_first(int32_t v, int32_t low, int32_t high) {
    if (v > high) v = high;
    if (v < low) v = low;
    return v;
}

void shift_x(HotspotRect* zone, int32_t dx) {
    if (zone == nullptr) return;
    zone->x1 += dx;
    zone->x2 += dx;
}

void shift_y(HotspotRect* zone, int32_t dy) {
    if (zone == nullptr) return;
    zone->y1 += dy;
    zone->y2 += dy;
}

void slider_draw_frame(ScreenElement& e) { draw_element(g_work_buffer, e); }

// The release ends a drag with a last report.
void end_drag(ScreenElement& e, int32_t action, int32_t& dragging) {
    dragging = 0;
    dispatch_element_click(e, action);
}

// A drag step of a marker whose zone moves over a fixed element: the zone
// to x1, p9 its offset in the element, a report when it moved; the drag
// ends when the pointer has left the zone.
void move_marker_zone(ScreenElement& e, HotspotRect& zone, int32_t x1, int32_t hit, int32_t action,
                      int32_t& dragging) {
    const int32_t dx = x1 - zone.x1;
    shift_x(&zone, dx);
    if (dx != 0) e.dirty = 1;
    param_of(e, 9) = zone.x1 - e.x;
    if (dx != 0) dispatch_element_click(e, action);
    if (hit != e.value) dragging = 0;
}

// The knob's x after a release, on the grid of p9 pixels from p1: a
// remainder below half a step rounds down, else up. A range that is not a
// whole number of steps would round up past the maximum; the knob then
// takes the last step inside it.
int32_t snapped_x(ScreenElement& e) {
    const int32_t step = param_of(e, 9);
    int32_t offset = e.x - param_of(e, 1);
    const int32_t remainder = offset % step;
    offset = remainder < step / 2 ? offset / step * step : (offset / step + 1) * step;
    int32_t x = param_of(e, 1) + offset;
    if (x > param_of(e, 2) && x - step >= param_of(e, 1)) x -= step;
    return x;
}

void on_horizontal_slider_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& dragging = param_of(e, 3);
    int32_t& grab = param_of(e, 4);
    const bool extra = param_of(e, 8) == kSliderExtraDispatch;
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        grab = g_hit_x - e.x;
    }
    if (dragging == 1 && g_button_down == 1) {
        const int32_t x = clamp_upper_first(g_hit_x - grab, param_of(e, 1), param_of(e, 2));
        const int32_t dx = x - e.x;
        shift_x(hotspot_for_action(e.value, action), dx);
        if (dx != 0) move_element(e, x, e.y);
        // The pointer has left the knob's zone (it ran on past an end, or
        // jumped): the drag ends with a last report, so the value the
        // screen holds is the one the knob shows.
        if (hit != e.value) {
            dispatch_element_click(e, action);
            dragging = 0;
        }
    } else if (dragging == 1) {
        dragging = 0;
        if (param_of(e, 9) != 0) {
            const int32_t x = snapped_x(e);
            if (HotspotRect* zone = hotspot_for_action(e.value, action)) {
                zone->x1 = x;
                zone->x2 = x + e.width;
            }
            move_element(e, x, e.y);
            dispatch_element_click(e, action);
        }
        if (extra) dispatch_element_click(e, action);
    }
    // Every frame of the drag reports the position, so the screen can show
    // the value live.
    if (dragging == 1) dispatch_element_click(e, action);
}

void on_vertical_slider_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& dragging = param_of(e, 3);
    int32_t& grab = param_of(e, 4);
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        grab = g_hit_y - e.y;
    }
    if (dragging != 1) return;
    if (g_button_down == 1) {
        const int32_t y = clamp_upper_first(g_hit_y - grab, param_of(e, 1), param_of(e, 2));
        const int32_t dy = y - e.y;
        shift_y(hotspot_for_action(e.value, action), dy);
        if (dy != 0) move_element(e, e.x, y);
        if (hit != e.value) {
            dragging = 0;
            dispatch_element_click(e, action);
        }
    } else {
        end_drag(e, action, dragging);
    }
}

void on_stepped_slider_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& dragging = param_of(e, 3);
    if (!pressed_over(e, hit)) {
        if (dragging == 1) dispatch_element_click(e, action);
        dragging = 0;
        return;
    }
    if (dragging == 0) {
        dragging = 1;
        param_of(e, 4) = g_hit_x - e.x;
    }
    // The frame becomes the position; the range must cover the positions
    // (the drag asserts it).
    drag_slider_element(e, e.value, action);
    dispatch_element_click(e, action);
}

// Marked and double-bar sliders: the knob in a track box, its zone always
// in the screen table; a report only when the knob moved.
void on_boxed_slider_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& dragging = param_of(e, 3);
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        param_of(e, 4) = g_hit_x - e.x;
    }
    if (dragging != 1) return;
    if (g_button_down == 1) {
        const int32_t x = clamp_upper_first(g_hit_x - param_of(e, 4), param_of(e, 1), param_of(e, 2));
        const int32_t dx = x - e.x;
        shift_x(screen_hotspot(e.value), dx);
        if (dx != 0) {
            move_element(e, x, e.y);
            dispatch_element_click(e, action);
        }
        if (hit != e.value) dragging = 0;
    } else {
        end_drag(e, action, dragging);
    }
}

void answer_boxed_slider(ScreenElement& e, int32_t hit, int32_t action, void (*renderer)(ScreenElement&)) {
    const int32_t box_x = param_of(e, 5), box_y = param_of(e, 6);
    const int32_t box_width = param_of(e, 7), box_height = param_of(e, 8);
    switch (g_element_message) {
    case kElementInput:
        on_boxed_slider_input(e, hit, action);
        break;
    case kElementErase:
        restore_screen_area(box_x, box_y, box_width, box_height);
        break;
    case kElementDraw:
        renderer(e);
        break;
    case kElementPresent:
        present_screen_area(box_x, box_y, box_width, box_height);
        break;
    default:
        break;
    }
}

// Marker-bar slider: the bar stays, only the marker's zone moves; p9 is the
// marker's offset in the bar.
void on_marker_bar_input(ScreenElement& e, int32_t hit, int32_t action) {
    HotspotRect* zone = screen_hotspot(e.value);
    if (zone == nullptr) return;
    int32_t& dragging = param_of(e, 3);
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        param_of(e, 4) = g_hit_x - zone->x1;
    }
    if (dragging != 1) return;
    if (g_button_down == 1) {
        move_marker_zone(e, *zone, clamp_upper_first(g_hit_x - param_of(e, 4), param_of(e, 1), param_of(e, 2)), hit,
                         action, dragging);
    } else {
        end_drag(e, action, dragging);
    }
}

// Set-up scale: five markers (zones p1 .. p5, left to right) on one scale;
// `value` is the one being dragged, which never passes its neighbours.
constexpr int kScaleMarkers = 5;
constexpr int32_t kScaleMarkerGap = 5;

int marker_index(ScreenElement& e, int32_t id) {
    for (int k = 0; k < kScaleMarkers; ++k)
        if (id != 0 && e.param[k] == id) return k;
    return -1;
}

void on_setup_scale_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& dragging = param_of(e, 6);
    int32_t& grab = param_of(e, 7);
    if (dragging == 0 && g_button_down == 1) {
        const int k = marker_index(e, hit);
        HotspotRect* zone = k >= 0 ? screen_hotspot(hit) : nullptr;
        if (zone == nullptr) return;
        dragging = 1;
        grab = g_hit_x - zone->x1;
        e.value = hit;
    }
    if (dragging != 1) return;
    const int k = marker_index(e, e.value);
    HotspotRect* zone = k >= 0 ? screen_hotspot(e.value) : nullptr;
    if (zone == nullptr) {
        dragging = 0;
        return;
    }
    if (g_button_down == 1) {
        int32_t x = clamp_upper_first(g_hit_x - grab, e.x, e.x + e.width - kScaleMarkerGap);
        const HotspotRect* next = k + 1 < kScaleMarkers ? screen_hotspot(e.param[k + 1]) : nullptr;
        const HotspotRect* previous = k > 0 ? screen_hotspot(e.param[k - 1]) : nullptr;
        if (next != nullptr && x > next->x1 - kScaleMarkerGap) x = next->x1 - kScaleMarkerGap;
        if (previous != nullptr && x < previous->x2 + 1) x = previous->x2 + 1;
        move_marker_zone(e, *zone, x, hit, action, dragging);
    } else {
        end_drag(e, action, dragging);
    }
}

// Leader budget slider: the element stays, its knob (drawn at y = p9) and
// the knob's screen zone move.
void on_leader_budget_input(ScreenElement& e, int32_t hit, int32_t action) {
    int32_t& dragging = param_of(e, 3);
    int32_t& knob_y = param_of(e, 9);
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        param_of(e, 4) = g_hit_y - knob_y;
    }
    if (dragging != 1) return;
    if (g_button_down == 1) {
        const int32_t y = clamp_upper_first(g_hit_y - param_of(e, 4), param_of(e, 1), param_of(e, 2));
        const int32_t dy = y - knob_y;
        shift_y(screen_hotspot(e.value), dy);
        knob_y += dy;
        if (dy != 0) e.dirty = 1;
        if (hit != e.value) {
            dragging = 0;
            dispatch_element_click(e, action);
        }
    } else {
        end_drag(e, action, dragging);
    }
}

// Leader slider handle: frame 2 is a map of the element's size whose pixels
// 0 .. 7 are the settings and whose other pixels lie off the path. A press
// picks the setting nearest the pointer on its row, searching toward the
// middle column and on to the row's far edge; a row without a setting there
// ignores the press.
void on_leader_handle_input(ScreenElement& e, int32_t hit, int32_t action) {
    if (!pressed_over(e, hit)) return;
    const int32_t width = e.width, height = e.height;
    const uint8_t* map = e.frames[2];
    if (map == nullptr || width <= 0 || height <= 0 || e.frame_sizes[2] < width * height) return;
    const int32_t knob_index = param_of(e, 1);
    if (knob_index < 1 || knob_index >= kScreenElementCount) return;
    int32_t px = g_hit_x - e.x;
    const int32_t py = g_hit_y - e.y;
    if (px < 0 || px >= width || py < 0 || py >= height) return;
    const uint8_t* row = map + py * width;
    const int32_t step = px < width / 2 ? 1 : -1;
    while (px >= 0 && px < width && row[px] > kLeaderSettingMax) px += step;
    if (px < 0 || px >= width) return;
    const ScreenElement& knob = g_screen_elements[knob_index];
    param_of(e, 2) = px - knob.width / 2;
    param_of(e, 3) = py - knob.height / 2;
    param_of(e, 9) = row[px];
    e.dirty = 1;
    dispatch_element_click(e, action);
}

// Reveal button, modes 2 and 4: the marker's zone follows the pointer
// within the part p8 (in 1/100,000 of the width) of the bar.
void on_reveal_button_input(ScreenElement& e, int32_t hit, int32_t action) {
    const int32_t mode = param_of(e, 1);
    if (mode == 1 || mode == 3) return;
    HotspotRect* zone = screen_hotspot(e.value);
    if (zone == nullptr) return;
    int32_t& dragging = param_of(e, 3);
    if (pressed_over(e, hit) && dragging == 0) {
        dragging = 1;
        param_of(e, 4) = g_hit_x - zone->x1;
    }
    if (dragging == 1) {
        if (g_button_down == 1) {
            const int32_t reach = static_cast<int32_t>(static_cast<int64_t>(e.width) * param_of(e, 8) / 100000);
            const int32_t x1 = clamp_upper_first(g_hit_x - param_of(e, 4), e.x, e.x + reach);
            const int32_t dx = x1 - zone->x1;
            shift_x(zone, dx);
            if (dx != 0) e.dirty = 1;
            if (hit != e.value) {
                dragging = 0;
                dispatch_element_click(e, action);
            }
        } else {
            dragging = 0;
        }
    }
    if (dragging == 1) dispatch_element_click(e, action);
}

// The marker reaches past the bar's right end: erase and present cover
// 10 more columns.
constexpr int32_t kRevealMarkerOverhang = 10;

void widen_for_marker(ScreenElement& e, int32_t by) {
    e.width += by;
    e.rect_width += by;
}

} // namespace

void handle_horizontal_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_horizontal_slider_input(*e, hit, action);
    else if (g_element_message == kElementErase && param_of(*e, 8) == kSliderExtraDispatch) restore_element_rect(*e);
    else answer_display_message(*e, EraseStep::erase, slider_draw_frame);
}

void handle_vertical_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_vertical_slider_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::restore, slider_draw_frame);
}

void handle_stepped_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_stepped_slider_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::erase, slider_draw_frame);
}

void handle_marked_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    answer_boxed_slider(*e, hit, action, display_renderer(DisplayKind::element_with_side_lines));
}

void handle_double_bar_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    answer_boxed_slider(*e, hit, action, display_renderer(DisplayKind::double_bar));
}

void handle_marker_bar_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_marker_bar_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::restore, display_renderer(DisplayKind::two_colour_frame));
}

void handle_setup_scale_display_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_setup_scale_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::none, display_renderer(DisplayKind::setup_scale));
}

void handle_leader_budget_slider_message(ScreenElement* e, int32_t hit, int32_t action) {
    if (g_element_message == kElementInput) on_leader_budget_input(*e, hit, action);
    else answer_display_message(*e, EraseStep::restore, display_renderer(DisplayKind::leaders_slider));
}

void handle_leader_slider_handle_message(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput:
        on_leader_handle_input(*e, hit, action);
        break;
    case kElementDraw:
        display_renderer(DisplayKind::leaders_slider_move)(*e);
        break;
    case kElementPresent: {
        g_present_rect(g_work_buffer, *e);
        const int32_t knob = param_of(*e, 1);
        if (knob >= 1 && knob < kScreenElementCount) g_present_rect(g_work_buffer, g_screen_elements[knob]);
        break;
    }
    default:
        break;
    }
}

void handle_reveal_button_message(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput:
        on_reveal_button_input(*e, hit, action);
        break;
    case kElementErase:
        widen_for_marker(*e, kRevealMarkerOverhang);
        if (param_of(*e, 1) == 1) erase_element(*e);
        else restore_element_rect(*e);
        widen_for_marker(*e, -kRevealMarkerOverhang);
        break;
    case kElementDraw:
        draw_reveal_button(*e);
        break;
    case kElementPresent:
        widen_for_marker(*e, kRevealMarkerOverhang);
        g_present_rect(g_work_buffer, *e);
        widen_for_marker(*e, -kRevealMarkerOverhang);
        break;
    default:
        break;
    }
}
