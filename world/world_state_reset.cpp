// The world's globals back to their start-up values.
#include "world/data_files.h"
#include "world/world_state_reset.h"

#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/car_ratings.h"
#include "world/car_usable.h"
#include "world/car_weight.h"
#include "world/clock_steps.h"
#include "world/contracts.h"
#include "world/credits.h"
#include "world/design_store.h"
#include "world/development_services.h"
#include "world/editor_services.h"
#include "world/engine_rule_services.h"
#include "world/faxes.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/initial_parts.h"
#include "world/inspection_services.h"
#include "world/ledger.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/new_game_services.h"
#include "world/objectives.h"
#include "world/office_services.h"
#include "world/part_preview_services.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/live_player.h"
#include "world/players.h"
#include "world/press_words.h"
#include "world/race_evaluation.h"
#include "world/race_scene_services.h"
#include "world/race_view_services.h"
#include "world/race_view_words.h"
#include "world/regulations.h"
#include "world/save_games.h"
#include "world/save_slots.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world/setup_presets.h"
#include "world/start_lineup.h"
#include "world/stats_services.h"
#include "world/test_drive_state.h"
#include "world/weekend_state.h"
#include "world/world_database.h"
#include "world/world_tables.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_accident_cars{g_accident_cars};
const StartValue s_all_passed{g_all_passed};
const StartValue s_buildings_screen_type{g_buildings_screen_type};
const StartValue s_car_view{g_car_view};
const StartValue s_constructors_champion{g_constructors_champion};
const StartValue s_current_team{g_current_team};
const StartValue s_design_model_preset{g_design_model_preset};
const StartValue s_drivers_champion{g_drivers_champion};
const StartValue s_game_state{g_game_state};
const StartValue s_hq_screen{g_hq_screen};
const StartValue s_max_height{g_max_height};
const StartValue s_max_length{g_max_length};
const StartValue s_max_width{g_max_width};
const StartValue s_min_weight{g_min_weight};
const StartValue s_mission{g_mission};
const StartValue s_objectives_off{g_objectives_off};
const StartValue s_player_count{g_player_count};
const StartValue s_players_left{g_players_left};
const StartValue s_saved_detail_level{g_saved_detail_level};
const StartValue s_session_kind{g_session_kind};
const StartValue s_setup_car{g_setup_car};
const StartValue s_site_screen{g_site_screen};
const StartValue s_team_class{g_team_class};
const StartValue s_team_count{g_team_count};
const StartValue s_team_list{g_team_list};
const StartValue s_training_day_allowance{g_training_day_allowance};
const StartValue s_turn_order{g_turn_order};
const StartValue s_turn_position{g_turn_position};
const StartValue s_weather{g_weather};
const StartValue s_world_turn{g_world_turn};

} // namespace

void reset_world_state() {
    for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    reset_live_player();   // the folders' screen words in it come back with install_game_hooks
    reset_race_evaluation_words();
    reset_world_database_words();
    s_accident_cars.put_back();
    s_all_passed.put_back();
    s_buildings_screen_type.put_back();
    s_car_view.put_back();
    s_constructors_champion.put_back();
    s_current_team.put_back();
    s_design_model_preset.put_back();
    s_drivers_champion.put_back();
    s_game_state.put_back();
    s_hq_screen.put_back();
    s_max_height.put_back();
    s_max_length.put_back();
    s_max_width.put_back();
    s_min_weight.put_back();
    s_mission.put_back();
    s_objectives_off.put_back();
    s_player_count.put_back();
    s_players_left.put_back();
    s_saved_detail_level.put_back();
    s_session_kind.put_back();
    s_setup_car.put_back();
    s_site_screen.put_back();
    s_team_class.put_back();
    s_team_count.put_back();
    s_team_list.put_back();
    s_training_day_allowance.put_back();
    s_turn_order.put_back();
    s_turn_position.put_back();
    s_weather.put_back();
    s_world_turn.put_back();
    reset_to_zero(g_advertising_areas);
    reset_to_zero(g_ai_runs_started);
    reset_to_zero(g_ballast_shortfall);
    reset_to_zero(g_building_types);
    reset_to_zero(g_buildings_screen_open);
    reset_to_zero(g_calendar_services);
    reset_to_zero(g_car1_loaded);
    reset_to_zero(g_car2_loaded);
    reset_to_zero(g_car_rating_services);
    reset_to_zero(g_car_setups);
    reset_to_zero(g_car_slot_count);
    reset_to_zero(g_car_slots);
    reset_to_zero(g_car_view_states);
    reset_to_zero(g_career_over);
    reset_to_zero(g_clock_steps);
    reset_to_zero(g_contract_services);
    reset_to_zero(g_development_services);
    reset_to_zero(g_discard_due_events);
    reset_to_zero(g_drivers);
    reset_to_zero(g_editor_services);
    reset_to_zero(g_end_reason);
    reset_to_zero(g_engine_rule_services);
    reset_to_zero(g_engineers);
    reset_to_zero(g_engines);
    reset_to_zero(g_fax_tray_reset);
    reset_to_zero(g_followed_car);
    reset_to_zero(g_from_wind_tunnel);
    reset_to_zero(g_garage_large_layout);
    reset_to_zero(g_goto_screen);
    reset_to_zero(g_hot_seat);
    reset_to_zero(g_hq_hub_done);
    reset_to_zero(g_hq_leave);
    reset_to_zero(g_in_weekend_workshop);
    reset_to_zero(g_inspection_services);
    reset_to_zero(g_just_loaded);
    reset_to_zero(g_last_slot);
    reset_to_zero(g_live_player_tables);
    reset_to_zero(g_location_mode);
    reset_to_zero(g_market_focus_requested);
    reset_to_zero(g_market_focus_surname);
    reset_to_zero(g_missed_race_count);
    reset_to_zero(g_mission_achieved);
    reset_to_zero(g_mission_failed);
    reset_to_zero(g_new_game_services);
    reset_to_zero(g_objective_settings);
    reset_to_zero(g_office_selection);
    reset_to_zero(g_office_services);
    reset_to_zero(g_overdue_mode);
    reset_to_zero(g_overlay_gap);
    reset_to_zero(g_overlay_line);
    reset_to_zero(g_overlay_mode);
    reset_to_zero(g_overlay_title);
    reset_to_zero(g_own_driver_slot);
    reset_to_zero(g_part_preview_services);
    reset_to_zero(g_part_template);
    reset_to_zero(g_player_blocks);
    reset_to_zero(g_player_state);
    reset_to_zero(g_player_team);
    reset_to_zero(g_race_evaluation_services);
    reset_to_zero(g_race_results);
    reset_to_zero(g_race_scene_services);
    reset_to_zero(g_race_view_services);
    reset_to_zero(g_result_count);
    reset_to_zero(g_result_order);
    reset_to_zero(g_rule_changed);
    reset_to_zero(g_save_slots);
    reset_to_zero(g_slot_table_rebuilt);
    reset_to_zero(g_data_file_notice);
    reset_to_zero(g_data_file_notice_told);
    reset_to_zero(g_save_step_hook);
    reset_to_zero(g_season_end_services);
    reset_to_zero(g_season_ended);
    reset_to_zero(g_season_reset_year);
    reset_to_zero(g_seasons_total);
    reset_to_zero(g_session_dates);
    reset_to_zero(g_session_day_reached);
    reset_to_zero(g_session_init_pending);
    reset_to_zero(g_short_building_type);
    reset_to_zero(g_site_hub_done);
    reset_to_zero(g_site_leave);
    reset_to_zero(g_skip_monthly_finance);
    reset_to_zero(g_spare_car_taken);
    reset_to_zero(g_sponsors);
    reset_to_zero(g_staff_market);
    reset_to_zero(g_staff_market_base);
    reset_to_zero(g_start_lineup);
    reset_to_zero(g_stats_services);
    reset_to_zero(g_sub_screen_open);
    reset_to_zero(g_team_aero_1);
    reset_to_zero(g_team_aero_2);
    reset_to_zero(g_team_aero_3);
    reset_to_zero(g_team_aero_samples);
    reset_to_zero(g_team_stats);
    reset_to_zero(g_team_taken);
    reset_to_zero(g_teams);
    reset_to_zero(g_telemetry_fresh_entry);
    reset_to_zero(g_telemetry_screen);
    reset_to_zero(g_telemetry_view);
    reset_to_zero(g_test_track);
    reset_to_zero(g_time_up_handled);
    reset_to_zero(g_total_laps);
    reset_to_zero(g_track_path);
    reset_to_zero(g_tracks);
    reset_to_zero(g_transporter_stock);
    reset_to_zero(g_turn_signal);
    reset_to_zero(g_turn_start_pending);
    reset_to_zero(g_turn_time_minutes);
    reset_to_zero(g_turn_time_up);
    reset_to_zero(g_tyre_stock);
    reset_to_zero(g_weather_rolled);
    reset_to_zero(g_weekend_clock_hold);
    reset_to_zero(g_weekend_over);
    reset_to_zero(g_weekend_state);
    reset_to_zero(g_weekend_turn_minutes_a);
    reset_to_zero(g_weekend_turn_minutes_b);
}
