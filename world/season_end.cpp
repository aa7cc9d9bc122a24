/*
 * Ends a season in steps that other code calls in turn. finish_season_after_last_race sets the
 * rule notice after the last race and, on the first player's call, changes the regulations.
 * move_season_to_next_year moves every track's race week on a year and counts the season.
 * start_team_statistics_year and add_team_history_name fill g_team_stats for the new year.
 * append_season_history then appends a history record and the statistics block to their working
 * files through append_record, which rewrites each file whole.
 */
#include "world/season_end.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/format.h"
#include "engine/screen_loop_words.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/world_tables.h"

TeamStatBlock g_team_stats = {};
int32_t g_seasons_total = 0;
SeasonEndServices g_season_end_services = {};

namespace {

// The values of g_rule_notice: pending for an off-screen race, at the headquarters for a live one.
constexpr int32_t kRuleNoticePending = 1;
constexpr int32_t kRuleNoticeAtHeadquarters = 2;
// A working file larger than this is not a history file.
constexpr size_t kMaxWorkingFileBytes = 64u << 20;

// Cut to the field, always terminated.
template <size_t N>
void copy_text(char (&to)[N], const char* from) {
    // strnlen stops at N - 1, so the terminator always fits; a 20-character name into a 16-byte
    // field keeps 15 characters and ends at index 15.
    const size_t n = strnlen(from, N - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}

// The file's whole records and the new one after them, written through a
// temporary file. A damaged tail is kept aside as <name>.BAD.
bool append_record(const char* dos, const char* bad_copy, const void* record, size_t size) {
    std::vector<uint8_t> bytes;
    // A missing file starts empty, so the first season is appended to nothing; an existing file
    // that cannot be read within the limit stops the append rather than being overwritten.
    if (plat::file_exists(dos) && !plat::read_whole(dos, bytes, kMaxWorkingFileBytes)) {
        plat::trace("season-end", "%s unreadable or too large: not appended", dos);
        return false;
    }
    // With 100-byte records a 250-byte file is first copied whole to the .BAD name, then cut to
    // its 200 whole bytes before the new record follows.
    if (bytes.size() % size != 0) {
        plat::trace("season-end", "%s ends in a partial record: the file is kept as %s", dos, bad_copy);
        // If the damaged copy cannot be written, the working file is left as it was and nothing is
        // appended.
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
    // Called after every race, so only the call made with the last track current does anything.
    if (g_race_number != kTrackCount) return;
    if (live != 0) {
        g_rule_notice = kRuleNoticeAtHeadquarters;
        g_screen_done = 1;
        // The active leave flag is raised through its pointer only when one is set; with the other
        // flags it ends the open screen loops on the way to the headquarters.
        if (g_active_leave_flag != nullptr) *g_active_leave_flag = 1;
        g_site_leave = 1;
        g_hq_leave = 1;
        g_game_state = kStateHeadquarters;
    } else {
        g_rule_notice = kRuleNoticePending;
    }
    // The regulations change once per season, on the first player's call only.
    if (not_first_player == 0) apply_regulation_changes();
}

void move_season_to_next_year() {
    for (int32_t r = 1; r <= kTrackCount; ++r) ++g_tracks[r].race_week.year;
    g_season_ended = 1;
    ++g_seasons_total;
}

void start_team_statistics_year() {
    constexpr int32_t kSeatsNamed = 5;
    constexpr int32_t kContractMonthsForName = 11;
    g_team_stats.year = g_date.year;
    // Starts at list entry 1 and stops at g_team_count or after the championship teams; team
    // numbers outside the statistics table or the team table are skipped.
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (t < 0 || t >= kTeamStatEntries || t > kTeamCount) continue;
        TeamStatEntry& entry = g_team_stats.teams[t];
        // Only listed teams are cleared, so any other entry keeps last year's contents.
        entry = TeamStatEntry{};
        const TeamRecord& team = g_teams[t];
        for (int32_t s = 0; s < kSeatsNamed; ++s) {
            const int32_t pending = team.pending_drivers[s], seated = team.driver_slots[s];
            int32_t d = 0;
            // A pending driver wins over the seated one, and a pending value outside
            // 1..kDriverCount leaves the field empty without falling back; a seated driver with 10
            // months left gives no name.
            if (pending != 0) d = pending;
            else if (seated >= 1 && seated <= kDriverCount && g_drivers[seated].contract_months >= kContractMonthsForName)
                d = seated;
            if (d >= 1 && d <= kDriverCount) copy_text(entry.driver_names[s], g_drivers[d].short_name);
        }
    }
}

void add_team_history_name(const char* name) {
    // Does nothing for a current team outside the table or a null name; when all the entry's
    // fields are filled, the name is dropped.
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
    // Static, so the memset below clears whatever the previous call left in it.
    static SeasonHistory record;
    // The statistics build the record from the live tables; without them
    // the season keeps its year and nothing else.
    std::memset(&record, 0, sizeof record);
    record.year = year;
    call_service<SeasonHistory&, int32_t>("season-end", g_season_end_services.read_season_history,
                                          "read_season_history", record, year);
    const bool history = append_record("save\\HISTORY.TMP", "save\\HISTORY.BAD", &record, sizeof record);
    // Written only after the history append, so the statistics block carries the same year as the
    // history record.
    if (g_team_stats.year == 0) g_team_stats.year = year;
    const bool stats = append_record("save\\TEAMSTAT.TMP", "save\\TEAMSTAT.BAD", &g_team_stats, sizeof g_team_stats);
    // Both files are attempted even when the first fails.
    return history && stats;
}
