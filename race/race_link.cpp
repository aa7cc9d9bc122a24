#include "race/race_link.h"

#include "engine/screen_codes.h"
#include "engine/game_link.h"
#include "race/garage_session_screen.h"
#include "race/race_weekend.h"
#include "race/pit_crew.h"
#include "world/calendar_events.h"
#include "race/race_display_view.h"
#include "race/race_info_screen.h"
#include "race/schedule_screen.h"
#include "race/renderers.h"
#include "race/session_renderers.h"
#include "platform/trace.h"
#include "race/session_clock.h"
#include "race/session_step.h"
#include "engine/screen_loop_words.h"
#include "world/weekend_state.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "world/game_clock.h"

namespace {

void advance_session_clocks(int32_t) {
    if (!g_session_clock_running) return;
    if (g_session_clock_steps) {
        ++g_session_clock_ticks;
        return;
    }
    g_date.time_of_day += 1;
    g_session_elapsed += 1;
    g_race_timer += 1;
    g_session_timer += 1;
    g_session_time_left -= 1;
}

} // namespace

void install_race_renderers() {
    install_display_renderer(DisplayKind::digit_number, draw_digit_number);
    install_display_renderer(DisplayKind::lap_time_digits, draw_lap_time_digits);
    install_display_renderer(DisplayKind::clock_digits, draw_clock_digits);
    install_display_renderer(DisplayKind::stopwatch_digits, draw_stopwatch_digits);
    install_display_renderer(DisplayKind::digit_string, draw_digit_string);
    install_display_renderer(DisplayKind::fuel_gauge_bar, draw_fuel_gauge_bar);
    install_display_renderer(DisplayKind::vertical_bar, draw_vertical_bar);
    install_display_renderer(DisplayKind::range_bar, draw_range_bar);
    install_display_renderer(DisplayKind::percent_gauge, draw_percent_gauge);
    install_display_renderer(DisplayKind::ratio_gauge, draw_ratio_gauge);
    install_display_renderer(DisplayKind::repeated_icons, draw_repeated_icons);
    install_display_renderer(DisplayKind::scale_marker, draw_scale_marker);
    install_display_renderer(DisplayKind::element_with_side_lines, draw_element_with_side_lines);
    install_display_renderer(DisplayKind::styled_text, draw_styled_text);
    install_display_renderer(DisplayKind::car_driver_label, draw_car_driver_label);
    install_display_renderer(DisplayKind::timing_monitor_row, draw_timing_monitor_row);
    install_display_renderer(DisplayKind::timing_rows, draw_timing_rows);
    install_display_renderer(DisplayKind::track_map_dots, draw_track_map_dots);
    install_display_renderer(DisplayKind::track_map, draw_lap_trace);
    install_display_renderer(DisplayKind::weather_graph, draw_weather_graph);
    install_display_renderer(DisplayKind::setup_scale, draw_setup_scale);
    install_display_renderer(DisplayKind::double_bar, draw_double_bar);
    install_display_renderer(DisplayKind::two_colour_frame, draw_two_colour_frame);
    install_display_renderer(DisplayKind::track_state, draw_track_state);
    install_display_renderer(DisplayKind::film_caption, update_film_caption);
    install_display_renderer(DisplayKind::wind_gauge, draw_wind_gauge);
}

namespace {

constexpr int32_t kTurnEndStep = kWeekendOverviewScreen;   // the weekend hub's step that hands the turn on

// The screens that run a session beneath them and end with it.
bool watches_session(WeekendState state) {
    return state == WeekendState::GarageSession || state == WeekendState::Session ||
           state == WeekendState::GarageView || state == WeekendState::TimingMonitor ||
           state == WeekendState::RaceInfo || state == WeekendState::Schedule;
}

// A turn's playing time ran out at the race weekend: a session that has
// begun ends, and the weekend's next step hands the turn on. A test day
// whose session has not begun is over as well: its session counts as begun
// and ended at once, on the "GARAGE" screen's way out, which ends the day.
// A screen that takes the time-up itself is not left by it, so that none
// is built again only to close: the overview locks itself, the hub opens
// the overview by its request, and a screen that runs the session ends
// with it on its next frame. Any other screen is left, and the weekend
// goes on from there (run_race_weekend).
void end_weekend_turn_time() {
    plat::trace("race-weekend", "turn time up");
    const bool session_ran = session_is_running();
    if (g_test_run == 0) g_hub_auto_request = kTurnEndStep;
    const bool kept = g_overview_open != 0 || (session_ran && watches_session(g_weekend_state)) ||
                      (g_test_run == 0 && g_active_leave_flag == &g_weekend_hub_done);
    if (g_test_run != 0 && !g_test_session_flag) {
        plat::trace("race-weekend", "test day closed");
        g_weekend_day_start = 0;
        g_test_track_open = 1;
        g_test_session_flag = 1;
        g_session_started = 1;
        g_garage_session_live = 1;
        set_weekend_state(WeekendState::GarageSession);
    }
    if (g_session_started) g_session_over = 1;
    if (kept) {
        g_screen_done = 0;
        if (g_active_leave_flag != nullptr) *g_active_leave_flag = 0;
    }
}

} // namespace

void install_race_link() {
    g_calendar_services.weekend_time_up = end_weekend_turn_time;
    install_race_renderers();
    install_race_display_view();
    g_game_questions.player_colours_shown = [] { return g_player_colours_shown; };
    g_game_callbacks.on_timer_tick = advance_session_clocks;
    g_game_callbacks.on_animation_stopped = check_overlay_objects;
}
