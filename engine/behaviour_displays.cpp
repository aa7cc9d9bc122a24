// Display kinds: no input; on the draw message each calls the renderer of
// its kind, which draws the content into the work buffer. Most restore
// their rectangle first; the transparent ones erase it.
#include "engine/behaviours.h"
#include "engine/game_link.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_renderers.h"
#include "engine/frame_cycle.h"
#include "engine/video.h"

namespace {

// The restored kinds answer no input. On erase they copy their rectangle back from the background,
// whether or not they are opaque.
void restored(ScreenElement* e, void (*renderer)(ScreenElement&)) {
    if (g_element_message != kElementInput) answer_display_message(*e, EraseStep::restore, renderer);
}

// The erased kinds skip the erase when opaque and use the clipped restore when clipped.
void erased(ScreenElement* e, void (*renderer)(ScreenElement&)) {
    if (g_element_message != kElementInput) answer_display_message(*e, EraseStep::erase, renderer);
}

// The track state has no place until the screen gives it one: at (0, 0),
// or on either axis 0, it is neither erased nor presented.
bool placed(const ScreenElement& e) { return e.x != 0 && e.y != 0; }

} // namespace

// Each of these restores its rectangle before drawing, so the renderer draws over the clean
// background.
void handle_digit_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::digit_number)); }
void handle_time_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::lap_time_digits)); }
void handle_bar_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::vertical_bar)); }
void handle_timing_list_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::timing_rows)); }
void handle_race_monitor_display_message(ScreenElement* e, int32_t, int32_t) {
    restored(e, display_renderer(DisplayKind::timing_monitor_row));
}
void handle_clock_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::clock_digits)); }
void handle_symbol_row_box_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::repeated_icons)); }
void handle_text_element_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::styled_text)); }
void handle_scale_marker_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::scale_marker)); }
void handle_text_list_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, draw_text_list_object); }
void handle_short_time_display_message(ScreenElement* e, int32_t, int32_t) {
    restored(e, display_renderer(DisplayKind::stopwatch_digits));
}
void handle_counter_box_message(ScreenElement* e, int32_t, int32_t) { restored(e, draw_counter_object); }
void handle_line_graph_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::weather_graph)); }
void handle_statistics_page_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::stats_page)); }
void handle_track_map_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::track_map_dots)); }
void handle_balance_page_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::balance_page)); }
void handle_supplier_text_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::supplier_description)); }
void handle_fax_text_message(ScreenElement* e, int32_t, int32_t) { restored(e, display_renderer(DisplayKind::fax_text)); }
void handle_scale_display_message(ScreenElement* e, int32_t, int32_t) { restored(e, draw_scale_object); }

// These renderers leave parts of the rectangle unpainted, which erase_element fills from the
// background unless the element is opaque.
void handle_mini_bar_display_message(ScreenElement* e, int32_t, int32_t) { erased(e, display_renderer(DisplayKind::range_bar)); }
void handle_track_outline_display_message(ScreenElement* e, int32_t, int32_t) { erased(e, display_renderer(DisplayKind::track_map)); }
void handle_tyre_fuel_gauge_message(ScreenElement* e, int32_t, int32_t) { erased(e, display_renderer(DisplayKind::percent_gauge)); }
void handle_level_bar_message(ScreenElement* e, int32_t, int32_t) { erased(e, display_renderer(DisplayKind::ratio_gauge)); }
void handle_bar_gauge_display_message(ScreenElement* e, int32_t, int32_t) { erased(e, display_renderer(DisplayKind::bar_gauge)); }
void handle_wipe_display_message(ScreenElement* e, int32_t, int32_t) { erased(e, copy_wipe_lines); }

void handle_progress_bar_message(ScreenElement* e, int32_t, int32_t) {
    // The bar draws at a fixed place of its screen over what was there.
    if (g_element_message != kElementInput) answer_display_message(*e, EraseStep::none, display_renderer(DisplayKind::fuel_gauge_bar));
}

// Input does not draw; it only marks the element dirty on beat frames while e->value is nonzero.
// With p1 3, that happens when the frame counter is 0, 3, 6 and so on modulo 3. A period of 0
// would divide by zero, so it counts as every frame.
void handle_caption_display_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message != kElementInput) {
        answer_display_message(*e, EraseStep::none, display_renderer(DisplayKind::film_caption));
        return;
    }
    // While on, the film advances one frame every p1 frames (every frame
    // for a period below 1).
    const int32_t period = e->param[0];
    if (e->value != 0 && (period < 1 || g_frame_counter % period == 0)) e->dirty = 1;
}

// The draw happens even when unplaced; only the erase and present wait for a position.
void handle_track_state_display_message(ScreenElement* e, int32_t, int32_t) {
    switch (g_element_message) {
    case kElementErase:
        if (placed(*e)) restore_element_rect(*e);
        break;
    case kElementDraw:
        display_renderer(DisplayKind::track_state)(*e);
        break;
    case kElementPresent:
        if (placed(*e)) g_present_rect(g_work_buffer, *e);
        break;
    default:
        break;
    }
}

// The gauges draw in their fixed box, wherever the element stands.
void handle_weather_gauges_message(ScreenElement* e, int32_t, int32_t) {
    switch (g_element_message) {
    case kElementErase:
        restore_screen_area(kWeatherBoxX, kWeatherBoxY, kWeatherBoxWidth, kWeatherBoxHeight);
        break;
    case kElementDraw:
        display_renderer(DisplayKind::wind_gauge)(*e);
        break;
    case kElementPresent:
        present_screen_area(kWeatherBoxX, kWeatherBoxY, kWeatherBoxWidth, kWeatherBoxHeight);
        break;
    default:
        break;
    }
}

// Answers only the present message. Element 0's rectangle is presented after the cursor is taken
// out of the work buffer, so the display loses the cursor image. The view is then presented only
// when both the presenter and the pixels are set.
void handle_render_view_element_message(ScreenElement*, int32_t, int32_t) {
    if (g_element_message != kElementPresent) return;
    // The view goes straight to the display: first the screen without the
    // cursor where the cursor stood, then the view itself.
    ScreenElement& cursor = g_screen_elements[0];
    remove_cursor_from_work_buffer();
    g_present_rect(g_work_buffer, cursor);
    if (g_view_presenter != nullptr && g_game_link.view_pixels != nullptr) g_view_presenter(g_game_link.view_pixels);
}

// Never erases or draws; it only copies its rectangle of the work buffer to the display, for
// content other code puts there.
void handle_present_only_element_message(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementPresent) g_present_rect(g_work_buffer, *e);
}

// Ignores every message.
void handle_message_box_element_message(ScreenElement*, int32_t, int32_t) {}
