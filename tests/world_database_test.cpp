// The world loaders on small hand-made data files: race entries, links,
// bounds, bad references, draws, and the routines beside the loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "world/game_dates.h"
#include "world/team_engineer.h"
#include "world/test_drive_state.h"
#include "engine/random.h"
#include "platform/files.h"
#include "world/weekend_state.h"
#include "test_support.h"
#include "world/people.h"
#include "world/start_lineup.h"
#include "world/players.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

// A complete, small world: team t seats drivers 2t - 1 and 2t, teams 1..12
// have all five section leaders, every engine has the optima 10 and 20.
struct FixtureWorld {
    // Each table is a vector of value-initialised records, and index 0 holds record 1. The loaded
    // g_ tables are instead read from index 1, and their slot 0 is left to other uses.
    std::vector<TeamRecord> teams = std::vector<TeamRecord>(kTeamCount);
    std::vector<DriverRecord> drivers = std::vector<DriverRecord>(kDriverCount);
    std::vector<EngineerRecord> engineers = std::vector<EngineerRecord>(kEngineerCount);
    std::vector<EngineRecord> engines = std::vector<EngineRecord>(kEngineCount);
    std::vector<TrackRecord> tracks = std::vector<TrackRecord>(kTrackCount);
    std::vector<SponsorRecord> sponsors = std::vector<SponsorRecord>(kSponsorCount);

    // 1-based access, as in the game's tables.
    TeamRecord& team(int t) { return teams[t - 1]; }
    // The number must lie in 1..kDriverCount: operator[] on the vector does no bounds check.
    DriverRecord& driver(int d) { return drivers[d - 1]; }
    EngineerRecord& engineer(int e) { return engineers[e - 1]; }
};

// Builds the same world on every call, so a test changes only the fields it cares about and writes
// the rest unchanged.
FixtureWorld make_world() {
    FixtureWorld w;
    for (int d = 1; d <= kDriverCount; ++d) {
        DriverRecord& r = w.driver(d);
        // snprintf cuts the text to the field and always ends it with a terminator, so every name
        // is non-empty and fits.
        std::snprintf(r.name, sizeof r.name, "Driver %d", d);
        std::snprintf(r.short_name, sizeof r.short_name, "DRIVER%d", d);
        r.photo = d;
        // Nationalities run through 1..23 and wrap: driver 22 gets 23, and driver 23 gets 1.
        r.nationality = 1 + d % 23;
        r.character = 1;
        r.talent = 70;
        r.experience = 20;
        r.concentration = 60;
        r.fitness = 70;
        r.height = 175;
        // Whatever the file says, the loader decides these.
        r.team = 7;
        r.race_entry = 3;
        r.free_mark = 0;
    }
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& r = w.team(t);
        std::snprintf(r.name, sizeof r.name, "Team %d", t);
        // Team 3 gets "T03". The % 100 keeps the number to two digits.
        std::snprintf(r.short_name, sizeof r.short_name, "T%02u", static_cast<unsigned>(t) % 100u);
        // Engines cycle with the team number, so team kEngineCount gets engine 1 and the next team
        // engine 2.
        r.engine = 1 + t % kEngineCount;
        // Team 3 seats drivers 5 and 6, and team 12 seats 23 and 24, which the staff test expects
        // to keep.
        r.driver_slots[0] = 2 * t - 1;
        r.driver_slots[1] = 2 * t;
        // Strengths run through 1..9: team 2 gets 3, the value the draw test expects its default
        // class to keep, and team 9 gets 1.
        r.strength = 1 + t % 9;
        r.strength_float = static_cast<float>(r.strength);
        r.home_test_track = 1 + t % kTrackCount;
        r.country = 4;
        r.car_weight = 510'000;
        // Schemes cycle from 1, and both palettes come from that scheme's colours 1 and 2, so the
        // file's palettes agree with its scheme.
        const int32_t scheme = 1 + (t - 1) % kColourSchemes;
        r.palettes[0] = static_cast<int32_t>(colour_scheme_palette(scheme, 1));
        r.palettes[1] = static_cast<int32_t>(colour_scheme_palette(scheme, 2));
    }
    for (int e = 1; e <= kEngineerCount; ++e) {
        EngineerRecord& r = w.engineer(e);
        std::snprintf(r.name, sizeof r.name, "Engineer %d", e);
        r.photo = e;
        r.quality = 3;
        r.nationality = 2;
        r.character = 2;
        // Engineers 1..60 staff teams 1..12 in fives, with jobs 1..5 in order. Engineer 14 becomes
        // team 3's job 4, the answer expected from find_team_engineer(3, 4).
        if (e <= 60) {
            r.team = (e - 1) / 5 + 1;
            r.job = (e - 1) % 5 + 1;
        } else {
            // The remaining engineers keep team 0 from value-initialisation and only get a job.
            r.job = 1 + e % 5;
        }
        // Both values are meant to be overwritten by the loader. The engineer test expects
        // pending_team 0 everywhere and 24 or 0 months, depending on the team.
        r.pending_team = 5;
        r.contract_months = 7;
    }
    for (int e = 1; e <= kEngineCount; ++e) {
        EngineRecord& r = w.engines[e - 1];
        std::snprintf(r.name, sizeof r.name, "Engine %d", e);
        // The draw test takes these optima as the centres of its allowed ranges.
        r.optimum_load = 10;
        r.optimum_speed = 20;
        for (AccelCurve& c : r.curves)
            for (int i = 0; i < kCurvePoints; ++i) {
                // Speed and time both rise with the point index: point 2 is speed 6 at time 80.
                c.speed[i] = 3 * i;
                c.time[i] = 40 * i;
            }
    }
    for (int r = 1; r <= kTrackCount; ++r) {
        TrackRecord& t = w.tracks[r - 1];
        std::snprintf(t.name, sizeof t.name, "Track %u", static_cast<unsigned>(r) % 100u);
        t.country = 3;
        t.picture = r;
        t.film = r;
        // A season of fortnights from the first of March.
        t.race_week = GameDate{0, 1, 3, 1997, 0};
        // Each track is two weeks after the one before it: track 1 is on 1 March, track 2 on 15
        // March, and track 17 is 224 days after 1 March.
        add_hours_to_date(24 * 14 * (r - 1), t.race_week);
        // Track 1 has laps of 4100 over 60 laps, a race_distance of 246000. Each later track adds
        // 100 per lap.
        t.lap_length = 4'000 + 100 * r;
        t.laps = 60;
        t.race_distance = t.laps * t.lap_length;
        // The reference lap is 60 × 9000 = 540000.
        t.reference_lap = 60 * 9'000;
        t.split_1 = 1'000;
        t.split_2 = 2'000;
        // Chained assignment sets both x fields to 20. The y fields differ by one.
        t.map_start_x = t.map_previous_x = 20;
        t.map_start_y = 30;
        t.map_previous_y = 31;
        for (int p = 0; p < 3; ++p) {
            // Gives texts such as "Winner 4/2", which the engineer test expects to find copied
            // into g_race_results.
            std::snprintf(t.last_podium[p].driver, sizeof t.last_podium[p].driver, "Winner %d/%d", r, p + 1);
            // The team texts are "W0", "W1" and "W2", one per podium place.
            std::snprintf(t.last_podium[p].team, sizeof t.last_podium[p].team, "W%u", static_cast<unsigned>(p) % 10u);
        }
    }
    for (int s = 1; s <= kSponsorCount; ++s) {
        SponsorRecord& r = w.sponsors[s - 1];
        std::snprintf(r.name, sizeof r.name, "Sponsor %d", s);
        r.kind = 1;
        // Levels stay in 1..5. The reference test sets sponsor 5's level to 0 and expects 1 back.
        r.level = 1 + s % 5;
        r.mood = 2;
        r.base_mood = 2;
    }
    return w;
}

// Writes count records as raw bytes, then extra_bytes of 'x' as a broken trailing record. Together
// these let one helper make files that are exact, too long, too short or ragged.
template <typename Record>
void write_records(const fs::path& file, const std::vector<Record>& records, size_t count, size_t extra_bytes = 0) {
    // Creates DATA97_E on first use. After that the call finds the directory already there.
    fs::create_directories(file.parent_path());
    // trunc makes each case start from an empty file, even when a test rewrites a file that
    // write_world has just written.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (size_t i = 0; i < count; ++i)
        out.write(reinterpret_cast<const char*>(&records[i % records.size()]), sizeof(Record));
    // With extra_bytes 0 the tail is empty and the write adds nothing.
    std::vector<char> tail(extra_bytes, 'x');
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
}

// Writes the six data files the loaders read, under root/DATA97_E, each with exactly the fixture's
// number of records.
void write_world(const fs::path& root, const FixtureWorld& w) {
    fs::path data = root / "DATA97_E";
    write_records(data / "TEAMS.DAT", w.teams, w.teams.size());
    write_records(data / "FAHRER.DAT", w.drivers, w.drivers.size());
    write_records(data / "INGS.DAT", w.engineers, w.engineers.size());
    write_records(data / "MOTOREN.DAT", w.engines, w.engines.size());
    write_records(data / "STRINFO.DAT", w.tracks, w.tracks.size());
    write_records(data / "SPONSOR.DAT", w.sponsors, w.sponsors.size());
}

// The words a new program run starts with.
void reset_world_words() {
    // Slot 0 is unused. Teams are listed in the order 9, 2, 3, 1, 4, … that the start-number tests
    // walk through.
    const int32_t list[kChampionshipTeams + 1] = {0, 9, 2, 3, 1, 4, 5, 7, 6, 8, 10, 11, 12};
    std::memcpy(g_team_list, list, sizeof list);
    // The count includes the unused slot 0.
    g_team_count = kChampionshipTeams + 1;
    // Restores every class, so a test that changes g_team_class does not alter the draws of the
    // tests after it.
    for (int t = 0; t <= kTeamCount; ++t) g_team_class[t] = g_team_class_defaults[t];
    // No player owns a team until a test gives him one.
    for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    g_player_count = 1;
    g_players_left = 1;
    g_current_team = 3;
    // Driver 1, team 1's first seat, is champion by default, so team 1 takes start numbers 1 and
    // 2.
    g_drivers_champion = 1;
    // Zeroes every car slot, so entries left over from an earlier test cannot pass for new ones.
    std::memset(g_car_slots, 0, sizeof g_car_slots);
}

// Each test gets a fresh directory as the platform root, reset world globals and seed 1, so its
// loads and draws repeat from run to run.
class WorldDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        dir = make_test_dir();
        plat::set_root(dir);
        reset_world_words();
        random_seed(1);
    }
    // Gives the path of a data file under the test's own root.
    fs::path data(const char* name) const { return dir / "DATA97_E" / name; }

    fs::path dir;
};

} // namespace

TEST_F(WorldDatabase, ChampionshipTeamsGetRaceEntriesInTeamOrder) {
    FixtureWorld w = make_world();
    // Team 3 is g_current_team, so this home track would show if the loader copied it into
    // g_test_drive_track.
    w.team(3).home_test_track = 11;
    write_world(dir, w);
    // Players 1 and 3 run championship teams 5 and 9. Player 2 runs team 13.
    g_player_team[1] = 5;
    g_player_team[2] = 13;  // outside the championship: no race entries to mark
    g_player_team[3] = 9;
    g_test_drive_track = 6;

    load_game_database();

    // Twelve championship teams with two seats each give 24 car slots.
    ASSERT_EQ(g_car_slot_count, 24);
    int32_t entry = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = g_teams[t];
        for (int k = 0; k < 2; ++k) {
            const DriverRecord& d = g_drivers[team.driver_slots[k]];
            if (t > kChampionshipTeams) {
                EXPECT_EQ(d.team, 0) << t;
                EXPECT_EQ(d.free_mark, 1) << t;
                EXPECT_EQ(d.race_entry, -1) << t;
                continue;
            }
            // Entries follow team index, not list order: team t, seat k gets 2(t − 1) + k, so team
            // 5's seats are entries 8 and 9.
            EXPECT_EQ(team.race_entries[k], entry) << t;
            EXPECT_EQ(d.team, t);
            EXPECT_EQ(d.race_entry, entry);
            EXPECT_EQ(d.free_mark, 0);
            // The loader replaces each seated driver's contract with 12 months.
            EXPECT_EQ(d.contract_months, 12);
            const CarSlot& slot = g_car_slots[entry];
            EXPECT_EQ(slot.driver, team.driver_slots[k]);
            EXPECT_EQ(slot.car_number, k + 1);
            // The code follows the player number as 2 × (player − 1) + seat. Player 1's seats get
            // 0 and 1, and player 3's get 4 and 5, although player 2 has no entries.
            int32_t owner = t == 5 ? 5 : t == 9 ? 9 : 0;
            int32_t code = t == 5 ? k : t == 9 ? 4 + k : 0;
            EXPECT_EQ(slot.owner_team, owner) << "entry " << entry;
            EXPECT_EQ(slot.owner_code, code) << "entry " << entry;
            ++entry;
        }
    }
    // The test track is the player's own word (a new game gives each player
    // his team's): loading the world leaves it alone.
    EXPECT_EQ(g_test_drive_track, 6);
    // Driver 1 is the champion and drives for team 1: numbers 1 and 2 there,
    // then 3 onward in list order from team 9, 13 skipped.
    EXPECT_EQ(g_drivers[1].start_number, 1);
    EXPECT_EQ(g_drivers[2].start_number, 2);
    // Team 9 heads the list, so after the champion's team its drivers 17 and 18 take 3 and 4. Team
    // 1 is passed over later, having been numbered first.
    EXPECT_EQ(g_drivers[17].start_number, 3);
    EXPECT_EQ(g_drivers[18].start_number, 4);
    EXPECT_EQ(g_drivers[9].start_number, 11);   // team 5, the fifth team numbered
    EXPECT_EQ(g_drivers[10].start_number, 12);
    // Team 5 ended at 12, and 13 is skipped, so team 7's first driver gets 14.
    EXPECT_EQ(g_drivers[13].start_number, 14);  // team 7
    EXPECT_EQ(g_drivers[24].start_number, 25);  // team 12, the last
    EXPECT_EQ(g_drivers[25].start_number, 0);   // outside the championship
}

TEST_F(WorldDatabase, EmptySeatGetsItsEntryAndTheBestFreeDriverLater) {
    FixtureWorld w = make_world();
    // Empties seat 0 of team 4, which the empty-seat filling is expected to refill.
    w.team(4).driver_slots[0] = 0;   // computer team
    w.team(6).driver_slots[1] = 0;   // a player's team keeps its seat empty
    w.driver(45).talent = 99;        // the best, but signed ahead
    w.driver(45).pending_team = 8;
    w.driver(46).talent = 98;        // retiring
    w.driver(46).retiring = 1;
    w.driver(47).talent = 95;        // the best free driver
    w.driver(48).talent = 95;        // as good, but later in the table
    write_world(dir, w);
    g_player_team[1] = 6;

    load_game_database();
    // The empty seat still takes its entry, 2 × (4 − 1) + 0 = 6, with driver 0 in the car slot.
    int32_t entry = g_teams[4].race_entries[0];
    EXPECT_EQ(entry, 6);
    EXPECT_EQ(g_car_slots[entry].driver, 0);
    EXPECT_EQ(g_car_slot_count, 24);

    // Drivers 45 and 46 are passed over for their pending team and retirement. Of the two 95s, 47
    // wins by coming first in the table.
    fill_empty_driver_seats();
    EXPECT_EQ(g_teams[4].driver_slots[0], 47);
    EXPECT_EQ(g_car_slots[entry].driver, 47);
    EXPECT_EQ(g_drivers[47].team, 4);
    EXPECT_EQ(g_drivers[47].race_entry, entry);
    EXPECT_EQ(g_drivers[47].contract_months, 12);
    EXPECT_EQ(g_drivers[47].free_mark, 0);
    // Player 1 owns team 6, so its empty seat is not filled.
    EXPECT_EQ(g_teams[6].driver_slots[1], 0);
    // A seated driver has 12 months and is no longer on the market.
    EXPECT_EQ(find_best_free_driver(), 48);
}

TEST_F(WorldDatabase, DriverSkillsOutsidePercentagesTakeTheNearerEnd) {
    // The market weighs and adds four skills: values near the int32 limit
    // would overflow the score and pick the wrong driver.
    FixtureWorld w = make_world();
    w.team(4).driver_slots[0] = 0;
    // Every one of the four skills the market adds is at the int32 maximum, so they would overflow
    // if added unclamped.
    w.driver(45).talent = INT32_MAX;
    w.driver(45).experience = INT32_MAX;
    w.driver(45).fitness = INT32_MAX;
    w.driver(45).concentration = INT32_MAX;
    // Each of these lies just outside 0..100 or on its edge. Intelligence 100 is valid and must
    // pass without a message.
    w.driver(46).talent = INT32_MIN;
    w.driver(46).form = 101;
    w.driver(46).aggressiveness = -1;
    w.driver(46).intelligence = 100;
    write_world(dir, w);

    ::testing::internal::CaptureStderr();
    load_game_database();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_drivers[45].talent, 100);
    EXPECT_EQ(g_drivers[45].concentration, 100);
    EXPECT_EQ(g_drivers[46].talent, 0);
    EXPECT_EQ(g_drivers[46].form, 100);
    EXPECT_EQ(g_drivers[46].aggressiveness, 0);
    EXPECT_EQ(g_drivers[46].intelligence, 100);
    // The message names the file, the record, the skill and its value, and the end put in its
    // place.
    EXPECT_NE(said.find("FAHRER.DAT: record 45: talent 2147483647 lies outside 0..100; 100 is used"),
              std::string::npos) << said;
    EXPECT_EQ(said.find("record 46: intelligence"), std::string::npos) << said;
    // With all four skills clamped to 100, the score is 100.
    EXPECT_EQ(driver_score(45), 100);
    fill_empty_driver_seats();
    // Once clamped, driver 45 still has the highest score, and so takes team 4's empty seat.
    EXPECT_EQ(g_teams[4].driver_slots[0], 45);
}

TEST_F(WorldDatabase, BestFreeDriverIsZeroWhenNobodyScores) {
    FixtureWorld w = make_world();
    // With every skill at 0 no driver scores above zero, and the search returns 0 rather than any
    // driver.
    for (auto& d : w.drivers) d.talent = d.experience = d.concentration = d.fitness = 0;
    write_world(dir, w);
    load_game_database();
    EXPECT_EQ(find_best_free_driver(), 0);
}

TEST_F(WorldDatabase, FilesLongerOrShorterThanTheTablesLoadBounded) {
    struct Case {
        const char* file;
        size_t records;
        size_t extra_bytes;
        int expect_loaded;  // drivers, engineers or sponsors read
    };
    // Files too long, ragged or empty, for each table with a fixed count. A ragged tail shorter
    // than a record adds no record: 10 drivers and 300 bytes load 10.
    const Case cases[] = {
        {"FAHRER.DAT", 75, 0, kDriverCount},
        {"FAHRER.DAT", 10, 300, 10},
        {"FAHRER.DAT", 0, 17, 0},
        {"INGS.DAT", 200, 5, kEngineerCount},
        {"INGS.DAT", 30, 100, 30},
        {"SPONSOR.DAT", 90, 431, kSponsorCount},
        {"SPONSOR.DAT", 40, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.records));
        FixtureWorld w = make_world();
        write_world(dir, w);
        const fs::path file = data(c.file);
        // write_world has just written the full fixture. Only the file under test is then
        // rewritten, with the case's count and tail.
        if (std::string(c.file) == "FAHRER.DAT") write_records(file, w.drivers, c.records, c.extra_bytes);
        if (std::string(c.file) == "INGS.DAT") write_records(file, w.engineers, c.records, c.extra_bytes);
        if (std::string(c.file) == "SPONSOR.DAT") write_records(file, w.sponsors, c.records, c.extra_bytes);
        // The entries past the table must survive: fill them with a marker.
        std::memset(&g_drivers[0], 0x5A, sizeof(DriverRecord));
        std::memset(&g_sponsors[0], 0x5A, sizeof(SponsorRecord));

        ::testing::internal::CaptureStderr();
        load_game_database();
        load_sponsors_file();
        std::string said = ::testing::internal::GetCapturedStderr();

        // Every fixture record has a non-empty name, so counting names counts records read. The
        // tables past a short file must come out empty.
        int loaded = 0;
        if (std::string(c.file) == "FAHRER.DAT")
            for (int d = 1; d <= kDriverCount; ++d) loaded += g_drivers[d].name[0] != '\0';
        if (std::string(c.file) == "INGS.DAT")
            for (int e = 1; e <= kEngineerCount; ++e) loaded += g_engineers[e].name[0] != '\0';
        if (std::string(c.file) == "SPONSOR.DAT")
            for (int s = 1; s <= kSponsorCount; ++s) loaded += g_sponsors[s].name[0] != '\0';
        EXPECT_EQ(loaded, c.expect_loaded);
        // Slot 0 still holding the marker shows that the loads write from index 1 and never reach
        // slot 0.
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&g_drivers[0])[0], 0x5A);
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&g_sponsors[0])[0], 0x5A);
        // A file with more records than the table, or with a broken tail, must be named on stderr.
        // A short whole file, such as 40 sponsors, is not checked for a message.
        if (c.records > static_cast<size_t>(c.expect_loaded) || c.extra_bytes != 0) {
            EXPECT_NE(said.find(c.file), std::string::npos) << said;
        }
    }
}

// A season needs its seventeen tracks, the team set-up and the suppliers
// every engine, and the teams are read by position: a file that holds fewer
// ends the program with a line naming it (a game started on it could not
// be saved and loaded again).
TEST_F(WorldDatabase, FilesShortOfTheRecordsTheGameNeedsEndTheProgram) {
    struct Case {
        const char* file;
        const char* line;
    } const cases[] = {
        {"TEAMS.DAT", "TEAMS.DAT: holds 10 whole records of 1212 bytes; the game needs 19"},
        {"MOTOREN.DAT", "MOTOREN.DAT: holds 9 whole records of 3324 bytes; the game needs 10"},
        {"STRINFO.DAT", "STRINFO.DAT: holds 10 whole records of 508 bytes; the game needs 17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FixtureWorld w = make_world();
        write_world(dir, w);
        // The 600 trailing bytes make a partial record, so the count reported is still 10 whole
        // records.
        if (std::string(c.file) == "TEAMS.DAT") write_records(data(c.file), w.teams, 10, 600);
        if (std::string(c.file) == "MOTOREN.DAT") write_records(data(c.file), w.engines, 9, 600);
        if (std::string(c.file) == "STRINFO.DAT") write_records(data(c.file), w.tracks, 10, 100);
        // EXPECT_EXIT runs the call in a child process, and takes the expected line as a pattern
        // for its stderr. Both the full load and the startup check must end with code 1.
        EXPECT_EXIT(load_game_database(), ::testing::ExitedWithCode(1), c.line);
        EXPECT_EXIT(check_data_files_at_startup(), ::testing::ExitedWithCode(1), c.line);
    }
}

TEST_F(WorldDatabase, ReferencesOutsideTheTablesAreReplaced) {
    FixtureWorld w = make_world();
    // Each change below puts one reference outside its table or range. The expectations after the
    // load show what replaces each one.
    w.team(2).engine = 11;
    // Team 2's second seat points past the driver table. It is expected to become 0 while keeping
    // its race entry.
    w.team(2).driver_slots[1] = 60;
    w.team(3).driver_slots[0] = -4;
    w.team(3).home_test_track = 18;
    w.team(4).pending_leaders[2] = 77;
    w.team(5).contract_slots[1] = 86;
    // A building type of 6 becomes 0, no building.
    w.team(5).buildings[3].type = 6;
    w.team(6).engine_variant = 4;
    // Strength 12 is lowered to the top value, 9, and is not zeroed.
    w.team(7).strength = 12;
    // Photos outside the range fall back to the person's own number: driver 9 gets photo 9, and
    // engineer 12 with photo 0 gets 12.
    w.driver(9).photo = 114;
    w.driver(10).nationality = 24;
    w.engineer(11).job = 6;
    w.engineer(12).photo = 0;
    // An engineer of team 20 is expected to lose the team and go on the market with free_mark 1.
    w.engineer(13).team = 20;
    // The vectors are 0-based, so sponsors[4] is sponsor 5 and tracks[5] is track 6, read back as
    // g_sponsors[5] and g_tracks[6].
    w.sponsors[4].level = 0;
    w.tracks[5].film = 18;
    // Texts that fill their fields to the last byte.
    std::memset(w.team(8).name, 'N', sizeof w.team(8).name);
    std::memset(w.driver(20).short_name, 'S', sizeof w.driver(20).short_name);
    std::memset(w.tracks[6].features[3], 'F', sizeof w.tracks[6].features[3]);
    write_world(dir, w);

    ::testing::internal::CaptureStderr();
    load_game_database();
    load_sponsors_file();
    std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(g_teams[2].engine, 1);
    EXPECT_EQ(g_teams[2].driver_slots[1], 0);
    // The emptied seat keeps its race entry, but the car slot gets driver 0.
    EXPECT_EQ(g_car_slots[g_teams[2].race_entries[1]].driver, 0);
    EXPECT_EQ(g_teams[3].driver_slots[0], 0);
    EXPECT_EQ(g_teams[3].home_test_track, 1);
    EXPECT_EQ(g_teams[4].pending_leaders[2], 0);
    EXPECT_EQ(g_teams[5].contract_slots[1], 0);
    EXPECT_EQ(g_teams[5].buildings[3].type, 0);
    EXPECT_EQ(g_teams[6].engine_variant, 0);
    EXPECT_EQ(g_teams[7].strength, 9);
    EXPECT_EQ(g_drivers[9].photo, 9);
    EXPECT_EQ(g_drivers[10].nationality, 0);
    EXPECT_EQ(g_engineers[11].job, 0);
    EXPECT_EQ(g_engineers[12].photo, 12);
    EXPECT_EQ(g_engineers[13].team, 0);
    EXPECT_EQ(g_engineers[13].free_mark, 1);
    EXPECT_EQ(g_sponsors[5].level, 1);
    EXPECT_EQ(g_tracks[6].film, 6);
    // A text that fills its field has its last byte given up to a terminator, so its length is the
    // field size minus one.
    EXPECT_EQ(std::strlen(g_teams[8].name), sizeof g_teams[8].name - 1);
    EXPECT_EQ(std::strlen(g_drivers[20].short_name), sizeof g_drivers[20].short_name - 1);
    EXPECT_EQ(std::strlen(g_tracks[7].features[3]), sizeof g_tracks[7].features[3] - 1);
    EXPECT_NE(said.find("TEAMS.DAT: record 2: engine 11"), std::string::npos) << said;
    EXPECT_NE(said.find("FAHRER.DAT: record 9: photo 114"), std::string::npos) << said;
}

TEST_F(WorldDatabase, RaceWeeksOutsideTheCalendarOrOutOfOrderAreReplaced) {
    // The calendar counts days up to a race week one by one: a far year
    // would keep it counting for ages, a month 0 or 13 places the race
    // nowhere, and a week that begins before the weekend before it has ended
    // would make a trip due at once. A week of another year than the first
    // season's holds a season without its race, and one that leaves the
    // races after it no week before the season's end a season without
    // theirs. Such a week becomes the one two weeks after the track before
    // it (the first track's, the first Monday of March), or the latest that
    // leaves the races after it a week each (the last one's 25 December).
    struct Case {
        // GameDate is written as {?, day, month, year, hour} in these cases. Only day, month, year
        // and hour are compared.
        int track;
        GameDate week;
        bool kept;
        const char* said;
    } const cases[] = {
        {1, {0, 0, 3, 1997, 0}, false, "record 1: race week 0.3.1997"},
        {2, {0, 0, 4, 1997, 0}, false, "record 2: race week 0.4.1997"},
        {3, {0, 40, 4, 1997, 0}, false, "record 3: race week 40.4.1997"},
        {4, {0, 6, 13, 1997, 0}, false, "record 4: race week 6.13.1997"},
        {5, {0, 6, 0, 1997, 0}, false, "record 5: race week 6.0.1997"},
        {6, {0, 6, 5, 2000000000, 0}, false, "record 6: race week 6.5.2000000000"},
        {7, {0, 29, 2, 1997, 0}, false, "record 7: race week 29.2.1997"},
        {8, {0, 1, 3, 1997, 0}, false, "record 8: race week 1.3.1997"},       // before the one before it
        {9, {0, 0, 0, 0, 0}, false, "record 9: race week 0.0.0"},
        {10, {5, 1, 9, 1997, 99}, true, nullptr},                              // its hour does not count
        {15, {0, 11, 12, 1997, 0}, true, nullptr},                             // the last that leaves two weeks
        {16, {0, 6, 5, 2050, 0}, false, "record 16: race week 6.5.2050 is no day of the game's first season"},
        {17, {0, 26, 12, 1997, 0}, false, "record 17: race week 26.12.1997 is too late for the season"},
    };
    FixtureWorld w = make_world();
    // Only the listed tracks change. Tracks 11 to 14 keep their fixture weeks, and their results
    // are not checked.
    for (const Case& c : cases) w.tracks[c.track - 1].race_week = c.week;
    write_world(dir, w);

    ::testing::internal::CaptureStderr();
    // Only the tracks file is loaded, so the check does not depend on the other tables.
    load_tracks_file();
    std::string said = ::testing::internal::GetCapturedStderr();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        GameDate expect = c.week;
        if (!c.kept) {
            // Track 1 falls back to 3 March 1997. Each later track gets 14 days after the week
            // already settled for the track before it, so track 2 gets 17 March.
            expect = GameDate{0, 3, 3, 1997, 0};
            if (c.track > 1) {
                // g_tracks is 1-based, so index c.track − 1 is the track before this one, already
                // corrected.
                expect = g_tracks[c.track - 1].race_week;
                add_hours_to_date(24 * 14, expect);
            }
            // The latest week is 25 December minus one week for each track still to race: track 17
            // gets 25 December, and track 16 gets 18 December.
            GameDate latest{0, 25, 12, 1997, 0};
            add_hours_to_date(-24 * 7 * (kTrackCount - c.track), latest);
            // For track 16, two weeks after track 15's 11 December would be 25 December. That is
            // later than 18 December, so 18 December is used.
            if (is_later_day(expect, latest)) expect = latest;
        }
        const GameDate& d = g_tracks[c.track].race_week;
        EXPECT_EQ(d.day, expect.day);
        EXPECT_EQ(d.month, expect.month);
        EXPECT_EQ(d.year, expect.year);
        // The hour is cleared for every track, kept or replaced, so track 10's hour 99 comes back
        // as 0.
        EXPECT_EQ(d.hour, 0);
        if (c.said) { EXPECT_NE(said.find(std::string("STRINFO.DAT: ") + c.said), std::string::npos) << said; }
    }
    EXPECT_EQ(said.find("record 10:"), std::string::npos) << said;
    EXPECT_EQ(said.find("record 15:"), std::string::npos) << said;
    // Track 16 takes 18 December, not two weeks after 11 December, and the
    // last race the season's last week.
    EXPECT_EQ(g_tracks[16].race_week.day, 18);
    EXPECT_EQ(g_tracks[17].race_week.day, 25);
}

TEST_F(WorldDatabase, CarWeightsThatDevelopmentCannotRaiseAreReplaced) {
    // The monthly development raises a computer car below the minimum weight
    // in steps of a share of its weight: from 0 or below it never arrives.
    struct Case {
        int team;
        int32_t weight;
        int32_t expect;
    } const cases[] = {
        {1, 0, 505'000}, {2, -510'000, 505'000}, {13, 1, 505'000},
        {4, 2'000'000'000, 505'000}, {5, 520'000, 520'000}, {14, 400'000, 400'000},
    };
    FixtureWorld w = make_world();
    for (const Case& c : cases) w.team(c.team).car_weight = c.weight;
    write_world(dir, w);

    ::testing::internal::CaptureStderr();
    load_game_database();
    // Loading team 2 without entries goes to g_teams[0]. The file's −510,000 must arrive there
    // corrected as well.
    load_team_record(2, false);
    std::string said = ::testing::internal::GetCapturedStderr();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(g_teams[c.team].car_weight, c.expect);
        const std::string line = "TEAMS.DAT: record " + std::to_string(c.team) + ": car weight";
        // A message for the team must appear exactly when its weight was changed.
        EXPECT_EQ(said.find(line) != std::string::npos, c.expect != c.weight) << said;
    }
    // The team set-up's scratch copy is checked the same way.
    EXPECT_EQ(g_teams[0].car_weight, 505'000);
}

TEST_F(WorldDatabase, EngineerQualityOutsideItsTablesIsReplaced) {
    // Factors and symbols are looked up by a leader's quality 1..5.
    struct Case {
        int engineer;
        int32_t quality;
        int32_t expect;
    } const cases[] = {{1, 0, 1}, {2, 6, 1}, {3, -2, 1}, {4, 5, 5}, {5, 1, 1}};
    FixtureWorld w = make_world();
    for (const Case& c : cases) w.engineer(c.engineer).quality = c.quality;
    write_world(dir, w);

    ::testing::internal::CaptureStderr();
    load_engineers_file();
    std::string said = ::testing::internal::GetCapturedStderr();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineer);
        EXPECT_EQ(g_engineers[c.engineer].quality, c.expect);
        const std::string line = "INGS.DAT: record " + std::to_string(c.engineer) + ": quality";
        EXPECT_EQ(said.find(line) != std::string::npos, c.expect != c.quality) << said;
    }
}

TEST_F(WorldDatabase, MissingDataFileEndsTheProgramNamingIt) {
    // Every file the whole load or the sponsors' load needs.
    for (const char* name : {"STRINFO.DAT", "FAHRER.DAT", "INGS.DAT", "MOTOREN.DAT", "TEAMS.DAT", "SPONSOR.DAT"}) {
        SCOPED_TRACE(name);
        // The fixture is rewritten each round, because the round before deleted one of its files.
        write_world(dir, make_world());
        fs::remove(data(name));
        // In the pattern, the '.' after DATA97_E matches any character, including the path
        // separator in the message.
        std::string pattern = std::string("DATA97_E.") + name + " is missing";
        EXPECT_EXIT(
            {
                load_game_database();
                load_sponsors_file();
            },
            ::testing::ExitedWithCode(1), pattern);
    }
}

TEST_F(WorldDatabase, LoadingTwiceGivesTheSameTablesApartFromTheDraws) {
    FixtureWorld w = make_world();
    write_world(dir, w);
    // Changing a team's class from its default makes the load draw the team's strength anew.
    g_team_class[5] = 1;   // default 4
    g_team_class[12] = 4;  // default 7

    random_seed(11);
    load_game_database();
    // The copies include slot 0 of each table, so the scratch slots must also come out the same
    // both times.
    std::vector<TeamRecord> teams(g_teams, g_teams + kTeamCount + 1);
    std::vector<DriverRecord> drivers(g_drivers, g_drivers + kDriverCount + 1);
    std::vector<EngineerRecord> engineers(g_engineers, g_engineers + kEngineerCount + 1);
    std::vector<EngineRecord> engines(g_engines, g_engines + kEngineCount + 1);
    std::vector<TrackRecord> tracks(g_tracks, g_tracks + kTrackCount + 1);
    std::vector<CarSlot> slots(g_car_slots, g_car_slots + kCarSlotCount);

    // A different seed shows which values depend on the draws. Anything else that differs would
    // have to come from the earlier load.
    random_seed(987654);
    load_game_database();
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord a = teams[t], b = g_teams[t];
        // Class 1 draws team 5's strength in 7..9, and class 4 draws team 12's in 5..6. Only the
        // strength fields are copied over before the byte comparison.
        if (t == 5 || t == 12) {
            // Drawn anew by the changed class.
            EXPECT_GE(b.strength, t == 5 ? 7 : 5);
            EXPECT_LE(b.strength, t == 5 ? 9 : 6);
            EXPECT_EQ(b.strength_float, static_cast<float>(b.strength));
            a.strength = b.strength;
            a.strength_float = b.strength_float;
        }
        // memcmp compares whole records, padding included, so the second load must leave every
        // byte as the first did.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "team " << t;
    }
    EXPECT_EQ(std::memcmp(drivers.data(), g_drivers, sizeof g_drivers), 0);
    EXPECT_EQ(std::memcmp(engineers.data(), g_engineers, sizeof g_engineers), 0);
    EXPECT_EQ(std::memcmp(tracks.data(), g_tracks, sizeof g_tracks), 0);
    EXPECT_EQ(std::memcmp(slots.data(), g_car_slots, sizeof g_car_slots), 0);
    for (int e = 1; e <= kEngineCount; ++e) {
        EngineRecord a = engines[e], b = g_engines[e];
        // Each load draws engine optima anew, so only they are taken from the second load before
        // comparing.
        a.optimum_load = b.optimum_load;
        a.optimum_speed = b.optimum_speed;
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "engine " << e;
    }
}

TEST_F(WorldDatabase, DrawsStayInTheirRanges) {
    write_world(dir, make_world());
    // Team 1 moves to class 7 and team 8 to class 1. Each should then draw from the band of the
    // other's default.
    g_team_class[1] = 7;  // default 1
    g_team_class[8] = 1;  // default 7
    // Each class draws its row from its own band of the constant rows.
    const float rows_1_to_4[] = {56, 60, 58, 61};
    const float rows_8_to_10[] = {47, 51, 50};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Forty seeds spread the draws. Every one must land inside the ranges below.
        random_seed(seed * 7919);
        load_game_database();
        for (int e = 1; e <= kEngineCount; ++e) {
            // Load optima may move up to 15 either way from 10. Speed optima may move from 6 below
            // 20 to 4 above it.
            EXPECT_GE(g_engines[e].optimum_load, 10 - 15);
            EXPECT_LE(g_engines[e].optimum_load, 10 + 15);
            EXPECT_GE(g_engines[e].optimum_speed, 20 - 6);
            EXPECT_LE(g_engines[e].optimum_speed, 20 + 4);
        }
        for (int t = 1; t <= kTeamCount; ++t) {
            EXPECT_GE(g_team_aero_samples[t], 40);
            EXPECT_LE(g_team_aero_samples[t], 70);
        }
        // In class 7, team 1's strength is drawn in 2..4. In class 1, team 8's strength is drawn
        // at 7 or more.
        EXPECT_GE(g_teams[1].strength, 2);
        EXPECT_LE(g_teams[1].strength, 4);
        EXPECT_NE(std::find(std::begin(rows_8_to_10), std::end(rows_8_to_10), g_team_aero_1[1]),
                  std::end(rows_8_to_10));
        EXPECT_GE(g_teams[8].strength, 7);
        EXPECT_NE(std::find(std::begin(rows_1_to_4), std::end(rows_1_to_4), g_team_aero_1[8]),
                  std::end(rows_1_to_4));
    }
    // With their default classes the teams keep the file's strength and
    // take their own rows.
    EXPECT_EQ(g_teams[2].strength, 3);
    EXPECT_EQ(g_team_aero_1[2], 60.0f);
    EXPECT_EQ(g_team_aero_2[19], 55.0f);
    EXPECT_EQ(g_team_aero_3[17], 30.0f);
}

TEST_F(WorldDatabase, EngineersTracksAndBuildingTypesAfterTheLoad) {
    FixtureWorld w = make_world();
    // Engineer 70 is left without a team. The load is expected to give him no contract and a free
    // mark.
    w.engineer(70).team = 0;
    write_world(dir, w);
    // Slot 0 is filled with a marker before the load. The expectations then show that the load
    // resets it to quality 1, team 0 and an empty name.
    std::memset(&g_engineers[0], 0x33, sizeof(EngineerRecord));
    load_game_database();

    // Engineers in a team get 24-month contracts, replacing the file's 7.
    EXPECT_EQ(g_engineers[1].contract_months, 24);
    EXPECT_EQ(g_engineers[1].free_mark, 0);
    EXPECT_EQ(g_engineers[70].contract_months, 0);
    EXPECT_EQ(g_engineers[70].free_mark, 1);
    for (int e = 1; e <= kEngineerCount; ++e) EXPECT_EQ(g_engineers[e].pending_team, 0);
    EXPECT_EQ(g_engineers[0].quality, 1);
    EXPECT_EQ(g_engineers[0].team, 0);
    EXPECT_EQ(g_engineers[0].name[0], '\0');
    // Team 3's job-4 leader is (3 − 1) × 5 + 4 = 14. Team 13 has no leaders, so the answer there
    // is 0.
    EXPECT_EQ(find_team_engineer(3, 4), 14);
    EXPECT_EQ(find_team_engineer(13, 4), 0);

    // Each track's last podium is copied byte for byte into that track's race result.
    for (int r = 1; r <= kTrackCount; ++r)
        EXPECT_EQ(std::memcmp(g_race_results[r].podium, g_tracks[r].last_podium, sizeof g_race_results[r].podium), 0);
    EXPECT_STREQ(g_race_results[4].podium[1].driver, "Winner 4/2");

    EXPECT_EQ(g_building_types[1].price, 5'000'000);
    EXPECT_EQ(g_building_types[3].days, 299);
    EXPECT_EQ(g_building_types[4].capacity, 12);
    EXPECT_EQ(g_building_types[5].maximum, 5);
}

TEST_F(WorldDatabase, TeamRecordWithoutEntriesGoesToTheScratchSlot) {
    FixtureWorld w = make_world();
    write_world(dir, w);
    load_game_database();
    // The money is set after the load, so only a write to g_teams[7] could change it.
    g_teams[7].money = 123;
    int32_t count = g_car_slot_count;

    // Team 7's file record goes into slot 0, without touching team 7 or adding car slots.
    load_team_record(7, false);
    EXPECT_STREQ(g_teams[0].name, "Team 7");
    EXPECT_EQ(g_teams[7].money, 123);
    EXPECT_EQ(g_car_slot_count, count);
}

TEST_F(WorldDatabase, StaffOfTeamsOutsideTheChampionshipIsReleased) {
    FixtureWorld w = make_world();
    w.engineer(61).team = 14;  // two chief designers of team 14
    w.engineer(61).job = 1;
    w.engineer(62).team = 14;
    w.engineer(62).job = 1;
    w.engineer(63).team = 14;
    w.engineer(63).job = 5;
    // Driver 50 goes into seat 3 of team 14, one of the five seats cleared below.
    w.team(14).driver_slots[3] = 50;
    write_world(dir, w);
    load_game_database();
    // Driver 27, team 14's first seat, is given a pending team, which the release must clear too.
    g_drivers[27].pending_team = 3;

    clear_inactive_team_staff();
    for (int s = 0; s < 5; ++s) EXPECT_EQ(g_teams[14].driver_slots[s], 0);
    // Drivers 27 and 28 held team 14's seats, and driver 50 its extra seat. Each must end
    // teamless, unsigned and free.
    for (int d : {27, 28, 50}) {
        EXPECT_EQ(g_drivers[d].team, 0);
        EXPECT_EQ(g_drivers[d].pending_team, 0);
        EXPECT_EQ(g_drivers[d].contract_months, 0);
        EXPECT_EQ(g_drivers[d].free_mark, 1);
    }
    for (int e : {61, 62, 63}) {
        EXPECT_EQ(g_engineers[e].team, 0);
        EXPECT_EQ(g_engineers[e].free_mark, 1);
        EXPECT_EQ(g_engineers[e].contract_months, 0);
    }
    // The championship keeps its people.
    EXPECT_EQ(g_teams[12].driver_slots[0], 23);
    EXPECT_EQ(g_engineers[60].team, 12);
}

TEST_F(WorldDatabase, WorkingFilesAreDeleted) {
    for (const char* f : {"NOTIZEN1.TMP", "NOTIZEN3.TMP", "HISTORY.TMP", "TEAMSTAT.TMP", "QX.CFG"})
        write_text_file(dir / "SAVE" / f, "x");
    delete_notebook_temp_files();
    EXPECT_FALSE(fs::exists(dir / "SAVE" / "NOTIZEN1.TMP"));
    EXPECT_FALSE(fs::exists(dir / "SAVE" / "NOTIZEN3.TMP"));
    EXPECT_FALSE(fs::exists(dir / "SAVE" / "HISTORY.TMP"));
    EXPECT_FALSE(fs::exists(dir / "SAVE" / "TEAMSTAT.TMP"));
    // Only the listed notebook and working files are deleted. The config file stays.
    EXPECT_TRUE(fs::exists(dir / "SAVE" / "QX.CFG"));
    delete_notebook_temp_files();  // nothing left to delete: no error
}

TEST_F(WorldDatabase, StartNumbersSkipThirteenAndKeepEmptySeatsNumbers) {
    FixtureWorld w = make_world();
    // Team 2's first seat is left empty: driver 3 ends unseated, but the seat still uses up a
    // number.
    w.team(2).driver_slots[0] = 0;
    write_world(dir, w);

    struct Case {
        int32_t champion;
        int32_t expect_driver_1;  // team 1, seat 1
        int32_t expect_driver_7;  // team 4, seat 1: after team 1 in the list
    };
    // Champion in team 1; champion without a seat; no champion.
    const Case cases[] = {{1, 1, 9}, {50, 9, 11}, {0, 9, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.champion);
        g_drivers_champion = c.champion;
        load_game_database();
        EXPECT_EQ(g_drivers[1].start_number, c.expect_driver_1);
        EXPECT_EQ(g_drivers[7].start_number, c.expect_driver_7);
        // Team 9 always takes 3 and 4, since 1 and 2 are kept back for the champion's team.
        EXPECT_EQ(g_drivers[17].start_number, 3);  // team 9 leads the list
        EXPECT_EQ(g_drivers[4].start_number, 6);   // the empty seat before him took 5
        EXPECT_EQ(g_drivers[3].start_number, 0);   // unseated
        // Counting on past 12 must always skip 13.
        for (int d = 1; d <= kDriverCount; ++d) EXPECT_NE(g_drivers[d].start_number, 13);
        // The start numbers are copied into season_start_number as they stand after this load.
        copy_start_numbers();
        EXPECT_EQ(g_drivers[7].season_start_number, c.expect_driver_7);
    }
    // Without a champion, team 1 is numbered in its list place (after 9, 2, 3).
    EXPECT_EQ(g_drivers[1].start_number, 9);
    EXPECT_EQ(g_drivers[2].start_number, 10);
}

TEST(WorldPlayers, ShuffleDealsOnlyPlayersWithATeam) {
    // No global fixture here, so every player's team is cleared by hand.
    for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;

    // One player: the order is his and nothing is drawn.
    g_player_count = 1;
    g_players_left = 1;
    g_player_team[1] = 4;
    g_turn_position = 3;
    // These flags are set so the expectations below can show that the shuffle clears them.
    g_weather_rolled = g_ai_runs_started = 1;
    g_session_init_pending = 0;
    random_seed(5);
    shuffle_player_order();
    // The seed is unchanged, so one player draws nothing.
    EXPECT_EQ(random_state(), 5u);
    EXPECT_EQ(g_turn_order[1], 1);
    // The order ends with 0 after the last player.
    EXPECT_EQ(g_turn_order[2], 0);
    EXPECT_EQ(g_turn_position, 1);
    EXPECT_EQ(g_weather_rolled, 0);
    EXPECT_EQ(g_ai_runs_started, 0);
    EXPECT_EQ(g_session_init_pending, 0);

    // Three players, one of whom has lost his team.
    g_player_count = 3;
    g_players_left = 3;
    // Player 2 has lost his team. Players 1, 3 and 4 still have one, and only they are expected in
    // the order.
    g_player_team[2] = 0;
    g_player_team[3] = 7;
    g_player_team[4] = 9;
    int orders_seen = 0;
    int32_t first_seen[kMaxPlayers + 1] = {};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        random_seed(seed);
        shuffle_player_order();
        // Sorting the first three places checks who is dealt, whatever the order.
        std::vector<int32_t> order(g_turn_order + 1, g_turn_order + 4);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 4}));
        EXPECT_EQ(g_turn_order[4], 0);
        // first_seen counts how often each player leads. orders_seen grows on a player's first
        // lead only.
        if (!first_seen[g_turn_order[1]]++) ++orders_seen;
    }
    EXPECT_EQ(orders_seen, 3);  // each player leads some rounds
    // With several players in the order, the session's initialisation is flagged as pending.
    EXPECT_EQ(g_session_init_pending, 1);
}
