#include "stats/services.h"
#include "stats/telemetry_files.h"

#include <cstdio>
#include <vector>

#include "platform/trace.h"
#include "platform/files.h"
#include "world/game_clock.h"
#include "world/calendar_words.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world/stand_in_screens.h"
#include "world/stats_services.h"

namespace {

// Standing in until the telemetry recording is built: arming a recording
// creates the player's next working file of the track, a header (date,
// track, kind, the drivers and weights of both race entries) with no laps,
// which is what a recording cut off before its first lap holds. The laps
// themselves are not written.
constexpr size_t kRecordingHeaderBytes = 7580;
int32_t g_stand_in_recording_open = 0;

void put_word(std::vector<uint8_t>& b, size_t at, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(u >> (8 * k));
}

void open_recording_file() {
    const int32_t player = current_player_id();
    const int32_t track = g_test_run ? g_test_track : g_race_number;
    if (player < 1 || player > kMaxPlayers || track < 1 || track > kTrackCount) return;
    char pattern[32], name[32];
    std::snprintf(pattern, sizeof pattern, "save\\te%02d00%02d.*", player, track);
    const size_t n = plat::list_matching(pattern).size();
    std::snprintf(name, sizeof name, "save\\te%02d00%02d.%03d", player, track, static_cast<int>(n % 1000));
    std::vector<uint8_t> h(kRecordingHeaderBytes, 0);
    const int32_t date[5] = {g_date.hour, g_date.day, g_date.month, g_date.year, g_date.time_of_day};
    for (int k = 0; k < 5; ++k) put_word(h, 4 * k, date[k]);
    put_word(h, 0x14, track + (g_weather == 3 ? 1000 : 0));
    put_word(h, 0x18, g_session_kind == 1 ? 0 : g_test_run ? 1 : 2);
    put_word(h, 0x1C, 0);
    const int32_t team = g_player_team[player];
    for (int seat = 0; seat < 2 && team >= 1 && team <= kTeamCount; ++seat) {
        const int32_t e = g_teams[team].race_entries[seat];
        if (e < 0 || e >= kCarSlotCount) continue;
        const CarSlot& car = g_car_slots[e];
        const size_t at = seat == 0 ? 0x20 : 0x48;
        if (car.driver >= 1 && car.driver <= kDriverCount)
            std::snprintf(reinterpret_cast<char*>(h.data() + at), 32, "%.31s", g_drivers[car.driver].short_name);
        if (car.setup_car >= 1 && car.setup_car <= kCarsPerPlayer)
            put_word(h, at + 0x20, g_car_setups[player][car.setup_car].weight / 1000);
    }
    if (!plat::write_atomic(name, h.data(), h.size())) {
        plat::trace("stats", "recording file %s not written", name);
        return;
    }
    g_stand_in_recording_open = 1;
    plat::trace("stats", "recording file %s opened (stand-in: no laps are written)", name);
}

void record_telemetry_lap(int32_t race_entry) {
    plat::trace("stats", "record_telemetry_lap %d (stand-in)", race_entry);
    if (!g_stand_in_recording_open) open_recording_file();
}
void close_telemetry_recording() {
    g_stand_in_recording_open = 0;
    plat::trace("stats", "close_telemetry_recording (stand-in)");
}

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
