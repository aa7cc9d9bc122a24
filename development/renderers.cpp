// The development screens' renderers: the least their elements need until
// the screens that own them are built (the leaders' slider converts no
// setting).
#include <cstdint>

#include "development/part_datasheet.h"
#include "development/renderers.h"
#include "engine/element_paint.h"
#include "engine/game_link.h"
#include "engine/element_placement.h"
#include "engine/video.h"

namespace {

int32_t share(int32_t width, int32_t fraction) {
    return static_cast<int32_t>(static_cast<int64_t>(width) * fraction / 100000);
}

} // namespace

void draw_bar_gauge(ScreenElement& e) {
    const PaintArea area = element_area(e);
    draw_element_guarded(g_work_buffer, e);
    int32_t value = e.value < 0 ? 0 : e.value > 100000 ? 100000 : e.value;
    const int32_t kept = share(e.width, value);
    fill_area_within(g_work_buffer, {e.x + kept, e.y, e.width - kept, e.height}, area, 0);
    if (e.param[0] > 0) fill_area_within(g_work_buffer, {e.x + share(e.width, e.param[0]), e.y, 1, 4}, area, 175);
    if (e.param[1] > 0)
        fill_area_within(g_work_buffer, {e.x + share(e.width, e.param[1]), e.y + e.height - 4, 1, 4}, area, 139);
}

void move_leaders_slider(ScreenElement& e) {
    const int32_t knob = e.param[0];
    if (knob < 1 || knob >= kScreenElementCount) return;
    ScreenElement& k = g_screen_elements[knob];
    move_element(k, e.x + e.param[1], e.y + e.param[2]);
    draw_element_guarded(g_work_buffer, k);
}

void draw_leaders_slider(ScreenElement& e) {
    ScreenElement knob = e;
    knob.y = e.param[8];
    if (area_inside(element_area(knob), {e.x, e.param[0], e.width, e.param[1] - e.param[0] + e.height}))
        draw_element_guarded(g_work_buffer, knob);
}

void install_development_renderers() {
    install_display_renderer(DisplayKind::bar_gauge, draw_bar_gauge);
    install_display_renderer(DisplayKind::part_datasheet, draw_part_datasheet);
    install_display_renderer(DisplayKind::leaders_slider_move, move_leaders_slider);
    install_display_renderer(DisplayKind::leaders_slider, draw_leaders_slider);
}
