// The data editors' bar gauge and their three-tab switch.
#include <algorithm>

#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/utilities.h"
#include "engine/video.h"

namespace {

constexpr int32_t kHoverColour = 6, kGaugeIdleColour = 7, kHovered = 8;   // p7, p8, p9
constexpr int32_t kGaugeMaximum = 100;
constexpr int32_t kEditorTabs = 3;

// The bound int32 is kept in the element's text pointer, written there by make_bar_gauge and
// bind_bar_gauge; a null pointer means no value is bound, and each reader checks for it.
int32_t* bound_value(ScreenElement& e) { return const_cast<int32_t*>(reinterpret_cast<const int32_t*>(e.text)); }

// Marks the element dirty only when the hover flag changes, so a pointer that stays put does not
// cause a redraw on every pass.
void set_hovered(ScreenElement& e, int32_t hovered) {
    if (e.param[kHovered] != hovered) e.dirty = 1;
    e.param[kHovered] = hovered;
}

// The hit point's share of the width, in per cent rounded half up.
int32_t gauge_value_at(const ScreenElement& e, int32_t hit_x) {
    // A zero or negative width gives 0 rather than dividing by zero. With x 100 and width 200, a
    // hit at 150 gives 50 / 200 × 100 = 25; hits left or right of the bar clamp to 0 or 100.
    if (e.width <= 0) return 0;
    const float share = static_cast<float>(hit_x - e.x) / static_cast<float>(e.width) * 100.0f;
    return std::clamp(round_to_int(share), 0, kGaugeMaximum);
}

// The pointer off the hotspot clears the hover flag, and the pointer over it without the button
// sets it. With the button down, every input pass sets the value from g_hit_x and dispatches the
// click, so holding the button while moving along the bar keeps updating the value.
void gauge_input(ScreenElement& e, int32_t hit, int32_t action) {
    if (hit != e.value) {
        set_hovered(e, 0);
        return;
    }
    if (!g_button_down) {
        set_hovered(e, 1);
        return;
    }
    // Written directly because dirty is set just below anyway.
    e.param[kHovered] = 1;
    if (e.text != nullptr) *bound_value(e) = gauge_value_at(e, g_hit_x);
    e.dirty = 1;
    dispatch_element_click(e, action);
}

} // namespace

// The hotspot is built from the element's current position and size, so the element must already
// be placed; moving it later leaves the hotspot where it was.
void make_bar_gauge(ScreenElement& e, int32_t* bound, int32_t id, int32_t hover_colour, int32_t idle_colour) {
    assign_element_behaviour(e, kBehaviourBarGauge);
    e.value = id;
    e.param[kHoverColour] = hover_colour;
    e.param[kGaugeIdleColour] = idle_colour;
    e.param[kHovered] = 0;
    e.text = reinterpret_cast<const char*>(bound);
    set_hotspot_rect(id, "bar gauge", e.x, e.y, e.x + e.width, e.y + e.height, 1);
    e.click_sample = 0;
}

void bind_bar_gauge(ScreenElement& e, int32_t* bound) {
    e.text = reinterpret_cast<const char*>(bound);
    e.dirty = 1;
}

void draw_bar_gauge_widget(ScreenElement& e) {
    e.frame = 1;
    draw_element_opaque(g_work_buffer, e);
    const int32_t value = e.text != nullptr ? *bound_value(e) : 0;
    // The product is truncated and clamped to the width, so a bound value outside 0 .. 100 still
    // draws within the gauge. With width 80 and value 25, shown is 20.
    const int32_t shown = std::clamp(truncate_to_int(static_cast<double>(value) * e.width * 0.01), 0, e.width);
    const auto colour = static_cast<uint8_t>(e.param[kHovered] ? e.param[kHoverColour] : e.param[kGaugeIdleColour]);
    for (int32_t row = 0; row < e.height; ++row) {
        const int32_t y = e.y + row;
        if (y < 0 || y >= kScreenHeight) continue;
        // Only the columns from shown on are painted, so the left part keeps frame 1's picture; in
        // the example above, columns 20 .. 79 take the colour. Each pixel is clipped to the
        // screen.
        for (int32_t col = shown; col < e.width; ++col) {
            const int32_t x = e.x + col;
            if (x >= 0 && x < kScreenWidth) g_work_buffer[y * kScreenWidth + x] = colour;
        }
    }
}

void bar_gauge_handle_event(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput: gauge_input(*e, hit, action); break;
    // Erasing copies the background buffer's rectangle back into the work buffer; presenting sends
    // the work buffer's rectangle to the display.
    case kElementErase: copy_element_rect(g_background_buffer, g_work_buffer, *e); break;
    case kElementDraw: draw_bar_gauge_widget(*e); break;
    case kElementPresent: g_present_rect(g_work_buffer, *e); break;
    default: break;
    }
}

void select_editor_tab(int32_t tab) {
    // A tab outside 1 .. 3 changes nothing. Tab 2 requests screen 1091 and ends the current
    // screen, and only element 2's p1 becomes 1.
    if (tab < 1 || tab > kEditorTabs) return;
    g_next_screen = kEditorScreenBase + tab;
    g_screen_done = 1;
    for (int32_t i = 1; i <= kEditorTabs; ++i) g_screen_elements[i].param[0] = i == tab ? 1 : 0;
}
