// The engine's one link to the game above it. The game sets the words the
// engine acts on and fills the questions, the callbacks and the display
// renderers once at start-up; until then (and in tests that set their own)
// the words describe a game with nothing running and every call answers
// neutrally, tracing its empty slot once (engine/slot_tables.h). The words
// the engine writes for the game live with the engine's parts that write
// them. The engine never includes a header of the game's folders.
#pragma once
#include <cstdint>

#include "engine/game_date.h"
#include "engine/slot_tables.h"

struct ScreenElement;

// The palette offsets in QX_E.RSC of a team's two colour schemes (the
// TeamRecord words at 220 and 224); 0 = none.
struct TeamPalettes {
    uint32_t first;
    uint32_t second;
};

// The words the game sets; the engine acts on them.
struct GameLink {
    // The 3D view presents the display (the cursor is composed over it, the
    // turn bar counts the weekend's minutes).
    int32_t view_owns_display;
    // The view has shown a frame since it took the display.
    int32_t view_frame_shown;
    // Hover buttons never erase (the weekend's screens that keep them).
    int32_t keep_hover;
    // The running screen shows the status panel; lights 1..8 of its icons.
    int32_t status_panel_shown;
    int32_t status_lights[9];
    // The 3D view's colour buffer (null until it renders).
    uint8_t* view_pixels;
    // The running screen's dispatcher: a clicked element with the action
    // code of the input pass (the screen's code, 0 for location elements).
    // Each screen sets its own; none before the first.
    void (*on_click)(ScreenElement* element, int32_t action);
};

// The questions the engine asks about the game in progress; the game fills
// them at start-up. Ask through ask_service("game-question", ...): an empty
// slot answers as a game with nothing running would (no team, one player,
// month 1, no session).
struct GameQuestions {
    int32_t (*current_team)();               // 0 = none
    int32_t (*player_team)(int32_t player);  // 0 = no such player
    int32_t (*players_left)();
    TeamPalettes (*team_palettes)(int32_t team);
    int32_t (*weekend_session)();
    int32_t (*turn_signal)();
    int32_t (*player_colours_shown)();
    int32_t (*current_month)();
    int32_t (*season_ended)();
    // More than one player plays: the turn bar and its timer run.
    int32_t (*hot_seat)();
    // The minutes a hot-seat turn lasts now.
    int32_t (*turn_minutes)();
    // The turn bar may show now (several players, not a session that hides it).
    int32_t (*turn_bar_allowed)();
    // A race session runs: the cursor is not drawn with the elements.
    int32_t (*session_running)();
    // The status panel's hotspots are not tested (inside a session).
    int32_t (*panel_hidden)();
    // Message boxes answer at once without showing (overdue events run).
    int32_t (*boxes_muted)();
    // The glyph set (a resource offset) message boxes use now; 0 = the usual.
    uint32_t (*message_box_glyphs)();
    // For the help pages: the race weekend runs; the start menu runs; more
    // than one player plays.
    int32_t (*in_race_weekend)();
    int32_t (*in_start_menu)();
    int32_t (*several_players)();
};

// What the engine tells the game; call through call_service("game-callback", ...).
struct GameCallbacks {
    // End of every frame: a pending calendar event, then the global checks
    // (rule notice, end of a hot-seat turn, change of player).
    void (*on_calendar_event)();
    void (*on_frame_end)();
    // The game's part of the 100 Hz tick (session clocks); the engine steps
    // the race sound's fade itself after it.
    void (*on_timer_tick)(int32_t tick_count);
    // The hot-seat turn card (film 999).
    void (*run_turn_card)();
    // The active player's turn time has run out.
    void (*on_turn_time_up)();
    // A date display's day (part 1) or month (part 2) was clicked: moves
    // the game clock.
    void (*step_date)(int32_t part);
    // Writes the game date (the start date the fonts' loader sets).
    void (*set_date)(const GameDate& date);
    // The negotiation room opens a field for editing (see g_offer_field,
    // engine/behaviours.h); 199 when another marker takes over.
    void (*select_offer_field)(int32_t field);
    // The game's part of the orderly exit (player blocks, working files),
    // after text mode is back and before the settings are written.
    void (*on_exit)();
    // An animation element has run to its end and stopped.
    void (*on_animation_stopped)();
};

extern GameLink g_game_link;
extern GameQuestions g_game_questions;
extern GameCallbacks g_game_callbacks;

// Puts back the words of a game with nothing running and empties the
// questions and the callbacks (the engine's words the game reads too).
void reset_game_link();

// Display kinds whose drawing belongs to the game's screens. The game
// installs a renderer per kind; a kind with none draws nothing.
enum class DisplayKind : int32_t {
    digit_number, lap_time_digits, clock_digits, stopwatch_digits, digit_string,
    fuel_gauge_bar, vertical_bar, range_bar, percent_gauge, ratio_gauge, repeated_icons,
    scale_marker, element_with_side_lines, styled_text, car_driver_label, timing_monitor_row,
    timing_rows, track_map_dots, track_map, weather_graph, track_state, wind_gauge,
    film_caption, setup_scale, double_bar, two_colour_frame,
    bar_gauge, part_datasheet, leaders_slider_move, leaders_slider,
    balance_page, supplier_description, fax_text, stats_page,
    count
};
using DisplayRenderer = void (*)(ScreenElement& e);

void install_display_renderer(DisplayKind kind, DisplayRenderer renderer);
// The kind's renderer, or one that draws nothing and traces
// "display.<kind> not installed" once.
DisplayRenderer display_renderer(DisplayKind kind);
// Forgets every installed renderer.
void reset_display_renderers();
// The kind's name ("track_map"), and the renderers' slots by those names.
const char* display_kind_name(int32_t kind);
SlotTable describe_display_renderer_slots();
