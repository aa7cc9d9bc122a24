#include "stats/season_history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/format.h"
#include "engine/race_time_text.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "world/season.h"
#include "world/save_checks.h"
#include "world/season_end.h"
#include "world/world_tables.h"

int32_t g_history_damaged = 0;

namespace {

constexpr const char* kPlayedFile = "save\\HISTORY.TMP";
constexpr const char* kShippedFile = "SAVE\\HISTORY.DAT";
// Two hundred seasons and more: a larger file is not a history file.
constexpr size_t kMaxHistoryBytes = 4u << 20;

// Cut to the field, always terminated.
template <size_t N>
void copy_text(char (&to)[N], const char* from) {
    const size_t n = strnlen(from, N - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}
// The race's time in hours; a lap's (pole, fastest) as the race screens
// write it.
void format_time(char (&to)[12], int32_t time) {
    char buffer[kFormatBufferSize] = {};
    format_time_hundredths(time, buffer);
    copy_text(to, buffer);
}
void format_lap(char (&to)[12], int32_t time) {
    char buffer[kTimeTextSize] = {};
    format_race_time(time, buffer, sizeof buffer, false, false);
    copy_text(to, buffer);
}

// A lap time written before the laps took the race screens' form
// ("0:01:35.11", a history a save game keeps) is read in that form; any
// other text stands as it is.
void restyle_old_lap(char (&text)[12]) {
    int32_t h = 0, m = 0, s = 0, c = 0, end = 0;
    if (std::sscanf(text, "%1d:%2d:%2d.%2d%n", &h, &m, &s, &c, &end) != 4 || end != 10 || text[end] != '\0') return;
    if (h < 0 || m < 0 || m > 59 || s < 0 || s > 59 || c < 0) return;
    format_lap(text, ((h * 60 + m) * 60 + s) * 100 + c);
}

// km/h over a distance in metres and a time in hundredths, in single
// precision as the timing shows it.
void format_speed(char (&to)[12], int64_t metres, int32_t hundredths) {
    const float speed = static_cast<float>(metres) * 360.0f / static_cast<float>(hundredths);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%3.2f", static_cast<double>(speed));
    copy_text(to, buffer);
}

const char* season_team_name(int32_t t) { return is_team_index(t) ? g_teams[t].name : ""; }
const char* driver_short_name(int32_t d) { return is_driver_index(d) ? g_drivers[d].short_name : ""; }

void fill_race(HistoryRace& out, int32_t r) {
    const TrackRecord& track = g_tracks[r];
    const RaceResultRecord& race = g_race_results[r];
    // The race's column code and name are the history's own: two races in
    // one country keep two codes.
    copy_text(out.code, kHistoryRaceNames[r - 1].code);
    copy_text(out.country, kHistoryRaceNames[r - 1].name);
    out.laps = track.laps;
    out.lap_length = track.lap_length;
    copy_text(out.pole_driver, driver_short_name(race.pole_driver));
    copy_text(out.pole_team, season_team_name(race.pole_team));
    if (race.pole_time > 0) {
        format_lap(out.pole_time, race.pole_time);
        format_speed(out.pole_speed, track.lap_length, race.pole_time);
    }
    copy_text(out.fastest_driver, driver_short_name(race.fastest_driver));
    copy_text(out.fastest_team, season_team_name(race.fastest_team));
    if (race.fastest_time > 0) {
        format_lap(out.fastest_time, race.fastest_time);
        format_speed(out.fastest_speed, track.lap_length, race.fastest_time);
    }
    if (race.winner_time > 0) {
        format_time(out.race_time, race.winner_time);
        format_speed(out.race_speed, static_cast<int64_t>(track.laps) * track.lap_length, race.winner_time);
    }
}

void fill_driver(HistoryDriver& out, int32_t d) {
    const DriverRecord& driver = g_drivers[d];
    copy_text(out.name, driver.name);
    copy_text(out.short_name, driver.short_name);
    copy_text(out.team_code, is_team_index(driver.team) ? g_teams[driver.team].short_name : "");
    out.team = driver.team;
    out.points[0] = driver.season_points;
    for (int r = 1; r <= kTrackCount; ++r) out.points[r] = driver.race_points[r - 1];
    out.start_number = driver.start_number;
    for (int r = 1; r <= kTrackCount; ++r) out.results[r] = {driver.results[r].place, driver.results[r].result_code};
}

// The file's bytes, or none; a file too large to be a history reads as
// damaged.
std::vector<uint8_t> read_file(const char* dos, int32_t& damaged) {
    std::vector<uint8_t> bytes;
    if (!plat::file_exists(dos)) return bytes;
    if (!plat::read_whole(dos, bytes, kMaxHistoryBytes)) {
        plat::trace("history", "%s unreadable or too large", dos);
        ++damaged;
        bytes.clear();
    }
    return bytes;
}

int32_t read_from_file(const char* dos, int32_t year, SeasonHistory& record) {
    int32_t damaged = 0;
    const std::vector<uint8_t> bytes = read_file(dos, damaged);
    const int32_t found = find_season_record(bytes.data(), bytes.size(), year, record, damaged);
    if (damaged > 0) {
        g_history_damaged = 1;
        plat::trace("history", "%s: %d damaged record(s) skipped", dos, damaged);
    }
    return found;
}

void season_end_history(SeasonHistory& record, int32_t year) { build_season_record(record, year); }

} // namespace

int32_t list_season_drivers(int32_t list[kSeasonDriverList]) {
    int32_t n = 0;
    for (int32_t d = 1; d <= kDriverCount && n < kSeasonDriverList; ++d)
        if (g_drivers[d].start_number > 0) list[n++] = d;
    return n;
}

void build_season_record(SeasonHistory& record, int32_t year) {
    std::memset(&record, 0, sizeof record);
    record.year = year;
    record.race_count = kHistoryRaces;
    for (int32_t r = 1; r <= kHistoryRaces; ++r) fill_race(record.races[r - 1], r);
    // More drivers than the record holds (replacements keep their numbers):
    // the most points stay, ties in table order.
    int32_t list[kSeasonDriverList];
    const int32_t n = list_season_drivers(list);
    std::stable_sort(list, list + n,
                     [](int32_t a, int32_t b) { return g_drivers[a].season_points > g_drivers[b].season_points; });
    for (int32_t i = 0; i < n && record.driver_count < kHistoryDrivers; ++i)
        fill_driver(record.drivers[record.driver_count++], list[i]);
    for (int i = 1; i < g_team_count && i <= kHistoryTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (!is_team_index(t)) continue;
        HistoryTeam& out = record.teams[record.team_count++];
        copy_text(out.name, g_teams[t].name);
        const int32_t engine = g_teams[t].engine;
        copy_text(out.engine, engine >= 1 && engine <= kEngineCount ? g_engines[engine].name : "");
        out.points[0] = g_teams[t].points;
        for (int r = 1; r <= kTrackCount; ++r) out.points[r] = g_teams[t].race_points[r - 1];
    }
}

bool check_season_record(SeasonHistory& r) {
    // Texts cut to their fields first: a name that runs on is shown cut,
    // not refused; every number must be one the season end can write.
    return take_stored_season(r);
}

int32_t find_season_record(const uint8_t* bytes, size_t size, int32_t year, SeasonHistory& out, int32_t& damaged) {
    std::memset(&out, 0, sizeof out);
    if (bytes == nullptr) size = 0;
    if (size % sizeof(SeasonHistory) != 0) ++damaged;
    int32_t found = 0;
    SeasonHistory record;
    for (size_t at = 0; at + sizeof record <= size; at += sizeof record) {
        std::memcpy(&record, bytes + at, sizeof record);
        if (!check_season_record(record)) {
            ++damaged;
            continue;
        }
        if (found == 0 && record.year == year) {
            out = record;
            found = 1;
            for (HistoryRace& race : out.races) {
                restyle_old_lap(race.pole_time);
                restyle_old_lap(race.fastest_time);
            }
        }
    }
    return found;
}

int32_t read_season_history(SeasonHistory& record, int32_t year) {
    const int32_t current = g_date.year;
    if (year == current) {
        // Once the season has ended its record is the one the season end
        // wrote; until then (and without it) the live tables.
        if (g_season_ended != 0 && read_from_file(kPlayedFile, year, record)) return 1;
        build_season_record(record, year);
        return 1;
    }
    if (year < kFirstHistoryYear || year > current) {
        std::memset(&record, 0, sizeof record);
        return 0;
    }
    return read_from_file(year < kFirstPlayedYear ? kShippedFile : kPlayedFile, year, record);
}

void count_qualified_entry(int32_t team) {
    if (team < 0 || team >= kTeamStatEntries) return;
    ++g_team_stats.teams[team].races;
}

void install_season_history_services() { g_season_end_services.read_season_history = season_end_history; }
