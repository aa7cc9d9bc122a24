// Every slot table the program's folders call up through, described by
// name for the check of the empty slots (tests/game_slots_test.cpp). A
// table that gains a slot names it here: the build stops until it does.
#include "game/slot_tables.h"

#include "engine/game_link.h"
#include "race/race_output.h"
#include "view3d/race_simulation_calls.h"
#include "world/calendar_events.h"
#include "world/car_ratings.h"
#include "world/clock_steps.h"
#include "world/contracts.h"
#include "world/development_services.h"
#include "world/editor_services.h"
#include "world/engine_rule_services.h"
#include "world/inspection_services.h"
#include "world/new_game_services.h"
#include "world/office_services.h"
#include "world/part_preview_services.h"
#include "world/race_evaluation.h"
#include "world/race_scene_services.h"
#include "world/race_view_services.h"
#include "screens/screen_runners.h"
#include "world/season_end.h"
#include "world/stats_services.h"
#include "world/weekend_seats.h"

// Builds one entry per slot table, in the order pushed here. The label given with each table is
// the table part of a "<table>.<slot>" name, as the empty slot list and its trace use them.
std::vector<SlotTable> describe_game_slot_tables() {
    std::vector<SlotTable> tables;
    // The label "game-question" describes g_game_questions with 19 slots named. A slot the struct
    // gains but this list does not name is not covered by the check.
    tables.push_back(describe_slot_table("game-question", g_game_questions, {
        SLOT_NAME(GameQuestions, current_team),
        SLOT_NAME(GameQuestions, player_team),
        SLOT_NAME(GameQuestions, players_left),
        SLOT_NAME(GameQuestions, team_palettes),
        SLOT_NAME(GameQuestions, weekend_session),
        SLOT_NAME(GameQuestions, turn_signal),
        SLOT_NAME(GameQuestions, player_colours_shown),
        SLOT_NAME(GameQuestions, current_month),
        SLOT_NAME(GameQuestions, season_ended),
        SLOT_NAME(GameQuestions, hot_seat),
        SLOT_NAME(GameQuestions, turn_minutes),
        SLOT_NAME(GameQuestions, turn_bar_allowed),
        SLOT_NAME(GameQuestions, session_running),
        SLOT_NAME(GameQuestions, panel_hidden),
        SLOT_NAME(GameQuestions, boxes_muted),
        SLOT_NAME(GameQuestions, message_box_glyphs),
        SLOT_NAME(GameQuestions, in_race_weekend),
        SLOT_NAME(GameQuestions, in_start_menu),
        SLOT_NAME(GameQuestions, several_players),
    }));
    // The label "game-callback" describes g_game_callbacks with 10 slots named. Of these,
    // install_game_hooks fills on_exit directly, with exit_game.
    tables.push_back(describe_slot_table("game-callback", g_game_callbacks, {
        SLOT_NAME(GameCallbacks, on_calendar_event),
        SLOT_NAME(GameCallbacks, on_frame_end),
        SLOT_NAME(GameCallbacks, on_timer_tick),
        SLOT_NAME(GameCallbacks, run_turn_card),
        SLOT_NAME(GameCallbacks, on_turn_time_up),
        SLOT_NAME(GameCallbacks, step_date),
        SLOT_NAME(GameCallbacks, set_date),
        SLOT_NAME(GameCallbacks, select_offer_field),
        SLOT_NAME(GameCallbacks, on_exit),
        SLOT_NAME(GameCallbacks, on_animation_stopped),
    }));
    // The label "calendar" names 7 slots. add_design_development_points and
    // assemble_cars_by_leader also appear under "development" below; each table's slot is checked
    // on its own.
    tables.push_back(describe_slot_table("calendar", g_calendar_services, {
        SLOT_NAME(CalendarServices, weekend_time_up),
        SLOT_NAME(CalendarServices, simulate_race_offscreen),
        SLOT_NAME(CalendarServices, apply_driver_training),
        SLOT_NAME(CalendarServices, return_engine_from_service),
        SLOT_NAME(CalendarServices, find_team_engineer),
        SLOT_NAME(CalendarServices, add_design_development_points),
        SLOT_NAME(CalendarServices, assemble_cars_by_leader),
    }));
    // The label "car-rating" names 2 slots of g_car_rating_services.
    tables.push_back(describe_slot_table("car-rating", g_car_rating_services, {
        SLOT_NAME(CarRatingServices, drag_rating),
        SLOT_NAME(CarRatingServices, downforce_rating),
    }));
    // The label "contract" names the single slot of g_contract_services that is listed.
    tables.push_back(describe_slot_table("contract", g_contract_services, {
        SLOT_NAME(ContractServices, compute_balance),
    }));
    // The label "development" names 15 slots, the longest list of g_development_services. The two
    // slots it shares by name with "calendar" must be filled in both tables.
    tables.push_back(describe_slot_table("development", g_development_services, {
        SLOT_NAME(DevelopmentServices, find_next_usable_car),
        SLOT_NAME(DevelopmentServices, mark_car_parts_used),
        SLOT_NAME(DevelopmentServices, add_design_development_points),
        SLOT_NAME(DevelopmentServices, clear_design_and_part_flags),
        SLOT_NAME(DevelopmentServices, assemble_cars_by_leader),
        SLOT_NAME(DevelopmentServices, buy_parts_by_leader),
        SLOT_NAME(DevelopmentServices, test_in_wind_tunnel_by_leader),
        SLOT_NAME(DevelopmentServices, pay_wind_tunnel_test),
        SLOT_NAME(DevelopmentServices, unload_transporter),
        SLOT_NAME(DevelopmentServices, unload_after_race),
        SLOT_NAME(DevelopmentServices, run_weekend_workshop),
        SLOT_NAME(DevelopmentServices, apply_pending_design_gains),
        SLOT_NAME(DevelopmentServices, compute_stored_part_quality),
        SLOT_NAME(DevelopmentServices, check_departure),
        SLOT_NAME(DevelopmentServices, has_store_room_for_part),
    }));
    // The label "editor" names 2 slots of g_editor_services.
    tables.push_back(describe_slot_table("editor", g_editor_services, {
        SLOT_NAME(EditorServices, run_data_editors),
        SLOT_NAME(EditorServices, find_nearest_colour),
    }));
    // The label "engine-rule" names 4 slots of g_engine_rule_services.
    tables.push_back(describe_slot_table("engine-rule", g_engine_rule_services, {
        SLOT_NAME(EngineRuleServices, compute_fuel_consumption),
        SLOT_NAME(EngineRuleServices, ignition_life_factor),
        SLOT_NAME(EngineRuleServices, scale_car_modifier),
        SLOT_NAME(EngineRuleServices, compute_failure_risk),
    }));
    // The label "inspection" names 2 slots of g_inspection_services.
    tables.push_back(describe_slot_table("inspection", g_inspection_services, {
        SLOT_NAME(InspectionServices, reset_inspection_flags),
        SLOT_NAME(InspectionServices, check_part_dimensions),
    }));
    // The label "new-game" names 4 slots of g_new_game_services.
    tables.push_back(describe_slot_table("new-game", g_new_game_services, {
        SLOT_NAME(NewGameServices, init_leader_settings),
        SLOT_NAME(NewGameServices, clear_faxes),
        SLOT_NAME(NewGameServices, rate_sponsor_satisfaction),
        SLOT_NAME(NewGameServices, reset_player_office_choices),
    }));
    // The label "office" names 20 slots. Three screens come with a draw and a close slot each, and
    // the negotiation screen's draw slot is paired with conclude_negotiation instead.
    tables.push_back(describe_slot_table("office", g_office_services, {
        SLOT_NAME(OfficeServices, can_afford),
        SLOT_NAME(OfficeServices, count_finished_buildings),
        SLOT_NAME(OfficeServices, sum_building_capacity),
        SLOT_NAME(OfficeServices, count_section_staff),
        SLOT_NAME(OfficeServices, compute_section_average_grade),
        SLOT_NAME(OfficeServices, compute_section_efficiency),
        SLOT_NAME(OfficeServices, sum_section_bonuses),
        SLOT_NAME(OfficeServices, get_morale_band),
        SLOT_NAME(OfficeServices, rate_credit_class),
        SLOT_NAME(OfficeServices, draw_notebook_screen),
        SLOT_NAME(OfficeServices, close_notebook_screen),
        SLOT_NAME(OfficeServices, draw_driver_market_screen),
        SLOT_NAME(OfficeServices, close_driver_market_screen),
        SLOT_NAME(OfficeServices, draw_engineer_market_screen),
        SLOT_NAME(OfficeServices, close_engineer_market_screen),
        SLOT_NAME(OfficeServices, draw_negotiation_screen),
        SLOT_NAME(OfficeServices, conclude_negotiation),
        SLOT_NAME(OfficeServices, post_fax),
        SLOT_NAME(OfficeServices, reset_office_desks),
        SLOT_NAME(OfficeServices, clear_player_notebook),
    }));
    // The label "part-preview" names 5 slots: load, render, turn and free of a preview, plus
    // race_scene_exists.
    tables.push_back(describe_slot_table("part-preview", g_part_preview_services, {
        SLOT_NAME(PartPreviewServices, load_part_preview),
        SLOT_NAME(PartPreviewServices, render_part_preview),
        SLOT_NAME(PartPreviewServices, turn_part_preview),
        SLOT_NAME(PartPreviewServices, free_part_preview),
        SLOT_NAME(PartPreviewServices, race_scene_exists),
    }));
    // The label "race-evaluation" names 4 slots of g_race_evaluation_services.
    tables.push_back(describe_slot_table("race-evaluation", g_race_evaluation_services, {
        SLOT_NAME(RaceEvaluationServices, apply_incident_damage),
        SLOT_NAME(RaceEvaluationServices, rate_car_drag),
        SLOT_NAME(RaceEvaluationServices, rate_car_downforce),
        SLOT_NAME(RaceEvaluationServices, copy_lap_samples),
    }));
    // The label "race-scene" names 4 slots, read_scene_zones among them. Its zones reach the
    // simulation through the race-simulation table's take_scene_zones.
    tables.push_back(describe_slot_table("race-scene", g_race_scene_services, {
        SLOT_NAME(RaceSceneServices, build_race_scene),
        SLOT_NAME(RaceSceneServices, teardown_race_scene),
        SLOT_NAME(RaceSceneServices, apply_scene_weather),
        SLOT_NAME(RaceSceneServices, read_scene_zones),
    }));
    // The label "race-view" names 16 slots, covering the view's layout and drawing, the accident
    // sequence and the race sound.
    tables.push_back(describe_slot_table("race-view", g_race_view_services, {
        SLOT_NAME(RaceViewServices, layout_view),
        SLOT_NAME(RaceViewServices, draw_view),
        SLOT_NAME(RaceViewServices, close_view),
        SLOT_NAME(RaceViewServices, pick_car),
        SLOT_NAME(RaceViewServices, zone_camera),
        SLOT_NAME(RaceViewServices, set_detail),
        SLOT_NAME(RaceViewServices, set_distance),
        SLOT_NAME(RaceViewServices, show_message),
        SLOT_NAME(RaceViewServices, show_overlay),
        SLOT_NAME(RaceViewServices, set_corner_text),
        SLOT_NAME(RaceViewServices, check_accident),
        SLOT_NAME(RaceViewServices, run_accident_frame),
        SLOT_NAME(RaceViewServices, finish_accident),
        SLOT_NAME(RaceViewServices, start_sound),
        SLOT_NAME(RaceViewServices, update_sound),
        SLOT_NAME(RaceViewServices, stop_sound),
    }));
    // The label "season-end" names the single slot of g_season_end_services that is listed.
    tables.push_back(describe_slot_table("season-end", g_season_end_services, {
        SLOT_NAME(SeasonEndServices, read_season_history),
    }));
    // The label "stats" names 17 slots. The season history screen and the three telemetry screens
    // each have a draw and a close slot.
    tables.push_back(describe_slot_table("stats", g_stats_services, {
        SLOT_NAME(StatsServices, record_telemetry_lap),
        SLOT_NAME(StatsServices, start_telemetry_recording),
        SLOT_NAME(StatsServices, close_telemetry_recording),
        SLOT_NAME(StatsServices, count_qualified_entry),
        SLOT_NAME(StatsServices, draw_season_history_screen),
        SLOT_NAME(StatsServices, close_season_history_screen),
        SLOT_NAME(StatsServices, draw_telemetry_graph_screen),
        SLOT_NAME(StatsServices, close_telemetry_graph_screen),
        SLOT_NAME(StatsServices, draw_telemetry_details_screen),
        SLOT_NAME(StatsServices, close_telemetry_details_screen),
        SLOT_NAME(StatsServices, draw_telemetry_files_screen),
        SLOT_NAME(StatsServices, close_telemetry_files_screen),
        SLOT_NAME(StatsServices, copy_telemetry_recordings),
        SLOT_NAME(StatsServices, stage_telemetry_copies),
        SLOT_NAME(StatsServices, make_press_headline),
        SLOT_NAME(StatsServices, remove_player_recordings),
        SLOT_NAME(StatsServices, fit_telemetry_map_start),
    }));
    // The label "weekend-seat" names 2 slots of g_weekend_seat_services.
    tables.push_back(describe_slot_table("weekend-seat", g_weekend_seat_services, {
        SLOT_NAME(WeekendSeatServices, kept_team),
        SLOT_NAME(WeekendSeatServices, seat_newcomer),
    }));
    // The label "race-actor" names 3 slots. install_race_view_link fills all three with the 3D
    // view's show, hide and place calls.
    tables.push_back(describe_slot_table("race-actor", g_race_actor_calls, {
        SLOT_NAME(RaceActorCalls, show_car_actor),
        SLOT_NAME(RaceActorCalls, hide_car_actor),
        SLOT_NAME(RaceActorCalls, place_car_actor),
    }));
    // The label "race-simulation" names 3 slots. install_game_hooks fills compute_gears, and
    // install_race_view_link fills the other two with its local adapters.
    tables.push_back(describe_slot_table("race-simulation", g_race_simulation_calls, {
        SLOT_NAME(RaceSimulationCalls, compute_gears),
        SLOT_NAME(RaceSimulationCalls, take_scene_zones),
        SLOT_NAME(RaceSimulationCalls, switch_race_clocks),
    }));
    // The last four tables are described by functions outside this file, so their slot names are
    // listed there and not here.
    tables.push_back(describe_clock_step_slots());
    tables.push_back(describe_screen_runner_slots());
    tables.push_back(describe_screen_click_slots());
    tables.push_back(describe_display_renderer_slots());
    // The vector is returned by value; an empty table list would mean nothing is checked.
    return tables;
}
