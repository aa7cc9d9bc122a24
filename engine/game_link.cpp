/*
 * Holds a table of display renderers indexed by DisplayKind, together with the game link,
 * questions and callbacks structs. A slot left nullptr resolves to a placeholder that is generated
 * at compile time for each kind and traces that kind's name, so a lookup never returns null.
 */
#include "engine/game_link.h"

#include <array>
#include <iterator>
#include <utility>

#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/timer.h"

namespace {

constexpr int kDisplayKinds = static_cast<int>(DisplayKind::count);

// Indexed by the DisplayKind value, so the order must follow the enumerators; the assert checks
// only the count.
constexpr const char* kDisplayKindNames[] = {
    "digit_number",
    "lap_time_digits",
    "clock_digits",
    "stopwatch_digits",
    "digit_string",
    "fuel_gauge_bar",
    "vertical_bar",
    "range_bar",
    "percent_gauge",
    "ratio_gauge",
    "repeated_icons",
    "scale_marker",
    "element_with_side_lines",
    "styled_text",
    "car_driver_label",
    "timing_monitor_row",
    "timing_rows",
    "track_map_dots",
    "track_map",
    "weather_graph",
    "track_state",
    "wind_gauge",
    "film_caption",
    "setup_scale",
    "double_bar",
    "two_colour_frame",
    "bar_gauge",
    "part_datasheet",
    "leaders_slider_move",
    "leaders_slider",
    "balance_page",
    "supplier_description",
    "fax_text",
    "stats_page",
};
static_assert(std::size(kDisplayKindNames) == kDisplayKinds, "every display kind has its name");

// nullptr marks a kind with no renderer installed.
DisplayRenderer g_display_renderers[kDisplayKinds] = {};

// A kind nobody draws: one of these per kind, so the trace names it.
template <int Kind>
void draw_nothing(ScreenElement&) {
    trace_empty_slot("display", kDisplayKindNames[Kind]);
}

// The pack expands in order: for three kinds it gives {draw_nothing<0>, draw_nothing<1>,
// draw_nothing<2>}.
template <int... Kinds>
constexpr std::array<DisplayRenderer, kDisplayKinds> make_empty_renderers(std::integer_sequence<int, Kinds...>) {
    return {draw_nothing<Kinds>...};
}
constexpr std::array<DisplayRenderer, kDisplayKinds> kEmptyRenderers =
    make_empty_renderers(std::make_integer_sequence<int, kDisplayKinds>{});

} // namespace

GameLink g_game_link{};
GameQuestions g_game_questions{};
GameCallbacks g_game_callbacks{};

// Value-initialises the three structs and sets the listed words to their start values, with race
// sound on (1) and the rest 0.
void reset_game_link() {
    g_game_link = GameLink{};
    g_game_questions = GameQuestions{};
    g_game_callbacks = GameCallbacks{};
    g_race_sound_on = 1;
    g_shortcut_request = 0;
    g_track_map_setting = 0;
    g_weekend_choice = 0;
    g_list_picker_open = 0;
    g_list_refresh = 0;
    g_offer_field = 0;
    g_moving_marker = 0;
}

void install_display_renderer(DisplayKind kind, DisplayRenderer renderer) {
    const int k = static_cast<int>(kind);
    // A kind outside 0..count-1 is ignored without any notice.
    if (k >= 0 && k < static_cast<int>(DisplayKind::count)) g_display_renderers[k] = renderer;
}

DisplayRenderer display_renderer(DisplayKind kind) {
    const int k = static_cast<int>(kind);
    // An out-of-range kind gets kind 0's placeholder, which traces the first name.
    if (k < 0 || k >= kDisplayKinds) return kEmptyRenderers[0];
    return g_display_renderers[k] != nullptr ? g_display_renderers[k] : kEmptyRenderers[k];
}

void reset_display_renderers() {
    // After this every lookup falls back to the placeholders.
    for (DisplayRenderer& r : g_display_renderers) r = nullptr;
}

// Returns "?" for a kind outside the table.
const char* display_kind_name(int32_t kind) { return kind >= 0 && kind < kDisplayKinds ? kDisplayKindNames[kind] : "?"; }

SlotTable describe_display_renderer_slots() {
    return describe_slot_array("display", g_display_renderers, display_kind_name);
}
