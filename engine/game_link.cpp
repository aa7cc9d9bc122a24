#include "engine/game_link.h"

#include <array>
#include <iterator>
#include <utility>

namespace {

int32_t none() { return 0; }
int32_t one() { return 1; }
int32_t no_player_team(int32_t) { return 0; }
TeamPalettes no_team_palettes(int32_t) { return {0, 0}; }
uint32_t usual_glyphs() { return 0; }
void no_click(ScreenElement*, int32_t) {}
void nothing() {}
void no_tick(int32_t) {}
void clock_stays(int32_t) {}
void keep_no_date(const GameDate&) {}
void no_field(int32_t) {}

constexpr GameLink no_game() {
    GameLink link{};
    link.race_sound_on = 1;
    link.animations_idle = 1;
    link.last_animation_value = 1;
    link.current_team = none;
    link.player_team = no_player_team;
    link.players_left = one;
    link.team_palettes = no_team_palettes;
    link.weekend_session = none;
    link.turn_signal = none;
    link.player_colours_shown = none;
    link.current_month = one;
    link.season_ended = none;
    link.hot_seat = none;
    link.turn_minutes = none;
    link.turn_bar_allowed = none;
    link.session_running = none;
    link.panel_hidden = none;
    link.boxes_muted = none;
    link.message_box_glyphs = usual_glyphs;
    link.in_race_weekend = none;
    link.in_start_menu = none;
    link.several_players = none;
    link.on_click = no_click;
    link.on_calendar_event = nothing;
    link.on_frame_end = nothing;
    link.on_timer_tick = no_tick;
    link.run_turn_card = nothing;
    link.on_turn_time_up = nothing;
    link.step_date = clock_stays;
    link.set_date = keep_no_date;
    link.select_offer_field = no_field;
    link.on_exit = nothing;
    return link;
}

constexpr int kDisplayKinds = static_cast<int>(DisplayKind::count);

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

DisplayRenderer g_display_renderers[kDisplayKinds] = {};

// A kind nobody draws: one of these per kind, so the trace names it.
template <int Kind>
void draw_nothing(ScreenElement&) {
    trace_empty_slot("display", kDisplayKindNames[Kind]);
}

template <int... Kinds>
constexpr std::array<DisplayRenderer, kDisplayKinds> make_empty_renderers(std::integer_sequence<int, Kinds...>) {
    return {draw_nothing<Kinds>...};
}
constexpr std::array<DisplayRenderer, kDisplayKinds> kEmptyRenderers =
    make_empty_renderers(std::make_integer_sequence<int, kDisplayKinds>{});

} // namespace

constinit GameLink g_game_link = no_game();

void reset_game_link() { g_game_link = no_game(); }

void install_display_renderer(DisplayKind kind, DisplayRenderer renderer) {
    const int k = static_cast<int>(kind);
    if (k >= 0 && k < static_cast<int>(DisplayKind::count)) g_display_renderers[k] = renderer;
}

DisplayRenderer display_renderer(DisplayKind kind) {
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= kDisplayKinds) return kEmptyRenderers[0];
    return g_display_renderers[k] != nullptr ? g_display_renderers[k] : kEmptyRenderers[k];
}

void reset_display_renderers() {
    for (DisplayRenderer& r : g_display_renderers) r = nullptr;
}

const char* display_kind_name(int32_t kind) { return kind >= 0 && kind < kDisplayKinds ? kDisplayKindNames[kind] : "?"; }

SlotTable describe_display_renderer_slots() {
    return describe_slot_array("display", g_display_renderers, display_kind_name);
}
