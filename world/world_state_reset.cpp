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
#include "world/weekend_seats.h"
#include "world/ledger.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/multiplayer_settings.h"
#include "world/new_game_services.h"
#include "world/objectives.h"
#include "world/office_services.h"
#include "world/part_preview_services.h"
#include "world/part_tables.h"
#include "world/pit_options.h"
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
const StartValue s_all_passed{g_all_passed};
// Each StartValue is built when this file's statics are initialised. It can only copy a global's
// start value if that global was already initialised by then, which holds for globals given
// constant initialisers. g_team_class, for example, starts at the class defaults.
const StartValue s_car_view{g_car_view};
const StartValue s_design_model_preset{g_design_model_preset};
const StartValue s_hq_screen{g_hq_screen};
const StartValue s_mission{g_mission};
const StartValue s_site_screen{g_site_screen};
const StartValue s_team_class{g_team_class};

} // namespace

// The globals are reset in no required order except the first step. The individual reset_
// functions restore the words that their files own, including non-zero defaults such as the team
// list. reset_to_zero serves globals whose start value is all zeros, and put_back serves the
// globals captured above.
void reset_world_state() {
    // Player blocks are freed while the block records still name them; g_player_blocks itself is
    // only zeroed further down.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    reset_live_player();   // the folders' screen words in it come back with install_game_hooks
    reset_race_evaluation_words();
    reset_world_database_words();
    reset_race_view_record();
    reset_pit_options();
    reset_to_zero(g_multiplayer_settings);
    s_all_passed.put_back();
    reset_calendar_words();
    s_car_view.put_back();
    reset_season_words();
    reset_players_record();
    s_design_model_preset.put_back();
    // Restores the championship team order, its count and the reigning champion index 1, not
    // zeros.
    reset_world_tables();
    reset_game_state_words();
    s_hq_screen.put_back();
    reset_regulation_words();
    s_mission.put_back();
    reset_weekend_state_words();
    reset_car_usable_words();
    s_site_screen.put_back();
    // Brings every team's class back to the defaults, so that a later load keeps the strengths
    // from the file.
    s_team_class.put_back();
    reset_clock_words();
    reset_to_zero(g_ballast_shortfall);
    reset_hub_words();
    // The service tables are zeroed like any other global, so whatever fills them must run again
    // after this reset before their entries are called.
    reset_to_zero(g_calendar_services);
    reset_player_tables();
    reset_to_zero(g_car_rating_services);
    reset_to_zero(g_clock_steps);
    reset_to_zero(g_contract_services);
    reset_to_zero(g_development_services);
    reset_to_zero(g_editor_services);
    reset_to_zero(g_engine_rule_services);
    reset_to_zero(g_goto_screen);
    reset_hot_seat_words();
    reset_to_zero(g_hq_hub_done);
    reset_to_zero(g_hq_leave);
    reset_to_zero(g_inspection_services);
    reset_to_zero(g_weekend_seat_services);
    reset_to_zero(g_just_loaded);
    reset_save_slot_words();
    reset_player_block_words();
    reset_to_zero(g_location_mode);
    reset_to_zero(g_new_game_services);
    reset_to_zero(g_objective_settings);
    reset_to_zero(g_office_services);
    reset_to_zero(g_overlay_gap);
    reset_to_zero(g_overlay_line);
    reset_to_zero(g_overlay_title);
    reset_lineup_words();
    reset_to_zero(g_part_preview_services);
    reset_to_zero(g_part_template);
    reset_to_zero(g_player_blocks);
    reset_to_zero(g_player_state);
    reset_to_zero(g_race_evaluation_services);
    reset_to_zero(g_race_scene_services);
    reset_to_zero(g_race_view_services);
    reset_to_zero(g_result_count);
    reset_to_zero(g_result_order);
    // Both the data-file notice and its told flag go back to zero, so the notice can be given
    // again after the reset.
    reset_to_zero(g_data_file_notice);
    reset_to_zero(g_data_file_notice_told);
    reset_data_file_words();
    reset_to_zero(g_save_step_hook);
    reset_to_zero(g_saved_copies_damaged);
    reset_to_zero(g_season_end_services);
    reset_to_zero(g_seasons_total);
    reset_to_zero(g_session_dates);
    reset_to_zero(g_site_hub_done);
    reset_to_zero(g_site_leave);
    reset_to_zero(g_stats_services);
    reset_to_zero(g_sub_screen_open);
    reset_to_zero(g_team_stats);
    reset_to_zero(g_telemetry_view);
}
