// The race's globals back to their start-up values.
#include "race/race_state_reset.h"

#include "race/race_session.h"

#include "race/car_results.h"
#include "race/car_views.h"
#include "race/developer_screen.h"
#include "race/digit_glyphs.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "race/monitor_row_font.h"
#include "race/participants.h"
#include "race/pit_box.h"
#include "race/pit_crew.h"
#include "race/pit_lane.h"
#include "race/pit_panel.h"
#include "race/pit_planner.h"
#include "race/pit_stop_screen.h"
#include "race/pit_tactics.h"
#include "race/race_display_view.h"
#include "race/race_info_screen.h"
#include "race/race_output.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/renderers.h"
#include "race/screen_words.h"
#include "race/session_cars.h"
#include "race/session_clock.h"
#include "race/session_results.h"
#include "race/setup_presets_panel.h"
#include "race/setup_screen.h"
#include "race/sim_words.h"
#include "race/technical_inspection.h"
#include "race/timing_monitor_screen.h"
#include "race/tyre_sets_screen.h"
#include "race/weather.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_test_run.h"
#include "race/weekend_words.h"
#include "race/car_screen_loop.h"
#include "race/weekend_screen_cycle.h"
#include "race/inspection_screen.h"
#include "race/participants_screen.h"
#include "race/pit_box_screen.h"
#include "race/pit_wall_screen.h"
#include "race/results_screen.h"
#include "race/schedule_screen.h"
#include "race/session_car_sprites.h"
#include "race/session_renderers.h"
#include "race/session_pictures.h"
#include "race/tyre_compound_screen.h"
#include "race/weekend_overview_screen.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_dev_master_switch{g_dev_master_switch};
// Each of these objects is built once, when this file's globals are initialised; reset_race_state
// later calls put_back on each one, so these globals return to their loaded values rather than to
// zero.
const StartValue s_dev_switches{g_dev_switches};
const StartValue s_race_display_view{g_race_display_view};
const StartValue s_sim_speed{g_sim_speed};
const StartValue s_test_run_entries{g_test_run_entries};
const StartValue s_timing_point{g_timing_point};
const StartValue s_timing_row_car{g_timing_row_car};

} // namespace

// Works in three stages: each race file's own reset function, then the captured initialised
// globals written back, then every remaining global cleared through reset_to_zero. One call brings
// all of race/ back to its start-up state.
void reset_race_state() {
    reset_car_screen_loop_words();
    reset_car_views_words();
    reset_pit_lane_words();
    reset_developer_screen_words();
    reset_garage_view_screen_words();
    reset_garage_session_screen_words();
    reset_inspection_screen_words();
    reset_monitor_row_font_words();
    reset_participants_screen_words();
    reset_pit_box_screen_words();
    reset_pit_panel_words();
    reset_pit_stop_screen_words();
    reset_pit_wall_screen_words();
    reset_race_info_screen_words();
    // Zeroes g_unseen_grid and g_unseen_grid_set, so restore_kept_grid leaves g_result_order alone
    // until a later qualifying keeps a grid again.
    reset_race_weekend_words();
    reset_results_screen_words();
    reset_schedule_screen_words();
    reset_session_renderers_words();
    reset_session_car_sprites();
    reset_session_pictures();
    reset_setup_presets_panel_words();
    reset_setup_screen_words();
    reset_timing_monitor_screen_words();
    reset_tyre_compound_screen_words();
    reset_tyre_sets_screen_words();
    reset_weekend_overview_screen_words();
    reset_weekend_spine_words();
    reset_weekend_test_run_words();
    reset_race_session();
    reset_timing_monitor_words();
    reset_pit_tactics_words();
    reset_participants_words();
    reset_panel_bar_words();
    reset_setup_presets_panel();
    reset_race_info_words();
    reset_race_display_view();
    reset_pit_box_words();
    // Both this call and reset_race_session_screen_words further down run. This one gives the
    // session screen its new-weekend words; the later one gives its file words their start-up
    // values.
    reset_race_session_words();
    clear_car_view_states();
    reset_garage_view_words();
    reset_race_shown_words();
    reset_garage_view_screen_record();
    reset_pit_crew_words();
    // The developer switches are initialised globals, so they get back their loaded values, not
    // zero.
    s_dev_master_switch.put_back();
    s_dev_switches.put_back();
    reset_pit_box_record();
    reset_race_info_screen_record();
    reset_weekend_words_record();
    reset_technical_inspection_words();
    // Rebuilds the weekend record from its defaults: no scripted result (count 0), player colours
    // not shown, and g_live_race_step_cap back to 80000. After this, the unseen weekend again
    // races through the session step instead of the off-screen race.
    reset_race_weekend_record();
    reset_timing_monitor_screen_record();
    reset_setup_presets_panel_record();
    reset_pit_stop_screen_record();
    s_race_display_view.put_back();
    // The simulation speed returns to its loaded value, which reset_to_zero would not give.
    s_sim_speed.put_back();
    s_test_run_entries.put_back();
    s_timing_point.put_back();
    s_timing_row_car.put_back();
    // From here on, globals whose start-up value is zero are cleared whole, arrays included, as
    // g_unseen_grid is above.
    reset_to_zero(g_air_temperature);
    reset_to_zero(g_auto_refuel);
    reset_race_session_screen_words();
    reset_to_zero(g_car_allocation);
    reset_digit_glyphs_words();
    reset_to_zero(g_driver_tab_switch);
    reset_to_zero(g_garage_session_live);
    reset_to_zero(g_humidity);
    reset_to_zero(g_monitor_font);
    reset_to_zero(g_monitor_row_dots);
    reset_to_zero(g_monitor_row_font);
    reset_to_zero(g_overtaking_films);
    reset_to_zero(g_overtaking_zone_count);
    reset_to_zero(g_overtaking_zones);
    reset_to_zero(g_panel_bar_built);
    reset_to_zero(g_pit_picture);
    reset_pit_tactics_record();
    reset_to_zero(g_quick_start);
    reset_to_zero(g_race_actor_calls);   // filled again by install_game_hooks
    // All of the weather words (rain, temperatures, humidity, wind) are cleared; the next
    // weekend's open_weekend calls roll_weekend_weather and roll_session_weather again.
    reset_to_zero(g_rain_amount);
    // Session results are reset through their file's own function, not by zeroing here.
    reset_session_results_words();
    reset_to_zero(g_setup_in_weekend);
    reset_to_zero(g_setup_linked);
    reset_to_zero(g_test_repair_slots);
    reset_to_zero(g_track_temperature);
    reset_to_zero(g_tyre_screen_car);
    reset_to_zero(g_tyres_specified);
    reset_to_zero(g_weather_may_improve);
    reset_to_zero(g_weather_may_worsen);
    reset_to_zero(g_weekend_saved_slots);
    reset_to_zero(g_weekend_screen_request);
    reset_to_zero(g_wind_direction);
    reset_to_zero(g_wind_speed);
    reset_to_zero(g_wing_search_running);
}
