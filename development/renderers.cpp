// The development screens' renderers.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "development/leader_settings.h"
#include "development/leaders_layout.h"
#include "development/part_datasheet.h"
#include "development/renderers.h"
#include "engine/behaviours.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/game_link.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/video.h"

namespace {

// Layout of the value under the fuel slider: the side margin around the knob column, the height
// kept below it for the number, and the ink and style the number is drawn in.
constexpr int32_t kValueMargin = 8, kValueHeight = 12, kValueInk = 30, kValueStyle = 12;

// Takes fraction as parts of 100,000 of width, multiplied in 64 bits so that a wide element times
// 100,000 cannot overflow; for example width 200 and fraction 25,000 give 50 pixels.
int32_t share(int32_t width, int32_t fraction) {
    return static_cast<int32_t>(static_cast<int64_t>(width) * fraction / 100000);
}

} // namespace

void draw_bar_gauge(ScreenElement& e) {
    const PaintArea area = element_area(e);
    draw_element_guarded(g_work_buffer, e);
    // A value outside 0..100,000 is pinned to the nearer end, so a negative value blanks the whole
    // bar and any value above 100,000 shows it full.
    int32_t value = e.value < 0 ? 0 : e.value > 100000 ? 100000 : e.value;
    const int32_t kept = share(e.width, value);
    // Everything right of the kept share is blanked to colour 0 within the element's paint area;
    // width 200 and value 40,000 keep 80 pixels and blank the 120 after them.
    fill_area_within(g_work_buffer, {e.x + kept, e.y, e.width - kept, e.height}, area, 0);
    // Each marker is one pixel wide and four rows high, placed at its own share of the width by
    // the same 100,000 scale as the value.
    if (e.param[0] > 0) fill_area_within(g_work_buffer, {e.x + share(e.width, e.param[0]), e.y, 1, 4}, area, 175);
    if (e.param[1] > 0)
        fill_area_within(g_work_buffer, {e.x + share(e.width, e.param[1]), e.y + e.height - 4, 1, 4}, area, 139);
}

void move_leaders_slider(ScreenElement& e) {
    const int32_t knob = e.param[0];
    // Element 0 and indices past the table are refused, so a slider without a valid companion
    // moves nothing.
    if (knob < 1 || knob >= kScreenElementCount) return;
    ScreenElement& k = g_screen_elements[knob];
    // The knob's old place from the background first, so no trail is left.
    restore_element_rect(k);
    // The companion's new place is relative to the dragged element, so it follows at a fixed
    // offset.
    move_element(k, e.x + e.param[1], e.y + e.param[2]);
    draw_element_guarded(g_work_buffer, k);
}

void draw_leaders_slider(ScreenElement& e) {
    const int32_t top = e.param[0], bottom = e.param[1];
    // A knob size of 0 or less falls back to the element's own width or height.
    const int32_t knob_w = e.param[5] > 0 ? e.param[5] : e.width, knob_h = e.param[6] > 0 ? e.param[6] : e.height;
    // The knob's height is held within top..bottom whatever param 8 says, so the stored setting
    // always comes from a reachable place.
    const int32_t knob_y = std::clamp(e.param[8], top, bottom);
    // The whole column with the value below it, then the knob at its height.
    const PaintArea column{e.x - kValueMargin, top, knob_w + 2 * kValueMargin, bottom - top + knob_h + kValueHeight};
    restore_screen_area(column.x, column.y, column.width, column.height);
    // The knob is drawn from a copy so the element itself keeps its own frame size and place.
    ScreenElement k = e;
    k.y = knob_y;
    k.width = k.rect_width = knob_w;
    k.height = k.rect_height = knob_h;
    draw_element_guarded(g_work_buffer, k);
    // The setting keeps the knob's height, not its place on the screen.
    g_leader_settings.fuel_knob = leaders_layout::fuel_knob_height(knob_y);
    g_leader_settings.fuel_value = leader_fuel_value(g_leader_settings.fuel_knob);
    char text[12];
    std::snprintf(text, sizeof text, "%d", g_leader_settings.fuel_value);
    {
        // The value belongs to the column under the knob, not to the knob.
        const text_log::PanelScope in_column(column.x, column.y, column.width, column.height);
        // The number starts two pixels below the knob's lowest place, in the row the column keeps
        // for it.
        draw_text_coloured(kValueInk, column.x, bottom + knob_h + 2, column.width, text, kValueStyle, 0, 0);
    }
    // Only the column is shown, after the knob and the number are both drawn, so no half-drawn
    // state reaches the screen.
    present_screen_area(column.x, column.y, column.width, column.height);
}

// Each of the four development display kinds gets its renderer here; a kind not installed here
// draws nothing of this file's.
void install_development_renderers() {
    install_display_renderer(DisplayKind::bar_gauge, draw_bar_gauge);
    install_display_renderer(DisplayKind::part_datasheet, draw_part_datasheet);
    install_display_renderer(DisplayKind::leaders_slider_move, move_leaders_slider);
    install_display_renderer(DisplayKind::leaders_slider, draw_leaders_slider);
}
