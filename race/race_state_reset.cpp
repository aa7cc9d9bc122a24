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
#include "race/tyre_compound_screen.h"
#include "race/weekend_overview_screen.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_auto_camera{g_auto_camera};
const StartValue s_crew_animations_idle{g_crew_animations_idle};
const StartValue s_crew_last_animation_value{g_crew_last_animation_value};
const StartValue s_dev_master_switch{g_dev_master_switch};
const StartValue s_dev_switches{g_dev_switches};
const StartValue s_flying_laps_allowed{g_flying_laps_allowed};
const StartValue s_garage_camera{g_garage_camera};
const StartValue s_gauge_level{g_gauge_level};
const StartValue s_human_player_count{g_human_player_count};
const StartValue s_info_first_car{g_info_first_car};
const StartValue s_inspection_list{g_inspection_list};
const StartValue s_last_row{g_last_row};
const StartValue s_live_race_step_cap{g_live_race_step_cap};
const StartValue s_monitor_timing_point{g_monitor_timing_point};
const StartValue s_named_setup_mode{g_named_setup_mode};
const StartValue s_option_auto_crew{g_option_auto_crew};
const StartValue s_option_films{g_option_films};
const StartValue s_option_pit_screen{g_option_pit_screen};
const StartValue s_overhead_height{g_overhead_height};
const StartValue s_pit_return_screen{g_pit_return_screen};
const StartValue s_preset_track{g_preset_track};
const StartValue s_race_display_view{g_race_display_view};
const StartValue s_record_laps_max{g_record_laps_max};
const StartValue s_record_laps_tenths{g_record_laps_tenths};
const StartValue s_refuel_laps{g_refuel_laps};
const StartValue s_return_screen{g_return_screen};
const StartValue s_sim_speed{g_sim_speed};
const StartValue s_telemetry_fresh{g_telemetry_fresh};
const StartValue s_test_run_entries{g_test_run_entries};
const StartValue s_timing_list_top{g_timing_list_top};
const StartValue s_timing_point{g_timing_point};
const StartValue s_timing_row_car{g_timing_row_car};
const StartValue s_track_preset_mode{g_track_preset_mode};
const StartValue s_view_size_applied{g_view_size_applied};
const StartValue s_weekend_return_state{g_weekend_return_state};
const StartValue s_weekend_saved_players{g_weekend_saved_players};
const StartValue s_weekend_saved_race{g_weekend_saved_race};
const StartValue s_workshop_code{g_workshop_code};

} // namespace

void reset_race_state() {
    reset_car_screen_loop_words();
    reset_weekend_screen_cycle_words();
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
    reset_race_weekend_words();
    reset_results_screen_words();
    reset_schedule_screen_words();
    reset_session_renderers_words();
    reset_session_car_sprites();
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
    reset_race_session_words();
    reset_car_view_states();
    reset_garage_view_words();
    reset_race_shown_words();
    s_auto_camera.put_back();
    s_crew_animations_idle.put_back();
    s_crew_last_animation_value.put_back();
    s_dev_master_switch.put_back();
    s_dev_switches.put_back();
    s_flying_laps_allowed.put_back();
    s_garage_camera.put_back();
    s_gauge_level.put_back();
    s_human_player_count.put_back();
    s_info_first_car.put_back();
    s_inspection_list.put_back();
    s_last_row.put_back();
    s_live_race_step_cap.put_back();
    s_monitor_timing_point.put_back();
    s_named_setup_mode.put_back();
    s_option_auto_crew.put_back();
    s_option_films.put_back();
    s_option_pit_screen.put_back();
    s_overhead_height.put_back();
    s_pit_return_screen.put_back();
    s_preset_track.put_back();
    s_race_display_view.put_back();
    s_record_laps_max.put_back();
    s_record_laps_tenths.put_back();
    s_refuel_laps.put_back();
    s_return_screen.put_back();
    s_sim_speed.put_back();
    s_telemetry_fresh.put_back();
    s_test_run_entries.put_back();
    s_timing_list_top.put_back();
    s_timing_point.put_back();
    s_timing_row_car.put_back();
    s_track_preset_mode.put_back();
    s_view_size_applied.put_back();
    s_weekend_return_state.put_back();
    s_weekend_saved_players.put_back();
    s_weekend_saved_race.put_back();
    s_workshop_code.put_back();
    reset_to_zero(g_air_temperature);
    reset_to_zero(g_auto_refuel);
    reset_to_zero(g_caption_text);
    reset_to_zero(g_car_allocation);
    reset_to_zero(g_clock_digits);
    reset_to_zero(g_crew_animation_stage);
    reset_to_zero(g_digit_font);
    reset_to_zero(g_driver_tab_switch);
    reset_to_zero(g_drop_due_events);
    reset_to_zero(g_followed_row);
    reset_to_zero(g_garage_drawn_camera);
    reset_to_zero(g_garage_frames);
    reset_to_zero(g_garage_session_live);
    reset_to_zero(g_garage_session_request);
    reset_to_zero(g_garage_steps);
    reset_to_zero(g_hub_auto_request);
    reset_to_zero(g_hub_follow_request);
    reset_to_zero(g_humidity);
    reset_to_zero(g_inspection_car);
    reset_to_zero(g_inspection_count);
    reset_to_zero(g_inspection_results);
    reset_to_zero(g_inspection_weights);
    reset_to_zero(g_last_click_id);
    reset_to_zero(g_map_mode_toggle);
    reset_to_zero(g_monitor_font);
    reset_to_zero(g_monitor_row_dots);
    reset_to_zero(g_monitor_row_font);
    reset_to_zero(g_naming_slot);
    reset_to_zero(g_new_turn);
    reset_to_zero(g_onboard_backward);
    reset_to_zero(g_overtaking_films);
    reset_to_zero(g_overtaking_zone_count);
    reset_to_zero(g_overtaking_zones);
    reset_to_zero(g_overview_open);
    reset_to_zero(g_palette_replaced);
    reset_to_zero(g_panel_bar_built);
    reset_to_zero(g_pit_check_result);
    reset_to_zero(g_pit_crew);
    reset_to_zero(g_pit_picture);
    reset_to_zero(g_pit_stop_running);
    reset_to_zero(g_planned_stop_count);
    reset_to_zero(g_player_colours_shown);
    reset_to_zero(g_quick_start);
    reset_to_zero(g_race_actor_calls);   // filled again by install_game_hooks
    reset_to_zero(g_race_running);
    reset_to_zero(g_race_started);
    reset_to_zero(g_rain_amount);
    reset_to_zero(g_record_drag);
    reset_to_zero(g_record_drag_y);
    reset_to_zero(g_recording_allowed);
    reset_to_zero(g_result_row_count);
    reset_to_zero(g_result_rows);
    reset_to_zero(g_results_booked);
    reset_to_zero(g_saved_gap_texts);
    reset_to_zero(g_saved_stop_plans);
    reset_to_zero(g_saved_timing_rows);
    reset_to_zero(g_scripted_result);
    reset_to_zero(g_scripted_result_count);
    reset_to_zero(g_session_3d_view);
    reset_to_zero(g_session_frames);
    reset_to_zero(g_session_last_frame_steps);
    reset_to_zero(g_session_prompt);
    reset_to_zero(g_session_runs_made);
    reset_to_zero(g_session_started);
    reset_to_zero(g_setup_in_weekend);
    reset_to_zero(g_setup_linked);
    reset_to_zero(g_skip_session_pending);
    reset_to_zero(g_split_copy_held);
    reset_to_zero(g_stopwatch_digits);
    reset_to_zero(g_switch_player_pending);
    reset_to_zero(g_tactics_car);
    reset_to_zero(g_tactics_cell);
    reset_to_zero(g_tactics_cell_editing);
    reset_to_zero(g_tactics_cell_texts);
    reset_to_zero(g_test_repair_slots);
    reset_to_zero(g_test_session_flag);
    reset_to_zero(g_too_few_qualified);
    reset_to_zero(g_track_state_dirty);
    reset_to_zero(g_track_temperature);
    reset_to_zero(g_turn_end_fade);
    reset_to_zero(g_tyre_screen_car);
    reset_to_zero(g_tyres_specified);
    reset_to_zero(g_weather_may_improve);
    reset_to_zero(g_weather_may_worsen);
    reset_to_zero(g_weekend_active);
    reset_to_zero(g_weekend_day_start);
    reset_to_zero(g_weekend_hub_done);
    reset_to_zero(g_weekend_saved_slots);
    reset_to_zero(g_weekend_screen_request);
    reset_to_zero(g_wind_direction);
    reset_to_zero(g_wind_speed);
    reset_to_zero(g_wing_search_running);
    reset_to_zero(g_winner_lap_taken_back);
}
