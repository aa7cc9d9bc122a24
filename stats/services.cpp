#include "stats/services.h"
#include "stats/telemetry_files.h"

#include "platform/trace.h"
#include "world/stand_in_screens.h"
#include "world/stats_services.h"

namespace {

// Standing in until the telemetry recording is built: no file is opened or
// written, so a session records nothing and nothing on disk changes.
void record_telemetry_lap(int32_t race_entry) {
    plat::trace("stats", "record_telemetry_lap %d (stand-in)", race_entry);
}
void close_telemetry_recording() { plat::trace("stats", "close_telemetry_recording (stand-in)"); }

// Standing in until the team statistics are built: nothing is counted.
void count_qualified_entry(int32_t team) { plat::trace("stats", "count_qualified_entry %d (stand-in)", team); }

// Standing in until the statistics screens are built: each shows its picture.
void draw_season_history_screen(uint32_t picture, int32_t) { draw_stand_in_screen("season history", picture); }
void close_season_history_screen() { close_stand_in_screen("season history"); }
void draw_telemetry_graph_screen(uint32_t picture, int32_t) { draw_stand_in_screen("telemetry graph", picture); }
void close_telemetry_graph_screen() { close_stand_in_screen("telemetry graph"); }
void draw_telemetry_details_screen(uint32_t picture, int32_t) { draw_stand_in_screen("telemetry details", picture); }
void close_telemetry_details_screen() { close_stand_in_screen("telemetry details"); }
void draw_telemetry_files_screen(uint32_t picture, int32_t) { draw_stand_in_screen("telemetry files", picture); }
void close_telemetry_files_screen() { close_stand_in_screen("telemetry files"); }

} // namespace

void install_stats_services() {
    StatsServices& s = g_stats_services;
    s.record_telemetry_lap = record_telemetry_lap;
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
    // Save games copy the telemetry recordings with the slot.
    s.copy_telemetry_recordings = copy_telemetry_recordings;
}
