#include "world/world_database.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "world/current_team.h"
#include "world/team_engineer.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "world/data_file_rules.h"
#include "world/data_files.h"
#include "world/people.h"
#include "world/players.h"
#include "world/game_dates.h"
#include "world/regulations.h"
#include "world/save_checks.h"
#include "world/save_ranges.h"
#include "world/service_calls.h"
#include "world/sponsor_logos.h"
#include "world/start_lineup.h"
#include "world/stats_services.h"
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

// A track's race week is the week of the game's first season: a new game
// starts on 1 January of it, the season's end moves every week on a year
// and a load puts them into the current season. A week of another year
// would hold a season without its races.
constexpr int32_t kFirstSeason = kFirstGameYear;
// The first race week when the file's cannot be used: the first Monday of
// March of the first season; each later one two weeks after the one before.
constexpr GameDate kFirstRaceWeek = {0, 3, 3, kFirstSeason, 0};
constexpr int32_t kDaysBetweenRaceWeeks = 14;
// A weekend's events run from its first day to the race on the seventh.
constexpr int32_t kWeekendDays = 7;
// The last week whose weekend ends within the season, before its new year.
constexpr GameDate kLastRaceWeek = {0, 25, 12, kFirstSeason, 0};
// A track's lap and race when the file's cannot be used: a lap of 5 km, a
// race of some 300 km and a reference lap of 1:30.
constexpr int32_t kSafeLapLength = 5'000;
constexpr int32_t kSafeRaceLaps = 60;
constexpr int32_t kSafeReferenceLap = 60 * 9'000;
// A driver's weight (kg) when the file's cannot be used.
constexpr int32_t kSafeDriverWeight = 72;
// A team's two cars score at most 10 + 6 points a race.
constexpr int32_t kMostRacePoints = 16;

// A computer car's weight in grams: the rules' minimum weight at a new game
// and the range a weight read from the teams file may take around it.
constexpr int32_t kCarWeightLowest = 400'000;
constexpr int32_t kCarWeightHighest = 700'000;

// The records each file must hold: a season of tracks, every engine the
// suppliers and the team set-up offer, every team by its position.
constexpr int kTracksNeeded = kTrackCount;
constexpr int kEnginesNeeded = kEngineCount;
constexpr int kTeamsNeeded = kTeamCount;

// One record at the door: a value outside its range takes the delivered
// record's value of the field (the editors' original copy of the file, where
// there is one and its value lies in the range), else the fallback.
struct RecordDoor {
    const char* file;
    int record;
    const void* base;       // the record checked
    const void* original;   // the delivered record, or none

    void index(int32_t& value, int32_t lo, int32_t hi, int32_t fallback, const char* field) const {
        if (original != nullptr) {
            const auto at = reinterpret_cast<const uint8_t*>(&value) - static_cast<const uint8_t*>(base);
            int32_t delivered;
            std::memcpy(&delivered, static_cast<const uint8_t*>(original) + at, sizeof delivered);
            if (delivered >= lo && delivered <= hi) fallback = delivered;
        }
        check_data_index(value, lo, hi, fallback, file, record, field);
    }
    void nationality(int32_t& value) const { index(value, 0, 23, 0, "nationality"); }
    void rules(const RecordRules& r, void* record) const { repair_data_record(r, record, file, this->record, original); }
    // The fields a data file holds narrower than a save does: the same
    // table the editors refuse a file by.
    void file_rules(std::span<const DataFileRule> rules, void* record) const {
        // Each rule's offset is an int32 field of the record (a static_assert
        // of the record's layout holds it there).
        for (const DataFileRule& r : rules)
            for (uint32_t i = 0; i < r.count; ++i)
                index(*reinterpret_cast<int32_t*>(static_cast<uint8_t*>(record) + r.offset + i * r.stride), r.lo,
                      r.hi, r.fallback == kOwnRecordNumber ? this->record : r.fallback, r.field);
    }
};

template <typename Record> RecordDoor door_of(const char* file, int record, const Record& r, const Record* original) {
    return RecordDoor{file, record, &r, original};
}

// A file the game cannot run without all of: fewer records end the start.
void require_records(const char* name, int read, int needed, size_t record_size) {
    if (read < needed)
        fail_bad_data_file(name, "holds %d whole records of %zu bytes; the game needs %d", read, record_size, needed);
}

// ---- each record at the door ----------------------------------------------------------------
//
// The loaders and the start's check run the same checks on every record:
// first the fields whose safe value the game's rules name, then the
// relations between fields, then every value against the ranges a save
// holds the same fields to.

GameDate days_after(GameDate d, int32_t days) {
    add_hours_to_date(24 * days, d);
    return d;
}

// The calendar runs the weekends one after another within the season: a
// race week that is no day of the first season, that begins before the
// weekend of the track before it has ended, or that leaves the races after
// it no week of their own in the season, becomes the week two weeks after
// the one before (the latest that leaves them theirs, where that is later).
void check_race_week(TrackRecord& t, int r, const TrackRecord* previous) {
    // Only the day counts: the week's events run from its first hour.
    t.race_week.hour = 0;
    t.race_week.time_of_day = 0;
    const GameDate latest = days_after(kLastRaceWeek, -kWeekendDays * (kTrackCount - r));
    GameDate safe = previous ? days_after(previous->race_week, kDaysBetweenRaceWeeks) : kFirstRaceWeek;
    if (is_later_day(safe, latest)) safe = latest;
    const GameDate& w = t.race_week;
    const char* why = nullptr;
    if (!is_sound_game_date(w, true) || w.year != kFirstSeason)
        why = "is no day of the game's first season";
    else if (previous && !is_later_day(w, days_after(previous->race_week, kWeekendDays - 1)))
        why = "begins before the weekend of the track before it ends";
    else if (is_later_day(w, latest))
        why = "is too late for the season to hold its race and those after it";
    if (why == nullptr) return;
    warn_data_record(kTracksFile, r, "race week %d.%d.%d %s; %d.%d.%d is used", w.day, w.month, w.year, why, safe.day,
                     safe.month, safe.year);
    t.race_week = safe;
}

// The telemetry comparison traces its map from the start pixel away from
// the one before it: off the map's line it traces nothing, and the map, its
// marker and its clicks are dead. The line's pixel nearest the start is
// taken (the start's check of STRECKEN.DAT traces the weekend's map alike).
void check_telemetry_map_start(TrackRecord& t, int r) {
    int32_t x = t.map_start_x, y = t.map_start_y, px = t.map_previous_x, py = t.map_previous_y;
    if (!ask_service("stats", g_stats_services.fit_telemetry_map_start, "fit_telemetry_map_start", false, r, x, y, px,
                     py))
        return;
    warn_data_record(kTracksFile, r,
                     "telemetry map start (%d, %d) after (%d, %d) is not on the line of its map; (%d, %d) after "
                     "(%d, %d), the nearest, is used",
                     t.map_start_x, t.map_start_y, t.map_previous_x, t.map_previous_y, x, y, px, py);
    t.map_start_x = x;
    t.map_start_y = y;
    t.map_previous_x = px;
    t.map_previous_y = py;
}

void check_track_record(TrackRecord& t, int r, const TrackRecord* previous) {
    const RecordDoor door = door_of<TrackRecord>(kTracksFile, r, t, nullptr);
    door.nationality(t.country);
    check_race_week(t, r, previous);
    door.index(t.picture, 1, kTrackCount, r, "picture");
    door.index(t.film, 1, kTrackCount, r, "film");
    door.index(t.lap_length, kShortestTrackLap, kLongestTrackLap, kSafeLapLength, "lap length");
    door.index(t.laps, 1, 200, kSafeRaceLaps, "race laps");
    door.index(t.reference_lap, 60 * 1'000, 60 * 60'000, kSafeReferenceLap, "reference lap");
    // The two intermediate times are taken in this order within the lap,
    // the first a step's run past the line.
    if (!(kLongestStepRun <= t.split_1 && t.split_1 < t.split_2 && t.split_2 < t.lap_length)) {
        warn_data_record(kTracksFile, r, "intermediates at %d and %d m do not lie in order within the lap of %d m, "
                         "the first %d m after the line or more; a third and two thirds of it are used", t.split_1,
                         t.split_2, t.lap_length, kLongestStepRun);
        t.split_1 = t.lap_length / 3;
        t.split_2 = 2 * t.lap_length / 3;
    }
    check_telemetry_map_start(t, r);
    door.rules(kTrackRules, &t);
}

void check_driver_record(DriverRecord& r, int d, const DriverRecord* original) {
    const RecordDoor door = door_of(kDriversFile, d, r, original);
    door.nationality(r.nationality);
    door.index(r.character, 0, 5, 0, "character");
    door.file_rules(kDriverFileRules, &r);
    door.index(r.pending_team, 0, kTeamCount, 0, "pending team");
    // Skills are percentages; the market's score weighs and adds them, which
    // a value far outside would overflow. Out of range takes the nearer end.
    for (auto [skill, field] : {std::pair{&r.intelligence, "intelligence"}, {&r.talent, "talent"},
                                {&r.experience, "experience"}, {&r.fitness, "fitness"},
                                {&r.concentration, "concentration"}, {&r.form, "form"},
                                {&r.aggressiveness, "aggressiveness"}})
        door.index(*skill, 0, 100, *skill < 0 ? 0 : 100, field);
    // A person's weight weighs the car.
    door.index(r.weight, 0, 999, kSafeDriverWeight, "weight");
    door.rules(kDriverRules, &r);
}

void check_engineer_record(EngineerRecord& r, int e, const EngineerRecord* original) {
    const RecordDoor door = door_of(kEngineersFile, e, r, original);
    door.nationality(r.nationality);
    door.index(r.job, 0, 5, 0, "job");
    // Tables by quality 1..5 rate the leader's work.
    door.index(r.quality, 1, 5, 1, "quality");
    door.index(r.character, 0, 5, 0, "character");
    door.index(r.photo, 1, kEngineerCount, e, "photo");
    door.index(r.team, 0, kTeamCount, 0, "team");
    door.file_rules(kEngineerFileRules, &r);
    door.rules(kEngineerRules, &r);
}

// The race drives along an engine's curves: one that does not rise from
// standstill, or runs beyond the speeds and times of a race, ends the start.
// A race entry's curve holds speeds up to 1,000 km/h; the car's low drag
// lifts the engine's by up to 15 %.
constexpr int32_t kFastestCurveSpeed = 1'000 * 100 / 115;
void check_engine_curves(const EngineRecord& r, int e) {
    for (int k = 0; k < 4; ++k) {
        const AccelCurve& c = r.curves[k];
        if (!is_rising_curve(c))
            fail_bad_data_file(kEnginesFile, "record %d: acceleration curve %d does not rise from standstill; "
                               "no race can run on it", e, k + 1);
        if (c.speed[kCurvePoints - 1] > kFastestCurveSpeed || c.time[kCurvePoints - 1] > 100'000'000)
            fail_bad_data_file(kEnginesFile, "record %d: acceleration curve %d reaches %d km/h after %d s; "
                               "no race can run on it", e, k + 1, c.speed[kCurvePoints - 1],
                               c.time[kCurvePoints - 1] / 100);
    }
}

void check_engine_record(EngineRecord& r, int e) { door_of<EngineRecord>(kEnginesFile, e, r, nullptr).rules(kEngineRules, &r); }

// A logo names a sponsor's logo of its kind in QX_E.RSC, or none: any other
// offset ends the program when a screen or a letter draws it. The record's
// delivered logo takes its place (none past the delivered sponsors), the
// areas' in one line.
void check_sponsor_logos(SponsorRecord& r, int s) {
    static constexpr const char* kCompanyLogos[4] = {"medium logo", "large logo", "small logo", "supplier logo"};
    int32_t areas = 0, first_area = 0, first_value = 0, first_used = 0;
    for (const SponsorLogoField& f : sponsor_logo_fields(r)) {
        if (is_sponsor_logo(*f.value, f.kind)) continue;
        const auto used = static_cast<int32_t>(delivered_sponsor_logo(s, f.kind));
        if (f.area == 0)
            warn_data_record(kSponsorsFile, s, "%s %d is no sponsor's %s of %s; %d is used", kCompanyLogos[f.kind],
                             *f.value, kCompanyLogos[f.kind], kMainResourceFile, used);
        else if (areas++ == 0) {
            first_area = f.area;
            first_value = *f.value;
            first_used = used;
        }
        *f.value = used;
    }
    if (areas == 0) return;
    warn_data_record(kSponsorsFile, s, "logo of area %d %d is no sponsor's logo of its class of %s; %d is used%s",
                     first_area, first_value, kMainResourceFile, first_used,
                     areas > 1 ? (" (and " + std::to_string(areas - 1) + " more areas alike)").c_str() : "");
}

void check_sponsor_record(SponsorRecord& r, int s) {
    const RecordDoor door = door_of<SponsorRecord>(kSponsorsFile, s, r, nullptr);
    check_sponsor_logos(r, s);
    door.index(r.contract_state, 0, 4, 0, "contract state");
    door.index(r.level, 1, 5, 1, "class");
    door.index(r.mood, 1, 5, 3, "attitude");
    door.index(r.base_mood, 1, 5, r.mood, "attitude copy");
    door.index(r.team_slot, 0, 4, 0, "contract slot");
    door.file_rules(kSponsorFileRules, &r);
    door.rules(kSponsorRules, &r);
    // A supplier's clause counts at most a race's points for every race it
    // has counted: the races left to count add no more than a season's.
    door.index(r.promise_points_counted, 0, kMostRacePoints * r.promise_races_counted, 0, "points counted");
}

// What a team's references may name: the records the other files hold.
struct TableCounts {
    int drivers, engineers, engines;
};

void check_team_record(TeamRecord& rec, int team, const TableCounts& n, const TeamRecord* original) {
    const RecordDoor door = door_of(kTeamsFile, team, rec, original);
    // Every team of the content drives an engine: without one a player's car
    // could not be built.
    door.index(rec.engine, 1, n.engines, 1, "engine");
    for (auto& d : rec.driver_slots) door.index(d, 0, n.drivers, 0, "driver");
    for (auto& d : rec.pending_drivers) door.index(d, 0, n.drivers, 0, "pending driver");
    for (auto& e : rec.pending_leaders) door.index(e, 0, n.engineers, 0, "pending leader");
    for (auto& e : rec.race_entries) door.index(e, 0, kCarSlotCount - 1, 0, "race entry");
    door.index(rec.strength, 1, 9, rec.strength < 1 ? 1 : 9, "strength");
    if (!std::isfinite(rec.strength_float) || rec.strength_float < 0.0f || rec.strength_float > 10.0f) {
        warn_data_record(kTeamsFile, team, "strength as a number %g is no strength; %d is used",
                         static_cast<double>(rec.strength_float), rec.strength);
        rec.strength_float = static_cast<float>(rec.strength);
    }
    door.index(rec.home_test_track, 1, kTrackCount, 1, "home test track");
    door.nationality(rec.country);
    for (auto& s : rec.contract_slots) door.index(s, 0, kSponsorCount, 0, "contract slot");
    door.index(rec.engine_variant, 0, 3, 0, "engine variant");
    // A computer team's monthly development brings the weight up to the
    // rules' minimum in small steps: from 0 or below it would never get there.
    door.index(rec.car_weight, kCarWeightLowest, kCarWeightHighest, kNewGameMinWeight, "car weight");
    // Every type has its most buildings a team may put up: the slots, lines
    // and stores they give have no room for more.
    int32_t of_type[kBuildingTypeCount + 1] = {};
    for (int j = 1; j <= 24; ++j) {
        BuildingSlot& b = rec.buildings[j];
        door.index(b.type, 0, kBuildingTypeCount, 0, "building type");
        if (b.type == 0 || ++of_type[b.type] <= building_type_maximum(b.type)) continue;
        warn_data_record(kTeamsFile, team, "building %d is one more of type %d than a team may have; it is taken down",
                         j, b.type);
        b = BuildingSlot{};
    }
    door.file_rules(kTeamFileRules, &rec);
    // A section's staff work in its buildings: counted from grade 1 up, the
    // staff past the most they hold are left out.
    for (int j = 1; j <= 5; ++j) {
        int32_t room = kMostSectionStaff;
        bool cut = false;
        for (StaffGrade& g : rec.sections[j - 1].grades) {
            if (g.count > room) {
                g.count = room;
                cut = true;
            }
            room -= g.count;
        }
        if (cut) warn_data_record(kTeamsFile, team, "section %d has more than %d staff; %d are kept", j,
                                  kMostSectionStaff, kMostSectionStaff);
    }
    door.rules(kTeamRules, &rec);
}

// A driver stands in one team's seats only: a seat that names a driver an
// earlier team already seats is left empty.
void check_team_seats(TeamRecord& rec, int team, const TeamRecord* teams) {
    for (int k = 0; k < 5; ++k) {
        const int32_t d = rec.driver_slots[k];
        if (d == 0) continue;
        for (int other = 1; other <= team; ++other) {
            const auto& slots = other == team ? rec.driver_slots : teams[other].driver_slots;
            const int last = other == team ? k : 5;
            if (std::find(slots, slots + last, d) == slots + last) continue;
            warn_data_record(kTeamsFile, team, "driver %d sits in team %d already; the seat is left empty", d, other);
            rec.driver_slots[k] = 0;
            break;
        }
    }
}

// A team's cars are painted from a colour scheme's pair of palettes: a team
// without one takes the first scheme no sound team uses.
void check_team_palettes(TeamRecord& rec, int team, const TeamRecord* teams) {
    if (team_palettes_sound(rec)) return;
    bool used[kColourSchemes + 1] = {};
    for (int t = 1; t <= kTeamCount; ++t)
        if (t != team && team_palettes_sound(teams[t])) used[find_colour_scheme_index(teams[t].palettes[0])] = true;
    int32_t scheme = 1;
    while (scheme < kColourSchemes && used[scheme]) ++scheme;
    warn_data_record(kTeamsFile, team, "palettes %d and %d are no colour scheme; scheme %d is used", rec.palettes[0],
                     rec.palettes[1], scheme);
    rec.palettes[0] = static_cast<int32_t>(colour_scheme_palette(scheme, 1));
    rec.palettes[1] = static_cast<int32_t>(colour_scheme_palette(scheme, 2));
}

// The delivered copy of a file the editors change, beside it, read once for
// a whole table's load (a look per record opened it for each): record r of
// it, when the copy holds one.
constexpr const char* kDeliveredDrivers = "FAHRER.ORG";
constexpr const char* kDeliveredEngineers = "INGS.ORG";
constexpr const char* kDeliveredTeams = "TEAMS.ORG";
template <typename Record> struct Delivered {
    std::vector<Record> records;   // records 1.. the copy holds whole
    const Record* get(int r) const {
        return r >= 1 && r <= static_cast<int>(records.size()) ? &records[static_cast<size_t>(r) - 1] : nullptr;
    }
};
// Records 1..capacity at most: those a table can take.
template <typename Record> Delivered<Record> read_delivered(const char* name, int capacity) {
    Delivered<Record> d;
    plat::OpenedFile file = plat::open_file(make_data_path(name));
    if (!file) return d;
    const uint64_t held = plat::opened_file_size(file) / sizeof(Record);
    d.records.resize(static_cast<size_t>(std::min<uint64_t>(held, static_cast<uint64_t>(std::max(capacity, 0)))));
    const size_t got = d.records.empty() ? 0
                                         : plat::read_opened_file(file, 0, d.records.data(),
                                                                  d.records.size() * sizeof(Record));
    plat::close_unless_kept(file);
    d.records.resize(got / sizeof(Record));
    return d;
}

// Drivers and engineers as the loads take them: the words the load sets
// itself first (the teams' load links the drivers of the race seats), then
// the record at the door.
void take_driver_record(DriverRecord& r, int d, const Delivered<DriverRecord>& delivered) {
    r.race_entry = -1;
    r.free_mark = 1;
    r.team = 0;
    check_driver_record(r, d, delivered.get(d));
}

void take_engineer_record(EngineerRecord& r, int e, const Delivered<EngineerRecord>& delivered) {
    r.pending_team = 0;
    check_engineer_record(r, e, delivered.get(e));
    // An engineer of a team is under contract for two more years.
    r.free_mark = r.team == 0 ? 1 : 0;
    r.contract_months = r.team == 0 ? 0 : 24;
}

// The records of a file into table slots 1.. of a scratch table.
template <typename Record> std::vector<Record> read_scratch_table(const char* name, int capacity, int& read) {
    std::vector<Record> table(static_cast<size_t>(capacity) + 1);
    read = read_data_records(name, &table[1], sizeof(Record), capacity);
    return table;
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

    // Every record as the game's loads will take it, on copies: what cannot
    // run ends the start now, what is replaced is said once, before any play.
    int tracks_read = 0, drivers_read = 0, engineers_read = 0, engines_read = 0, sponsors_read = 0, teams_read = 0;
    std::vector<TrackRecord> tracks = read_scratch_table<TrackRecord>(kTracksFile, kTrackCount, tracks_read);
    std::vector<EngineRecord> engines = read_scratch_table<EngineRecord>(kEnginesFile, kEngineCount, engines_read);
    std::vector<TeamRecord> teams = read_scratch_table<TeamRecord>(kTeamsFile, kTeamCount, teams_read);
    require_records(kTracksFile, tracks_read, kTracksNeeded, sizeof(TrackRecord));
    require_records(kEnginesFile, engines_read, kEnginesNeeded, sizeof(EngineRecord));
    require_records(kTeamsFile, teams_read, kTeamsNeeded, sizeof(TeamRecord));
    for (int e = 1; e <= engines_read; ++e) check_engine_curves(engines[e], e);

    for (int r = 1; r <= tracks_read; ++r) check_track_record(tracks[r], r, r > 1 ? &tracks[r - 1] : nullptr);
    std::vector<DriverRecord> drivers = read_scratch_table<DriverRecord>(kDriversFile, kDriverCount, drivers_read);
    const auto delivered_drivers = read_delivered<DriverRecord>(kDeliveredDrivers, kDriverCount);
    for (int d = 1; d <= drivers_read; ++d) take_driver_record(drivers[d], d, delivered_drivers);
    std::vector<EngineerRecord> engineers =
        read_scratch_table<EngineerRecord>(kEngineersFile, kEngineerCount, engineers_read);
    const auto delivered_engineers = read_delivered<EngineerRecord>(kDeliveredEngineers, kEngineerCount);
    for (int e = 1; e <= engineers_read; ++e) take_engineer_record(engineers[e], e, delivered_engineers);
    for (int e = 1; e <= engines_read; ++e) check_engine_record(engines[e], e);
    std::vector<SponsorRecord> sponsors = read_scratch_table<SponsorRecord>(kSponsorsFile, kSponsorCount, sponsors_read);
    for (int s = 1; s <= sponsors_read; ++s) check_sponsor_record(sponsors[s], s);
    const TableCounts counts{drivers_read, engineers_read, engines_read};
    const auto delivered_teams = read_delivered<TeamRecord>(kDeliveredTeams, kTeamCount);
    for (int t = 1; t <= kTeamCount; ++t) {
        check_team_record(teams[t], t, counts, delivered_teams.get(t));
        check_team_seats(teams[t], t, teams.data());
    }
    for (int t = 1; t <= kTeamCount; ++t) check_team_palettes(teams[t], t, teams.data());
    for (const DataFile& f : files) mark_data_file_checked(f.name);
}

void load_tracks_file() {
    g_tracks_read = read_data_records(kTracksFile, &g_tracks[1], sizeof(TrackRecord), kTrackCount);
    require_records(kTracksFile, g_tracks_read, kTracksNeeded, sizeof(TrackRecord));
    for (int r = 1; r <= g_tracks_read; ++r) check_track_record(g_tracks[r], r, r > 1 ? &g_tracks[r - 1] : nullptr);
    // Last year's podium stands in the race results until the race is run.
    for (int r = 1; r <= kTrackCount; ++r)
        std::memcpy(g_race_results[r].podium, g_tracks[r].last_podium, sizeof g_race_results[r].podium);
}

void load_drivers_file() {
    g_drivers_read = read_data_records(kDriversFile, &g_drivers[1], sizeof(DriverRecord), kDriverCount);
    const auto delivered = read_delivered<DriverRecord>(kDeliveredDrivers, kDriverCount);
    for (int d = 1; d <= kDriverCount; ++d) {
        DriverRecord& r = g_drivers[d];
        if (d <= g_drivers_read) take_driver_record(r, d, delivered);
        else r.race_entry = -1;
    }
}

void load_engineers_file() {
    g_engineers_read = read_data_records(kEngineersFile, &g_engineers[1], sizeof(EngineerRecord), kEngineerCount);
    const auto delivered = read_delivered<EngineerRecord>(kDeliveredEngineers, kEngineerCount);
    for (int e = 1; e <= kEngineerCount; ++e) {
        EngineerRecord& r = g_engineers[e];
        // A record the file does not hold is nobody, of quality 1 as leader 0 is.
        if (e > g_engineers_read) {
            r.quality = 1;
            continue;
        }
        take_engineer_record(r, e, delivered);
    }
    // An empty section (leader 0) reads as quality 1 everywhere.
    std::memset(&g_engineers[0], 0, sizeof(EngineerRecord));
    g_engineers[0].quality = 1;
}

void load_engines_file() {
    g_engines_read = read_data_records(kEnginesFile, &g_engines[1], sizeof(EngineRecord), kEngineCount);
    require_records(kEnginesFile, g_engines_read, kEnginesNeeded, sizeof(EngineRecord));
    for (int e = 1; e <= g_engines_read; ++e) check_engine_curves(g_engines[e], e);
    for (int e = 1; e <= g_engines_read; ++e) {
        EngineRecord& r = g_engines[e];
        check_engine_record(r, e);
        // Every game has slightly different optima for the engine test bench,
        // within the range a save keeps.
        r.optimum_load = std::clamp(r.optimum_load + 15 - random_range(0, 30), kLowestOptimumLoad, kHighestOptimumLoad);
        r.optimum_speed =
            std::clamp(r.optimum_speed + 4 - random_range(0, 10), kLowestOptimumSpeed, kHighestOptimumSpeed);
    }
}

void load_sponsors_file() {
    int n = read_data_records(kSponsorsFile, &g_sponsors[1], sizeof(SponsorRecord), kSponsorCount);
    for (int s = 1; s <= n; ++s) check_sponsor_record(g_sponsors[s], s);
}

int32_t is_championship_team(int32_t team) {
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        if (g_team_list[i] == team) return 1;
    return 0;
}

namespace {

// A team's record from the teams file, opened (or found missing) once for
// the teams read together.
void take_team_record(int32_t team, bool with_entries, const plat::OpenedFile& file,
                      const Delivered<TeamRecord>& delivered) {
    TeamRecord& rec = with_entries ? g_teams[team] : g_teams[0];
    std::memset(&rec, 0, sizeof rec);
    switch (plat::read_opened_at(file, static_cast<uint64_t>(team - 1) * sizeof(TeamRecord), &rec, sizeof rec)) {
    case plat::ReadResult::Missing: fail_missing_data_file(kTeamsFile);
    case plat::ReadResult::Short:
        // Reported once by load_teams_file; the team stays empty.
        std::memset(&rec, 0, sizeof rec);
        break;
    case plat::ReadResult::Ok: break;
    }

    check_team_record(rec, team, TableCounts{g_drivers_read, g_engineers_read, g_engines_read}, delivered.get(team));
    if (with_entries) check_team_seats(rec, team, g_teams);
    // A team on its own is painted by a scheme the table's teams leave free;
    // the whole table is painted once all its teams are read.
    else check_team_palettes(rec, team, g_teams);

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

} // namespace

void load_team_record(int32_t team, bool with_entries) {
    if (team < 1 || team > kTeamCount) return;
    plat::OpenedFile file = plat::open_file(make_data_path(kTeamsFile));
    take_team_record(team, with_entries, file, read_delivered<TeamRecord>(kDeliveredTeams, kTeamCount));
    plat::close_unless_kept(file);
}

void load_teams_file() {
    const std::string dos = make_data_path(kTeamsFile);
    int64_t size = plat::file_size(dos);
    if (size < 0) fail_missing_data_file(kTeamsFile);
    int64_t whole = size / static_cast<int64_t>(sizeof(TeamRecord));
    require_records(kTeamsFile, static_cast<int>(std::min<int64_t>(whole, kTeamsNeeded)), kTeamsNeeded,
                    sizeof(TeamRecord));
    if (size % static_cast<int64_t>(sizeof(TeamRecord)) != 0)
        warn_data_file(kTeamsFile, "the last %lld bytes are no whole team record and are ignored",
                       static_cast<long long>(size % static_cast<int64_t>(sizeof(TeamRecord))));
    if (whole > kTeamCount)
        warn_data_file(kTeamsFile, "holds %lld team records; only the first 19 are read",
                       static_cast<long long>(whole));

    g_next_race_entry = 0;
    plat::OpenedFile file = plat::open_file(dos);
    const auto delivered = read_delivered<TeamRecord>(kDeliveredTeams, kTeamCount);
    for (int t = 1; t <= kTeamCount; ++t) take_team_record(t, true, file, delivered);
    plat::close_unless_kept(file);
    for (int t = 1; t <= kTeamCount; ++t) check_team_palettes(g_teams[t], t, g_teams);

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
