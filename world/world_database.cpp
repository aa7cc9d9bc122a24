#include "world/world_database.h"

#include <cstring>

#include "world/current_team.h"
#include "world/team_engineer.h"
#include "world/test_drive_state.h"
#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "world/data_file_rules.h"
#include "world/data_files.h"
#include "world/people.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

constexpr const char* kTracksFile = "STRINFO.DAT";
constexpr const char* kDriversFile = "FAHRER.DAT";
constexpr const char* kEngineersFile = "INGS.DAT";
constexpr const char* kEnginesFile = "MOTOREN.DAT";
constexpr const char* kSponsorsFile = "SPONSOR.DAT";
constexpr const char* kTeamsFile = "TEAMS.DAT";

// Records read by the last load of each file: references to records beyond
// them name empty slots.
int g_tracks_read = 0;
int g_drivers_read = 0;
int g_engineers_read = 0;
int g_engines_read = 0;

// The race entry the next championship team's car 1 gets while the teams
// are read.
int32_t g_next_race_entry = 0;

// Years a track's race week may name: the first season and a century of
// seasons after it.
constexpr int32_t kFirstSeason = 1997;
constexpr int32_t kLastSeason = kFirstSeason + 100;

// A computer car's weight in grams: the rules' minimum weight at a new game
// and the range a weight read from the teams file may take around it.
constexpr int32_t kCarWeightLowest = 400'000;
constexpr int32_t kCarWeightHighest = 700'000;

void check_nationality(int32_t& value, const char* file, int record) {
    check_data_index(value, 0, 23, 0, file, record, "nationality");
}

// A driver's skills are percentages; the market's score weighs and adds
// them, which a value far outside would overflow. Out of range takes the
// nearer end.
void check_driver_skill(int32_t& value, int record, const char* field) {
    check_data_index(value, 0, 100, value < 0 ? 0 : 100, kDriversFile, record, field);
}

} // namespace

void check_data_files_at_startup() {
    struct DataFile {
        const char* name;
        size_t record_size;
    };
    const DataFile files[] = {{kTracksFile, sizeof(TrackRecord)},     {kDriversFile, sizeof(DriverRecord)},
                              {kEngineersFile, sizeof(EngineerRecord)}, {kEnginesFile, sizeof(EngineRecord)},
                              {kSponsorsFile, sizeof(SponsorRecord)}, {kTeamsFile, sizeof(TeamRecord)}};
    for (const DataFile& f : files) {
        const int64_t size = plat::file_size(make_data_path(f.name));
        if (size < 0) fail_missing_data_file(f.name);
        if (size < static_cast<int64_t>(f.record_size))
            fail_bad_data_file(f.name, "holds no whole record of %zu bytes; the game cannot start without it",
                               f.record_size);
    }
}

void load_tracks_file() {
    g_tracks_read = read_data_records(kTracksFile, &g_tracks[1], sizeof(TrackRecord), kTrackCount);
    for (int r = 1; r <= g_tracks_read; ++r) {
        TrackRecord& t = g_tracks[r];
        terminate_text(t.name);
        terminate_text(t.name_2);
        for (auto& line : t.features) terminate_text(line);
        for (auto& p : t.last_podium) {
            terminate_text(p.driver);
            terminate_text(p.team);
        }
        check_nationality(t.country, kTracksFile, r);
        // The calendar schedules the weekend from this date and counts days
        // up to it one by one: a day, month or year outside the calendar
        // would place the race nowhere or keep the count running for ages.
        check_data_index(t.race_week.day, 1, 31, 1, kTracksFile, r, "race week day");
        check_data_index(t.race_week.month, 1, 12, 1, kTracksFile, r, "race week month");
        check_data_index(t.race_week.year, kFirstSeason, kLastSeason, kFirstSeason, kTracksFile, r, "race week year");
        check_data_index(t.picture, 1, kTrackCount, r, kTracksFile, r, "picture");
        check_data_index(t.film, 1, kTrackCount, r, kTracksFile, r, "film");
    }
    // Last year's podium stands in the race results until the race is run.
    for (int r = 1; r <= kTrackCount; ++r)
        std::memcpy(g_race_results[r].podium, g_tracks[r].last_podium, sizeof g_race_results[r].podium);
}

void load_drivers_file() {
    g_drivers_read = read_data_records(kDriversFile, &g_drivers[1], sizeof(DriverRecord), kDriverCount);
    for (int d = 1; d <= kDriverCount; ++d) {
        DriverRecord& r = g_drivers[d];
        if (d <= g_drivers_read) {
            terminate_text(r.name);
            terminate_text(r.short_name);
            check_nationality(r.nationality, kDriversFile, d);
            check_data_index(r.character, 0, 5, 0, kDriversFile, d, "character");
            apply_data_file_rules(kDriverFileRules, &r, kDriversFile, d);
            check_data_index(r.pending_team, 0, kTeamCount, 0, kDriversFile, d, "pending team");
            check_driver_skill(r.intelligence, d, "intelligence");
            check_driver_skill(r.talent, d, "talent");
            check_driver_skill(r.experience, d, "experience");
            check_driver_skill(r.fitness, d, "fitness");
            check_driver_skill(r.concentration, d, "concentration");
            check_driver_skill(r.form, d, "form");
            check_driver_skill(r.aggressiveness, d, "aggressiveness");
            r.free_mark = 1;
            r.team = 0;
        }
        // The teams loader links the drivers of the race seats again.
        r.race_entry = -1;
    }
}

void load_engineers_file() {
    g_engineers_read = read_data_records(kEngineersFile, &g_engineers[1], sizeof(EngineerRecord), kEngineerCount);
    for (int e = 1; e <= g_engineers_read; ++e) {
        EngineerRecord& r = g_engineers[e];
        terminate_text(r.name);
        terminate_text(r.short_name);
        check_nationality(r.nationality, kEngineersFile, e);
        check_data_index(r.job, 0, 5, 0, kEngineersFile, e, "job");
        // Tables by quality 1..5 rate the leader's work.
        check_data_index(r.quality, 1, 5, 1, kEngineersFile, e, "quality");
        check_data_index(r.character, 0, 5, 0, kEngineersFile, e, "character");
        check_data_index(r.photo, 1, kEngineerCount, e, kEngineersFile, e, "photo");
        check_data_index(r.team, 0, kTeamCount, 0, kEngineersFile, e, "team");
        if (r.team == 0) {
            r.free_mark = 1;
            r.contract_months = 0;
        } else {
            r.free_mark = 0;
            r.contract_months = 24;
        }
        r.pending_team = 0;
    }
    // An empty section (leader 0) reads as quality 1 everywhere.
    std::memset(&g_engineers[0], 0, sizeof(EngineerRecord));
    g_engineers[0].quality = 1;
}

void load_engines_file() {
    g_engines_read = read_data_records(kEnginesFile, &g_engines[1], sizeof(EngineRecord), kEngineCount);
    for (int e = 1; e <= g_engines_read; ++e) {
        EngineRecord& r = g_engines[e];
        terminate_text(r.name);
        terminate_text(r.maker);
        terminate_text(r.cylinders_text);
        terminate_text(r.valves_text);
        terminate_text(r.revs_text);
        terminate_text(r.capacity_text);
        terminate_text(r.top_speed_text);
        // Every game has slightly different optima for the engine test bench.
        r.optimum_load += 15 - random_range(0, 30);
        r.optimum_speed += 4 - random_range(0, 10);
    }
}

void load_sponsors_file() {
    int n = read_data_records(kSponsorsFile, &g_sponsors[1], sizeof(SponsorRecord), kSponsorCount);
    for (int s = 1; s <= n; ++s) {
        SponsorRecord& r = g_sponsors[s];
        terminate_text(r.name);
        check_data_index(r.contract_state, 0, 4, 0, kSponsorsFile, s, "contract state");
        check_data_index(r.level, 1, 5, 1, kSponsorsFile, s, "class");
        check_data_index(r.mood, 1, 5, 3, kSponsorsFile, s, "attitude");
        check_data_index(r.base_mood, 1, 5, r.mood, kSponsorsFile, s, "attitude copy");
        check_data_index(r.team_slot, 0, 4, 0, kSponsorsFile, s, "contract slot");
    }
}

int32_t is_championship_team(int32_t team) {
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        if (g_team_list[i] == team) return 1;
    return 0;
}

void load_team_record(int32_t team, bool with_entries) {
    if (team < 1 || team > kTeamCount) return;
    TeamRecord& rec = with_entries ? g_teams[team] : g_teams[0];
    std::memset(&rec, 0, sizeof rec);
    switch (plat::read_at(make_data_path(kTeamsFile), static_cast<uint64_t>(team - 1) * sizeof(TeamRecord), &rec,
                          sizeof rec)) {
    case plat::ReadResult::Missing: fail_missing_data_file(kTeamsFile);
    case plat::ReadResult::Short:
        // Reported once by load_teams_file; the team stays empty.
        std::memset(&rec, 0, sizeof rec);
        break;
    case plat::ReadResult::Ok: break;
    }

    terminate_text(rec.name);
    terminate_text(rec.short_name);
    terminate_text(rec.home_town);
    check_data_index(rec.engine, 0, g_engines_read, 0, kTeamsFile, team, "engine");
    for (auto& d : rec.driver_slots) check_data_index(d, 0, g_drivers_read, 0, kTeamsFile, team, "driver");
    for (auto& d : rec.pending_drivers)
        check_data_index(d, 0, g_drivers_read, 0, kTeamsFile, team, "pending driver");
    for (auto& e : rec.pending_leaders)
        check_data_index(e, 0, g_engineers_read, 0, kTeamsFile, team, "pending leader");
    for (auto& e : rec.race_entries)
        check_data_index(e, 0, kCarSlotCount - 1, 0, kTeamsFile, team, "race entry");
    check_data_index(rec.strength, 1, 9, rec.strength < 1 ? 1 : 9, kTeamsFile, team, "strength");
    check_data_index(rec.home_test_track, 1, kTrackCount, 1, kTeamsFile, team, "home test track");
    check_nationality(rec.country, kTeamsFile, team);
    for (auto& s : rec.contract_slots) check_data_index(s, 0, kSponsorCount, 0, kTeamsFile, team, "contract slot");
    check_data_index(rec.engine_variant, 0, 3, 0, kTeamsFile, team, "engine variant");
    // A computer team's monthly development brings the weight up to the
    // rules' minimum in small steps: from 0 or below it would never get there.
    check_data_index(rec.car_weight, kCarWeightLowest, kCarWeightHighest, kNewGameMinWeight, kTeamsFile, team,
                     "car weight");
    for (int j = 1; j <= 24; ++j)
        check_data_index(rec.buildings[j].type, 0, kBuildingTypeCount, 0, kTeamsFile, team, "building type");

    if (!with_entries || !is_championship_team(team)) return;
    for (int k = 0; k < 2; ++k) {
        if (g_next_race_entry >= kCarSlotCount) break;
        int32_t s = g_next_race_entry;
        int32_t d = rec.driver_slots[k];
        if (d != 0) {
            DriverRecord& driver = g_drivers[d];
            driver.free_mark = 0;
            driver.contract_months = 12;
            driver.team = team;
            driver.race_entry = s;
        }
        rec.race_entries[k] = s;
        CarSlot& slot = g_car_slots[s];
        slot.driver = d;
        slot.car_number = k + 1;
        slot.owner_team = 0;
        slot.owner_code = 0;
        ++g_next_race_entry;
        g_car_slot_count = g_next_race_entry;
    }
}

void load_teams_file() {
    const std::string dos = make_data_path(kTeamsFile);
    int64_t size = plat::file_size(dos);
    if (size < 0) fail_missing_data_file(kTeamsFile);
    int64_t whole = size / static_cast<int64_t>(sizeof(TeamRecord));
    if (whole < kTeamCount || size % static_cast<int64_t>(sizeof(TeamRecord)) != 0)
        warn_data_file(kTeamsFile, "holds %lld whole team records; the game reads 19 and leaves missing teams empty",
                       static_cast<long long>(whole));
    else if (whole > kTeamCount)
        warn_data_file(kTeamsFile, "holds %lld team records; only the first 19 are read",
                       static_cast<long long>(whole));

    g_next_race_entry = 0;
    for (int t = 1; t <= kTeamCount; ++t) load_team_record(t, true);

    // The human players' cars.
    for (int id = 1; id <= kMaxPlayers; ++id) {
        int32_t team = g_player_team[id];
        if (team < 1 || team > kTeamCount || !is_championship_team(team)) continue;
        for (int k = 0; k < 2; ++k) {
            CarSlot& slot = g_car_slots[g_teams[team].race_entries[k]];
            slot.owner_team = team;
            slot.owner_code = 2 * id - 2 + k;
        }
    }

    if (has_current_team())
        g_test_drive_track = g_teams[g_current_team].home_test_track;
}

void load_game_database() {
    load_tracks_file();
    load_drivers_file();
    load_engineers_file();
    load_engines_file();
    g_car_slot_count = 0;
    load_teams_file();
    set_team_performance_values();
    init_building_types();
    assign_start_numbers();
}

void fill_empty_driver_seats() {
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        int32_t team = g_team_list[i];
        if (team < 1 || team > kTeamCount || is_human_team(team)) continue;
        TeamRecord& t = g_teams[team];
        for (int k = 0; k < 2; ++k) {
            if (t.driver_slots[k] != 0) continue;
            int32_t d = find_best_free_driver();
            t.driver_slots[k] = d;
            if (d == 0) continue;
            DriverRecord& driver = g_drivers[d];
            driver.contract_months = 12;
            driver.team = team;
            driver.race_entry = t.race_entries[k];
            driver.free_mark = 0;
            g_car_slots[t.race_entries[k]].driver = d;
        }
    }
}

void delete_notebook_temp_files() {
    static const char* const kFiles[] = {"save\\NOTIZEN1.TMP", "save\\NOTIZEN2.TMP", "save\\NOTIZEN3.TMP",
                                         "save\\NOTIZEN4.TMP", "save\\HISTORY.TMP",  "save\\TEAMSTAT.TMP"};
    for (const char* f : kFiles) plat::remove_file(f);
}

void reset_world_database_words() {
    g_tracks_read = 0;
    g_drivers_read = 0;
    g_engineers_read = 0;
    g_engines_read = 0;
    g_next_race_entry = 0;
}

void clear_inactive_team_staff() {
    for (int32_t team = 1; team <= kTeamCount; ++team) {
        if (is_championship_team(team)) continue;
        TeamRecord& t = g_teams[team];
        for (auto& slot : t.driver_slots) {
            int32_t d = slot;
            if (d < 1 || d > kDriverCount) continue;
            DriverRecord& driver = g_drivers[d];
            driver.team = 0;
            driver.pending_team = 0;
            driver.contract_months = 0;
            driver.free_mark = 1;
            slot = 0;
        }
        // Every engineer of the team goes, even a second one in the same job.
        for (int32_t job = 1; job <= 5; ++job) {
            for (int32_t e; (e = find_team_engineer(team, job)) != 0;) {
                EngineerRecord& engineer = g_engineers[e];
                engineer.team = 0;
                engineer.pending_team = 0;
                engineer.contract_months = 0;
                engineer.free_mark = 1;
            }
        }
    }
}
