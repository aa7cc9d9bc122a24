/*
 * Fills the world's StatsServices table with this folder's functions. World code can then record
 * telemetry, count qualified entries, and draw or close the history and telemetry screens without
 * including stats headers. Each slot is assigned one function. The season end's history slot is
 * filled last, through install_season_history_services.
 */
#include "stats/services.h"

#include "stats/history_screen.h"
#include "stats/season_history.h"
#include "stats/telemetry_choice_screen.h"
#include "stats/telemetry_details_screen.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_graph_screen.h"
#include "stats/telemetry_recorder.h"
#include "world/stats_services.h"

void install_stats_services() {
    // A reference, so every assignment below writes the global table itself.
    StatsServices& s = g_stats_services;
    s.record_telemetry_lap = record_telemetry_lap;
    s.start_telemetry_recording = start_telemetry_recording;
    s.close_telemetry_recording = close_telemetry_recording;
    s.count_qualified_entry = count_qualified_entry;
    s.draw_season_history_screen = draw_season_history_screen;
    s.close_season_history_screen = close_season_history_screen;
    s.draw_telemetry_graph_screen = draw_telemetry_graph_screen;
    s.close_telemetry_graph_screen = close_telemetry_graph_screen;
    s.draw_telemetry_details_screen = draw_telemetry_details_screen;
    s.close_telemetry_details_screen = close_telemetry_details_screen;
    s.draw_telemetry_files_screen = draw_telemetry_files_screen;
    s.close_telemetry_files_screen = close_telemetry_files_screen;
    // Save games keep the telemetry recordings with the slot.
    s.copy_telemetry_recordings = copy_telemetry_recordings;
    s.stage_telemetry_copies = stage_telemetry_copies;
    s.remove_player_recordings = remove_player_recordings;
    s.fit_telemetry_map_start = fit_telemetry_map_start;
    install_season_history_services();
}
