#include "world/season_end.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/season.h"
#include "world/world_tables.h"

TeamStatBlock g_team_stats = {};
int32_t g_seasons_total = 0;
SeasonEndServices g_season_end_services = {};

namespace {

constexpr int32_t kRuleNoticePending = 1;
constexpr int32_t kRuleNoticeAtHeadquarters = 2;
// A working file larger than this is not a history file.
constexpr size_t kMaxWorkingFileBytes = 64u << 20;

// Cut to the field, always terminated.
template <size_t N>
void copy_text(char (&to)[N], const char* from) {
    const size_t n = strnlen(from, N - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}

void format_time(char (&to)[12], int32_t time) {
    char buffer[32] = {};
    format_time_hundredths(time, buffer);
    copy_text(to, buffer);
}

void format_speed(char (&to)[12], int32_t metres, int32_t hundredths) {
    const float speed = static_cast<float>(metres) * 360.0f / static_cast<float>(hundredths);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%3.2f", static_cast<double>(speed));
    copy_text(to, buffer);
}

const char* team_name(int32_t t) { return t >= 1 && t <= kTeamCount ? g_teams[t].name : ""; }
const char* driver_short_name(int32_t d) { return d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : ""; }

void fill_race(HistoryRace& out, int32_t r) {
    const TrackRecord& track = g_tracks[r];
    const RaceResultRecord& race = g_race_results[r];
    std::memcpy(out.code, track.name, 2);
    out.code[2] = '\0';
    copy_text(out.country, track.name_2);
    out.laps = track.laps;
    out.lap_length = track.lap_length;
    copy_text(out.pole_driver, driver_short_name(race.pole_driver));
    copy_text(out.pole_team, team_name(race.pole_team));
    if (race.pole_time > 0) {
        format_time(out.pole_time, race.pole_time);
        format_speed(out.pole_speed, track.lap_length, race.pole_time);
    }
    copy_text(out.fastest_driver, driver_short_name(race.fastest_driver));
    copy_text(out.fastest_team, team_name(race.fastest_team));
    if (race.fastest_time > 0) {
        format_time(out.fastest_time, race.fastest_time);
        format_speed(out.fastest_speed, track.lap_length, race.fastest_time);
    }
    if (race.winner_time > 0) {
        format_time(out.race_time, race.winner_time);
        format_speed(out.race_speed, track.laps * track.lap_length, race.winner_time);
    }
}

// The file's whole records and the new one after them, written through a
// temporary file. A damaged tail is kept aside as <name>.BAD.
bool append_record(const char* dos, const char* bad_copy, const void* record, size_t size) {
    std::vector<uint8_t> bytes;
    if (plat::file_exists(dos) && !plat::read_whole(dos, bytes, kMaxWorkingFileBytes)) {
        plat::trace("season-end", "%s unreadable or too large: not appended", dos);
        return false;
    }
    if (bytes.size() % size != 0) {
        plat::trace("season-end", "%s ends in a partial record: the file is kept as %s", dos, bad_copy);
        if (!plat::write_atomic(bad_copy, bytes.data(), bytes.size())) return false;
        bytes.resize(bytes.size() - bytes.size() % size);
    }
    const auto* p = static_cast<const uint8_t*>(record);
    bytes.insert(bytes.end(), p, p + size);
    if (!plat::write_atomic(dos, bytes.data(), bytes.size())) {
        plat::trace("season-end", "%s could not be written", dos);
        return false;
    }
    return true;
}

} // namespace

void finish_season_after_last_race(int32_t live, int32_t not_first_player) {
    if (g_race_number != kTrackCount) return;
    if (live != 0) {
        g_rule_notice = kRuleNoticeAtHeadquarters;
        g_screen_done = 1;
        if (g_active_leave_flag != nullptr) *g_active_leave_flag = 1;
        g_site_leave = 1;
        g_hq_leave = 1;
        g_game_state = kStateHeadquarters;
    } else {
        g_rule_notice = kRuleNoticePending;
    }
    if (not_first_player == 0) apply_regulation_changes();
}

void move_season_to_next_year() {
    for (int32_t r = 1; r <= kTrackCount; ++r) ++g_tracks[r].race_week.year;
    g_season_ended = 1;
    ++g_seasons_total;
}

void build_season_history(SeasonHistory& record, int32_t year) {
    std::memset(&record, 0, sizeof record);
    record.year = year;
    record.race_count = kHistoryRaces;
    for (int32_t r = 1; r <= kHistoryRaces; ++r) fill_race(record.races[r - 1], r);
    for (int32_t d = 1; d <= kDriverCount && record.driver_count < kHistoryDrivers; ++d) {
        const DriverRecord& driver = g_drivers[d];
        if (driver.team < 1 || driver.team > kTeamCount) continue;
        HistoryDriver& out = record.drivers[record.driver_count++];
        copy_text(out.name, driver.name);
        copy_text(out.short_name, driver.short_name);
        copy_text(out.team_code, g_teams[driver.team].short_name);
        out.team = driver.team;
        out.points[0] = driver.season_points;
        for (int r = 1; r <= kTrackCount; ++r) out.points[r] = driver.race_points[r - 1];
        out.start_number = driver.start_number;
        for (int r = 1; r <= kTrackCount; ++r) out.results[r] = {driver.results[r].place, driver.results[r].result_code};
    }
    for (int i = 1; i < g_team_count && i <= kHistoryTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (t < 1 || t > kTeamCount) continue;
        HistoryTeam& out = record.teams[record.team_count++];
        copy_text(out.name, g_teams[t].name);
        const int32_t engine = g_teams[t].engine;
        copy_text(out.engine, engine >= 1 && engine <= kEngineCount ? g_engines[engine].name : "");
        out.points[0] = g_teams[t].points;
        for (int r = 1; r <= kTrackCount; ++r) out.points[r] = g_teams[t].race_points[r - 1];
    }
}

void start_team_statistics_year() {
    constexpr int32_t kSeatsNamed = 5;
    constexpr int32_t kContractMonthsForName = 11;
    g_team_stats.year = g_date.year;
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (t < 0 || t >= kTeamStatEntries || t > kTeamCount) continue;
        TeamStatEntry& entry = g_team_stats.teams[t];
        entry = TeamStatEntry{};
        const TeamRecord& team = g_teams[t];
        for (int32_t s = 0; s < kSeatsNamed; ++s) {
            const int32_t pending = team.pending_drivers[s], seated = team.driver_slots[s];
            int32_t d = 0;
            if (pending != 0) d = pending;
            else if (seated >= 1 && seated <= kDriverCount && g_drivers[seated].contract_months >= kContractMonthsForName)
                d = seated;
            if (d >= 1 && d <= kDriverCount) copy_text(entry.driver_names[s], g_drivers[d].short_name);
        }
    }
}

void add_team_history_name(const char* name) {
    if (g_current_team < 0 || g_current_team >= kTeamStatEntries || name == nullptr) return;
    for (auto& field : g_team_stats.teams[g_current_team].driver_names) {
        if (field[0] != '\0') continue;
        copy_text(field, name);
        return;
    }
}

bool append_season_history() {
    // The season just finished: the clock may already stand in the new year.
    const int32_t year = g_team_stats.year != 0 ? g_team_stats.year : g_date.year;
    static SeasonHistory record;
    if (g_season_end_services.read_season_history != nullptr) {
        g_season_end_services.read_season_history(record, year);
    } else {
        // Until the statistics read the season's history, it is built here.
        plat::trace("season-end", "read_season_history (stand-in)");
        build_season_history(record, year);
    }
    const bool history = append_record("save\\HISTORY.TMP", "save\\HISTORY.BAD", &record, sizeof record);
    if (g_team_stats.year == 0) g_team_stats.year = year;
    const bool stats = append_record("save\\TEAMSTAT.TMP", "save\\TEAMSTAT.BAD", &g_team_stats, sizeof g_team_stats);
    return history && stats;
}
