// The data files at the door: the start holds every value of DATA97_E to
// the ranges a save holds the same fields to, and to the relations the game
// relies on, so that a game started on a damaged file saves and loads
// again. A value outside takes the delivered copy's value where the file
// has one (FAHRER, INGS and TEAMS.ORG), else the range's safe value; what no
// race or season can run on ends the start naming the file and the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/random.h"
#include "platform/files.h"
#include "race/car_model.h"
#include "race/race_weekend.h"
#include "save_rules_support.h"
#include "stats/telemetry_graph_screen.h"
#include "test_support.h"
#include "office/sponsor_contacts.h"
#include "race/technical_inspection.h"
#include "world/inspection_services.h"
#include "world/part_tables.h"
#include "world/regulations.h"
#include "world/data_file_rules.h"
#include "world/data_files.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/records/save_tables.h"
#include "world/save_checks.h"
#include "world/save_games.h"
#include "world/sponsor_logos.h"
#include "world/start_lineup.h"
#include "world/world_database.h"
#include "world/world_link.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

struct DataDoor : ::testing::Test {
    HeadlessPlatform platform;
    fs::path root;
    DataDoor() {
        root = make_game_root(platform.dir);
        plat::set_root(root);
        install_world_link();
        g_overdue_mode = kOverdueMode;   // message boxes answer unseen
        fresh_data_folder();
    }
    ~DataDoor() override {
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    }
    // The generated data files, as copies this test may change.
    void fresh_data_folder() const {
        fs::remove_all(root / "DATA97_E");
        fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", root / "DATA97_E", fs::copy_options::recursive);
    }
    fs::path data(const char* name) const { return root / "DATA97_E" / name; }
    std::vector<uint8_t> read(const char* name) const { return read_binary_file(data(name)); }
    void write(const char* name, const std::vector<uint8_t>& bytes) const {
        fs::remove(data(name));
        write_binary_file(data(name), bytes);
    }
    // The start's check and a new game of team 9 on the files, as the
    // program runs them; the console's lines.
    std::string start_game() const {
        ::testing::internal::CaptureStderr();
        reset_data_file_words();
        g_data_file_notice[0] = '\0';
        check_data_files_at_startup();
        random_seed(4711);
        start_new_world({9});
        return ::testing::internal::GetCapturedStderr();
    }
    static const char* saved_game_refusal() {
        const std::vector<uint8_t> image = build_save_image();
        return image.empty() ? "no image" : take_save_image(image.data(), image.size());
    }
    // Weekends of the season run unseen, every car finishing in the order of
    // the team list, or racing through the session's steps (live); the game
    // saved after each must load.
    static void play_weekends(int weekends, bool live = false) {
        g_scripted_result_count = 0;
        for (int i = 1; !live && i < g_team_count && i <= kChampionshipTeams; ++i)
            for (int seat = 0; seat < 2; ++seat)
                g_scripted_result[g_scripted_result_count++] = {g_teams[g_team_list[i]].race_entries[seat], 0};
        g_live_race_step_cap = live ? kLiveRaceSteps : 0;
        for (int race = 1; race <= weekends; ++race) {
            g_location = kAtDevelopmentSite;
            g_game_state = kStateRaceWeekend;
            run_unseen_weekend(WeekendState::Hub);
            const char* refusal = saved_game_refusal();
            EXPECT_EQ(refusal, nullptr) << "after race " << race << ": " << refusal;
        }
        g_scripted_result_count = 0;
        g_live_race_step_cap = 0;
    }
    // More steps than any race of the generated tracks takes.
    static constexpr int32_t kLiveRaceSteps = 200'000;
    // Days of the world's clock (the month's wages, a year's end), the
    // calendar's events taken off unhandled; then the game saved must load.
    static void play_days(int days) {
        if (days == 0) return;
        g_discard_due_events = 1;
        advance_clock_hours(24 * days, g_date);
        g_discard_due_events = 0;
        const char* refusal = saved_game_refusal();
        EXPECT_EQ(refusal, nullptr) << "after " << days << " days: " << refusal;
    }
};

// The team start_game plays, and its people in the generated files.
constexpr int32_t kPlayedTeam = 9;
int32_t played_driver(const std::vector<uint8_t>& teams, int seat) {
    return plat::get_le32(teams.data() + (kPlayedTeam - 1) * sizeof(TeamRecord) + offsetof(TeamRecord, driver_slots) +
                          4 * static_cast<size_t>(seat));
}
void put_word(std::vector<uint8_t>& bytes, size_t record_size, int32_t record, size_t offset, int32_t value) {
    plat::put_le32(bytes.data() + static_cast<size_t>(record - 1) * record_size + offset, value);
}
void put_played_drivers(std::vector<uint8_t>& drivers, const std::vector<uint8_t>& teams, size_t offset, int32_t value) {
    for (int seat = 0; seat < 2; ++seat) put_word(drivers, sizeof(DriverRecord), played_driver(teams, seat), offset, value);
}
void put_played_leaders(std::vector<uint8_t>& engineers, size_t offset, int32_t value) {
    for (size_t at = 0; at + sizeof(EngineerRecord) <= engineers.size(); at += sizeof(EngineerRecord))
        if (plat::get_le32(engineers.data() + at + offsetof(EngineerRecord, team)) == kPlayedTeam)
            plat::put_le32(engineers.data() + at + offset, value);
}

// Race 1's intermediates in order within its lap, the first a step's run
// after the line.
bool intermediates_a_step_apart() {
    const TrackRecord& t = g_tracks[1];
    return t.lap_length >= kShortestTrackLap && t.split_1 >= kLongestStepRun && t.split_2 > t.split_1 &&
           t.split_2 < t.lap_length;
}

// The played team's two race cars as the technical inspection measures them.
bool cars_pass_the_inspection() {
    const TeamRecord& team = g_teams[kPlayedTeam];
    reset_inspection_flags(0, team.race_entries[0], team.race_entries[1]);
    check_part_dimensions(0, team.race_entries[0], team.race_entries[1]);
    int32_t monocoques = 0;
    for (const DesignRecord& d : g_designs)
        if (d.part_kind == kPartMonocoque) {
            ++monocoques;
            EXPECT_LE(d.length_mm, g_max_length[2]) << d.name;   // the monocoque's class
        }
    EXPECT_EQ(monocoques, 2);
    return g_all_passed == 1;
}

// A free sponsor whose campaign the file may hold, and a year's campaign
// the player books with it once the file's has ended.
constexpr int32_t kCampaignSponsor = 1;
void book_a_years_campaign() {
    g_discard_due_events = 1;
    advance_clock_hours(24, g_date);
    g_discard_due_events = 0;
    ASSERT_EQ(g_sponsors[kCampaignSponsor].contract_state, 0);
    ASSERT_TRUE(set_campaign_stake(kCampaignSponsor, kStakeRange));
    EXPECT_EQ(g_sponsors[kCampaignSponsor].contract_days, 365);
}

struct DoorFile {
    const char* name;
    const RecordRules* rules;
    const char* delivered;   // the editors' original copy, or none
    const void* (*record_2)();
};

const DoorFile kDoorFiles[] = {
    {"FAHRER.DAT", &kDriverRules, "FAHRER.ORG", [] { return static_cast<const void*>(&g_drivers[2]); }},
    {"INGS.DAT", &kEngineerRules, "INGS.ORG", [] { return static_cast<const void*>(&g_engineers[2]); }},
    {"TEAMS.DAT", &kTeamRules, "TEAMS.ORG", [] { return static_cast<const void*>(&g_teams[2]); }},
    {"MOTOREN.DAT", &kEngineRules, nullptr, [] { return static_cast<const void*>(&g_engines[2]); }},
    {"SPONSOR.DAT", &kSponsorRules, nullptr, [] { return static_cast<const void*>(&g_sponsors[2]); }},
    {"STRINFO.DAT", &kTrackRules, nullptr, [] { return static_cast<const void*>(&g_tracks[2]); }},
};

} // namespace

// Record 2 of each file with the first field of every group of its ranges
// just outside them (a word one past its end, a NaN, a text without its
// end, a date in the year 9999): the start says so naming the record, the
// game starts, record 2 holds sound values, and a save of the game loads.
// With the delivered copy beside the file, its values come back.
TEST_F(DataDoor, EveryGroupOutsideItsRangesIsReplacedAndAGameOnItSavesAndLoads) {
    for (const DoorFile& f : kDoorFiles) {
        for (bool with_delivered : {true, false}) {
            if (with_delivered && f.delivered == nullptr) continue;
            SCOPED_TRACE(std::string(f.name) + (with_delivered ? " with its delivered copy" : ""));
            fresh_data_folder();
            if (f.delivered != nullptr && !with_delivered) fs::remove(data(f.delivered));
            std::vector<uint8_t> bytes = read(f.name);
            std::map<std::string, std::pair<size_t, FieldRule>> groups;
            first_place_of_groups(*f.rules, f.rules->bytes, groups);
            // Curves that cannot be driven end the start (their own test).
            groups.erase("engine curves");
            for (const auto& [group, place] : groups) spoil(bytes, place.first, place.second);
            write(f.name, bytes);

            const std::string said = start_game();
            EXPECT_NE(said.find(std::string(f.name) + ": record 2: "), std::string::npos) << said;
            EXPECT_NE(std::string(g_data_file_notice).find(std::string(f.name) + ", record 2"), std::string::npos)
                << g_data_file_notice;
            EXPECT_EQ(check_record_rules(*f.rules, f.record_2()), nullptr);
            EXPECT_EQ(saved_game_refusal(), nullptr);
            if (with_delivered) {
                // Where the loads leave the fields alone, the delivered values.
                const std::vector<uint8_t> delivered = read(f.delivered);
                const auto* d = delivered.data() + f.rules->bytes;
                if (std::string(f.name) == "FAHRER.DAT") {
                    EXPECT_EQ(g_drivers[2].height, plat::get_le32(d + offsetof(DriverRecord, height)));
                    EXPECT_STREQ(g_drivers[2].name, reinterpret_cast<const char*>(d + offsetof(DriverRecord, name)));
                }
                if (std::string(f.name) == "INGS.DAT") {
                    EXPECT_EQ(g_engineers[2].salary, plat::get_le32(d + offsetof(EngineerRecord, salary)));
                }
                if (std::string(f.name) == "TEAMS.DAT") {
                    EXPECT_EQ(g_teams[2].palettes[0], plat::get_le32(d + offsetof(TeamRecord, palettes)));
                }
            }
        }
    }
}

// A value outside a save's ranges is named in the start's line by its
// field, its value and the value used, as every other line of the start
// names them: a word, an array's entry, a field of an array's records, a
// nested record's field, a date, a text; a second value of the record is
// counted behind the first.
TEST_F(DataDoor, TheStartsLineNamesTheFieldItsValueAndTheValueUsed) {
    struct Case {
        const char* what;
        const char* file;
        size_t record_size;
        void (*damage)(uint8_t* record_2);
        const char* said;
    };
    const Case cases[] = {
        {"an engine's power", "MOTOREN.DAT", sizeof(EngineRecord),
         [](uint8_t* r) { plat::put_le32(r + offsetof(EngineRecord, power), 1'500); },
         "MOTOREN.DAT: record 2: power 1500 lies outside 0..1000; 0 is used\n"},
        {"two values of an engine", "MOTOREN.DAT", sizeof(EngineRecord),
         [](uint8_t* r) {
             plat::put_le32(r + offsetof(EngineRecord, power), 1'500);
             plat::put_le32(r + offsetof(EngineRecord, quality), 6);
         },
         "MOTOREN.DAT: record 2: power 1500 lies outside 0..1000; 0 is used (and 1 more, replaced alike)\n"},
        {"a driver's race place", "FAHRER.DAT", sizeof(DriverRecord),
         [](uint8_t* r) { plat::put_le32(r + offsetof(DriverRecord, results) + 4 * sizeof(DriverRaceResult), 99); },
         "FAHRER.DAT: record 2: place of results (entry 5) 99 lies outside -1..30; 0 is used\n"},
        {"a team's building", "TEAMS.DAT", sizeof(TeamRecord),
         [](uint8_t* r) {
             plat::put_le32(r + offsetof(TeamRecord, buildings) + 3 * sizeof(BuildingSlot) +
                                offsetof(BuildingSlot, site),
                            25);
         },
         "TEAMS.DAT: record 2: buildings (entry 4) site 25 lies outside 0..24; "},
        {"a sponsor's signing date", "SPONSOR.DAT", sizeof(SponsorRecord),
         [](uint8_t* r) {
             const GameDate d{0, 5, 6, 2500, 0};
             std::memcpy(r + offsetof(SponsorRecord, signing_date), &d, sizeof d);
         },
         "SPONSOR.DAT: record 2: signing date 5.6.2500 is no date of the game; none is used\n"},
        {"a team's strength as a number", "TEAMS.DAT", sizeof(TeamRecord),
         [](uint8_t* r) {
             const float strength = 42.5f;
             std::memcpy(r + offsetof(TeamRecord, strength_float), &strength, sizeof strength);
         },
         "TEAMS.DAT: record 2: strength as a number 42.5 is no strength; "},
        {"a track's name", "STRINFO.DAT", sizeof(TrackRecord),
         [](uint8_t* r) { std::memset(r + offsetof(TrackRecord, name), 'A', sizeof(TrackRecord::name)); },
         "STRINFO.DAT: record 2: name does not end within its 12 bytes; it is cut there\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_data_folder();
        std::vector<uint8_t> bytes = read(c.file);
        c.damage(bytes.data() + c.record_size);
        write(c.file, bytes);
        const std::string said = start_game();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// The telemetry comparison's map of a track is traced from its start pixel
// away from the one before it: a start off the line (or out of the map's
// range) takes the line's nearest pixel with the start's line, and the
// map traces its whole line.
TEST_F(DataDoor, ATelemetryMapStartOffItsLineTakesTheNearestPixelOfTheLine) {
    std::vector<uint8_t> bytes = read("STRINFO.DAT");
    const auto put = [&](int32_t record, int32_t x, int32_t y, int32_t px, int32_t py) {
        uint8_t* r = bytes.data() + static_cast<size_t>(record - 1) * sizeof(TrackRecord);
        plat::put_le32(r + offsetof(TrackRecord, map_start_x), x);
        plat::put_le32(r + offsetof(TrackRecord, map_start_y), y);
        plat::put_le32(r + offsetof(TrackRecord, map_previous_x), px);
        plat::put_le32(r + offsetof(TrackRecord, map_previous_y), py);
    };
    put(2, 1, 1, 1, 2);
    put(3, 500, -3, 0, 0);
    write("STRINFO.DAT", bytes);
    const std::string said = start_game();
    EXPECT_NE(said.find("STRINFO.DAT: record 2: telemetry map start (1, 1) after (1, 2) is not on the line of its map; ("),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("STRINFO.DAT: record 3: telemetry map start (500, -3) after (0, 0) is not on the line of its "
                        "map; ("),
              std::string::npos)
        << said;
    for (int32_t t : {2, 3}) {
        const TrackRecord& r = g_tracks[t];
        int32_t x = r.map_start_x, y = r.map_start_y, px = r.map_previous_x, py = r.map_previous_y;
        EXPECT_FALSE(fit_telemetry_map_start(t, x, y, px, py)) << "track " << t << " starts on its line";
        EXPECT_GE(r.map_start_x, 1);
        EXPECT_LE(r.map_start_x, 154);
    }
}

// A sponsor's logo names a sprite set of QX_E.RSC that a screen or a letter
// draws: one that names no sponsor's logo of its kind (an offset within a
// save's ranges all the same) takes the record's delivered logo, with the
// start's line, and a game on the file saves a game that loads. Each row is
// a logo field, its bad values put into records 1.. one each.
TEST_F(DataDoor, ALogoThatIsNoSponsorsLogoOfItsKindTakesTheDeliveredOne) {
    struct Field {
        const char* what;
        size_t offset;
        int32_t kind;
        const char* said;   // the line's words before the value
    };
    constexpr int32_t kArea7 = 7, kArea5 = 5;   // of classes 5 and 1
    ASSERT_EQ(area_logo_kind(kArea7), kLogoAreaClass1 + 4);
    ASSERT_EQ(area_logo_kind(kArea5), kLogoAreaClass1);
    const Field fields[] = {
        {"medium", offsetof(SponsorRecord, medium_logo_picture), kLogoMedium, "medium logo "},
        {"large", offsetof(SponsorRecord, logo_picture), kLogoLarge, "large logo "},
        {"small", offsetof(SponsorRecord, small_logo_picture), kLogoSmall, "small logo "},
        {"supplier", offsetof(SponsorRecord, supplier_logo_picture), kLogoSupplier, "supplier logo "},
        {"area 7", offsetof(SponsorRecord, area_logo_pictures) + 4 * (kArea7 - 1), area_logo_kind(kArea7),
         "logo of area 7 "},
        {"area 5", offsetof(SponsorRecord, area_logo_pictures) + 4 * (kArea5 - 1), area_logo_kind(kArea5),
         "logo of area 5 "},
    };
    const auto past_the_end = static_cast<int32_t>(plat::file_size("QX_E.RSC") + 64);
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        // Another kind's logo: the next kind's, or the first's for the last.
        const int32_t other_kind = f.kind + 1 < kSponsorLogoKinds ? f.kind + 1 : kLogoMedium;
        const int32_t bad[] = {1 << 28,
                               1,
                               past_the_end,
                               static_cast<int32_t>(rsc::sponsor_contacts_picture + 1'000),
                               static_cast<int32_t>(delivered_sponsor_logo(9, f.kind) + 4),
                               static_cast<int32_t>(delivered_sponsor_logo(9, other_kind))};
        fresh_data_folder();
        std::vector<uint8_t> bytes = read("SPONSOR.DAT");
        for (int32_t k = 0; k < static_cast<int32_t>(std::size(bad)); ++k)
            put_word(bytes, sizeof(SponsorRecord), k + 1, f.offset, bad[k]);
        write("SPONSOR.DAT", bytes);
        const std::string said = start_game();
        for (int32_t k = 0; k < static_cast<int32_t>(std::size(bad)); ++k) {
            const int32_t record = k + 1;
            const auto delivered = static_cast<int32_t>(delivered_sponsor_logo(record, f.kind));
            EXPECT_NE(said.find("SPONSOR.DAT: record " + std::to_string(record) + ": " + f.said +
                                std::to_string(bad[k]) + " is no sponsor's "),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find("QX_E.RSC; " + std::to_string(delivered) + " is used"), std::string::npos) << said;
            int32_t now;
            std::memcpy(&now, reinterpret_cast<const uint8_t*>(&g_sponsors[record]) + f.offset, sizeof now);
            EXPECT_EQ(now, delivered) << "record " << record;
        }
        EXPECT_NE(std::string(g_data_file_notice).find("SPONSOR.DAT, record 1"), std::string::npos);
        for (int32_t s = 0; s <= kSponsorCount; ++s) EXPECT_TRUE(sponsor_logos_sound(g_sponsors[s])) << s;
        EXPECT_EQ(saved_game_refusal(), nullptr);
    }
}

// A delivered copy shorter than its file gives back only the records it
// holds whole: the record it ends in, or any after, takes the safe value.
// The start's check and the new game's load read the copy alike (the
// copy's values reach both the check's message and the loaded table).
TEST_F(DataDoor, ADeliveredCopyGivesBackOnlyTheRecordsItHoldsWhole) {
    constexpr int32_t kSafeHeight = 178;
    struct Case {
        const char* what;
        size_t copy_bytes;   // the copy cut to this many bytes
        bool gives_back;
    };
    constexpr size_t two = 2 * sizeof(DriverRecord);
    const Case cases[] = {
        {"the whole copy", SIZE_MAX, true},
        {"two records", two, true},
        {"two records and half a third", two + sizeof(DriverRecord) / 2, true},
        {"one byte short of two records", two - 1, false},
        {"one record", sizeof(DriverRecord), false},
        {"an empty copy", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_data_folder();
        std::vector<uint8_t> copy = read("FAHRER.ORG");
        const int32_t delivered = plat::get_le32(copy.data() + sizeof(DriverRecord) + offsetof(DriverRecord, height));
        ASSERT_NE(delivered, kSafeHeight) << "the generated driver 2 must differ from the safe value";
        if (c.copy_bytes < copy.size()) copy.resize(c.copy_bytes);
        write("FAHRER.ORG", copy);
        std::vector<uint8_t> bytes = read("FAHRER.DAT");
        plat::put_le32(bytes.data() + sizeof(DriverRecord) + offsetof(DriverRecord, height), 5000);
        write("FAHRER.DAT", bytes);

        const std::string said = start_game();
        const int32_t expected = c.gives_back ? delivered : kSafeHeight;
        EXPECT_NE(said.find("FAHRER.DAT: record 2: height 5000 lies outside 150..999; " + std::to_string(expected) +
                            " is used"),
                  std::string::npos)
            << said;
        EXPECT_EQ(g_drivers[2].height, expected);
    }
}

// The relations the game relies on beyond the ranges: each case damages the
// generated files one way, and the start replaces what it must.
TEST_F(DataDoor, RelationsBetweenValuesAreHeldAtTheDoor) {
    struct Case {
        const char* what;
        const char* file;
        void (*damage)(std::vector<uint8_t>& bytes);
        const char* said;
        bool (*holds)();
    };
    constexpr size_t team_2 = sizeof(TeamRecord), team_5 = 4 * sizeof(TeamRecord);
    constexpr size_t track_2 = sizeof(TrackRecord), track_3 = 2 * sizeof(TrackRecord);
    const Case cases[] = {
        {"a palette pair of two schemes", "TEAMS.DAT",
         [](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + team_2 + offsetof(TeamRecord, palettes) + 4,
                            static_cast<int32_t>(colour_scheme_palette(16, 2)));
         },
         "TEAMS.DAT: record 2: palettes", [] { return team_palettes_sound(g_teams[2]); }},
        {"a driver in two teams' seats", "TEAMS.DAT",
         [](std::vector<uint8_t>& b) {
             const int32_t first = plat::get_le32(b.data() + team_2 + offsetof(TeamRecord, driver_slots));
             plat::put_le32(b.data() + team_5 + offsetof(TeamRecord, driver_slots) + 4, first);
         },
         "TEAMS.DAT: record 5: driver", [] {
             // The seat left empty takes a free driver at the new game.
             const int32_t d = g_teams[2].driver_slots[0];
             return d != 0 && g_teams[5].driver_slots[1] != d && g_drivers[d].team == 2 &&
                    g_car_slots[g_teams[2].race_entries[0]].driver == d;
         }},
        {"six stores", "TEAMS.DAT",
         [](std::vector<uint8_t>& b) {
             for (int j = 10; j <= 15; ++j) {
                 uint8_t* slot = b.data() + team_2 + offsetof(TeamRecord, buildings) + j * sizeof(BuildingSlot);
                 plat::put_le32(slot + offsetof(BuildingSlot, type), 5);
                 plat::put_le32(slot + offsetof(BuildingSlot, days_left), 0);
             }
         },
         "TEAMS.DAT: record 2: building", [] {
             int stores = 0;
             for (const BuildingSlot& s : g_teams[2].buildings) stores += s.type == 5;
             return stores == building_type_maximum(5);
         }},
        {"a section of more staff than its buildings hold", "TEAMS.DAT",
         [](std::vector<uint8_t>& b) {
             for (int g = 0; g < 5; ++g)
                 plat::put_le32(b.data() + team_2 + offsetof(TeamRecord, sections) + 4 * sizeof(StaffSection) +
                                    g * sizeof(StaffGrade) + offsetof(StaffGrade, count),
                                40);
         },
         "TEAMS.DAT: record 2: section 5 has more than 100 staff; 100 are kept", [] {
             const StaffGrade* g = g_teams[2].sections[4].grades;
             return g[0].count == 40 && g[1].count == 40 && g[2].count == 20 && g[3].count == 0 && g[4].count == 0;
         }},
        {"a supplier's clause of more points than its races give", "SPONSOR.DAT",
         [](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + sizeof(SponsorRecord) + offsetof(SponsorRecord, promise_races_counted), 2);
             plat::put_le32(b.data() + sizeof(SponsorRecord) + offsetof(SponsorRecord, promise_points_counted), 200);
         },
         "SPONSOR.DAT: record 2: points counted 200 lies outside 0..32; 0 is used",
         [] { return g_sponsors[2].promise_points_counted == 0 && g_sponsors[2].promise_races_counted == 2; }},
        {"a race week before the one before it", "STRINFO.DAT",
         [](std::vector<uint8_t>& b) {
             const GameDate early{0, 2, 1, 1997, 0};
             std::memcpy(b.data() + track_3 + offsetof(TrackRecord, race_week), &early, sizeof early);
         },
         "STRINFO.DAT: record 3: race week 2.1.1997", [] {
             GameDate after = g_tracks[2].race_week;
             add_hours_to_date(14 * 24, after);
             return is_same_day(g_tracks[3].race_week, after) != 0;
         }},
        {"intermediates out of order", "STRINFO.DAT",
         [](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + track_2 + offsetof(TrackRecord, split_1), 3'000);
             plat::put_le32(b.data() + track_2 + offsetof(TrackRecord, split_2), 1'000);
         },
         "STRINFO.DAT: record 2: intermediates", [] {
             const TrackRecord& t = g_tracks[2];
             return t.split_1 == t.lap_length / 3 && t.split_2 == 2 * t.lap_length / 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_data_folder();
        std::vector<uint8_t> bytes = read(c.file);
        c.damage(bytes);
        write(c.file, bytes);
        const std::string said = start_game();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(saved_game_refusal(), nullptr);
    }
}

// What no race can run on ends the start with one line naming the file and
// the record, before anything else is said about the file.
TEST_F(DataDoor, EngineCurvesThatCannotBeDrivenEndTheStartNamingTheRecord) {
    constexpr size_t engine_4 = 3 * sizeof(EngineRecord);
    constexpr size_t curve_2 = offsetof(EngineRecord, curves) + sizeof(AccelCurve);
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
        const char* line;
    } const cases[] = {
        {"a speed that falls", engine_4 + curve_2 + 10 * 4, 0, "MOTOREN.DAT: record 4: acceleration curve 2 does not rise"},
        {"not from standstill", engine_4 + offsetof(EngineRecord, curves), 5,
         "MOTOREN.DAT: record 4: acceleration curve 1 does not rise"},
        {"beyond any race's speed", engine_4 + curve_2 + 99 * 4, 5'000,
         "MOTOREN.DAT: record 4: acceleration curve 2 reaches 5000 km/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_data_folder();
        std::vector<uint8_t> bytes = read("MOTOREN.DAT");
        plat::put_le32(bytes.data() + c.at, c.value);
        // Another value of the file out of range: still only the one line.
        plat::put_le32(bytes.data() + offsetof(EngineRecord, power), 1'500);
        write("MOTOREN.DAT", bytes);
        EXPECT_EXIT(check_data_files_at_startup(), ::testing::ExitedWithCode(1),
                    std::string("^[^\n]*") + c.line + "[^\n]*\n$");
        EXPECT_EXIT(load_engines_file(), ::testing::ExitedWithCode(1), c.line);
    }
}

// A game started on what the start took saves a game that loads, at once
// and as it is played: what the game builds from a value (a team's first
// monocoque from its driver's height) and what it adds to it (a campaign's
// days, a career's races, birthdays, a month's wages, a year's sponsor
// money) stays within a save's ranges. Each case damages the generated files one
// way; the start says what it replaced.
TEST_F(DataDoor, AGameOnWhatTheStartTookSavesAGameThatLoadsAsItIsPlayed) {
    struct Case {
        const char* what;
        const char* file;
        void (*damage)(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& teams);
        const char* said;
        int weekends, days;
        bool live = false;             // the weekends race through the session's steps
        bool (*holds)() = nullptr;     // after the start
        void (*then)() = nullptr;      // after the weekends, before the days
    };
    constexpr int32_t kSaveCount = 1'000'000, kSaveAmount = 1'000'000'000;
    const Case cases[] = {
        {"race drivers of 100 cm", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, height), 100);
         },
         "height 100 lies outside 150..999; ", 0, 0},
        {"race drivers of 0 cm", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, height), 0);
         },
         "height 0 lies outside 150..999; ", 0, 0},
        // As the editors save a table they read from an empty file.
        {"every driver an empty record", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) { std::fill(b.begin(), b.end(), 0); },
         "height 0 lies outside 150..999; ", 1, 0},
        {"a campaign whose days add up past a save's count", "SPONSOR.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_word(b, sizeof(SponsorRecord), 1, offsetof(SponsorRecord, contract_days), 448'000);
             put_word(b, sizeof(SponsorRecord), 1, offsetof(SponsorRecord, recruiting_days_total), 896'000);
         },
         "SPONSOR.DAT: record 1: campaign days 896000 lies outside 0..250000; 0 is used", 1, 0},
        {"two contracts paying a save's most at the year's end", "SPONSOR.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             for (int32_t s : {1, 2}) {
                 put_word(b, sizeof(SponsorRecord), s, offsetof(SponsorRecord, contract_state), 1);
                 put_word(b, sizeof(SponsorRecord), s, offsetof(SponsorRecord, days_left), 5'000);
                 put_word(b, sizeof(SponsorRecord), s, offsetof(SponsorRecord, annual_amount), kSaveAmount);
             }
         },
         "SPONSOR.DAT: record 1: yearly amount 1000000000 lies outside 0..500000000; 0 is used", 0, 365},
        {"careers at a save's most", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             for (size_t at : {offsetof(DriverRecord, races_started), offsetof(DriverRecord, races_finished),
                               offsetof(DriverRecord, career_points), offsetof(DriverRecord, wins),
                               offsetof(DriverRecord, career_starts), offsetof(DriverRecord, career_finishes)})
                 put_played_drivers(b, t, at, kSaveCount);
             put_played_drivers(b, t, offsetof(DriverRecord, career_laps), kSaveAmount);
         },
         "races 1000000 lies outside 0..500000; ", 1, 0},
        {"race drivers of a save's oldest, born in February", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, age), 199);
             put_played_drivers(b, t, offsetof(DriverRecord, birth_month), 2);
         },
         "age 199 lies outside 0..99; ", 1, 0},
        {"leaders of a save's oldest and longest serving, born in February", "INGS.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_played_leaders(b, offsetof(EngineerRecord, age), 199);
             put_played_leaders(b, offsetof(EngineerRecord, experience_years), kSaveCount);
             put_played_leaders(b, offsetof(EngineerRecord, championship_years), kSaveCount);
             put_played_leaders(b, offsetof(EngineerRecord, birth_month), 2);
         },
         "years of experience 1000000 lies outside 0..500000; ", 1, 0},
        {"race drivers paid a save's most", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, salary), kSaveAmount);
             put_played_drivers(b, t, offsetof(DriverRecord, point_bonus), kSaveAmount);
         },
         "salary 1000000000 lies outside 0..50000000; ", 0, 240},
        {"a staff of a thousand in every grade", "TEAMS.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             for (int j = 0; j < 5; ++j)
                 for (int g = 0; g < 5; ++g)
                     put_word(b, sizeof(TeamRecord), kPlayedTeam,
                              offsetof(TeamRecord, sections) + j * sizeof(StaffSection) + g * sizeof(StaffGrade) +
                                  offsetof(StaffGrade, count),
                              1'000);
         },
         "TEAMS.DAT: record 9: staff 1000 lies outside 0..100; ", 0, 150},
        // The intermediates are timed back from where a step leaves the car:
        // within a step's run of the line the first is passed in the step
        // that begins the lap, before its time began.
        {"race 1's first intermediate 1 m after the line", "STRINFO.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_word(b, sizeof(TrackRecord), 1, offsetof(TrackRecord, split_1), 1);
         },
         "STRINFO.DAT: record 1: intermediates at 1 and ", 1, 0, true, intermediates_a_step_apart},
        {"race 1's first intermediate 5 m after the line", "STRINFO.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_word(b, sizeof(TrackRecord), 1, offsetof(TrackRecord, split_1), 5);
         },
         "STRINFO.DAT: record 1: intermediates at 5 and ", 1, 0, true, intermediates_a_step_apart},
        {"race 1's lap of 1 m", "STRINFO.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_word(b, sizeof(TrackRecord), 1, offsetof(TrackRecord, lap_length), 1);
         },
         "STRINFO.DAT: record 1: lap length 1 lies outside 84..7000; ", 1, 0, true, intermediates_a_step_apart},
        {"race 1's lap of 3 m", "STRINFO.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_word(b, sizeof(TrackRecord), 1, offsetof(TrackRecord, lap_length), 3);
         },
         "STRINFO.DAT: record 1: lap length 3 lies outside 84..7000; ", 1, 0, true, intermediates_a_step_apart},
        // A team's first monocoques are sized by its race drivers' heights,
        // and held to the rules' length: a longer car fails its inspection.
        {"race drivers of 192 cm", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, height), 192);
         },
         "", 1, 0, true, cars_pass_the_inspection},
        {"race drivers of 200 cm, the editors' tallest", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, height), 200);
         },
         "", 1, 0, true, cars_pass_the_inspection},
        {"race drivers of 999 cm, the start's tallest", "FAHRER.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>& t) {
             put_played_drivers(b, t, offsetof(DriverRecord, height), 999);
         },
         "", 1, 0, true, cars_pass_the_inspection},
        // A campaign of the file starts at the first midnight and adds its
        // days to the campaigns' total; one the player books then adds his.
        {"a campaign and a total of the file's most, then a campaign booked", "SPONSOR.DAT",
         [](std::vector<uint8_t>& b, const std::vector<uint8_t>&) {
             put_word(b, sizeof(SponsorRecord), kCampaignSponsor, offsetof(SponsorRecord, contract_days), 500'000);
             put_word(b, sizeof(SponsorRecord), kCampaignSponsor, offsetof(SponsorRecord, recruiting_days_total), 500'000);
             put_word(b, sizeof(SponsorRecord), kCampaignSponsor, offsetof(SponsorRecord, days_left), 0);
         },
         "SPONSOR.DAT: record 1: contract days 500000 lies outside -500000..250000; 0 is used", 1, 2, true, nullptr,
         book_a_years_campaign},
    };
    const std::vector<uint8_t> teams = read("TEAMS.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_data_folder();
        std::vector<uint8_t> bytes = read(c.file);
        c.damage(bytes, teams);
        write(c.file, bytes);
        const std::string said = start_game();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (c.holds != nullptr) {
            EXPECT_TRUE(c.holds());
        }
        EXPECT_EQ(saved_game_refusal(), nullptr);
        play_weekends(c.weekends, c.live);
        if (c.then != nullptr) c.then();
        play_days(c.days);
    }
}

// Every data-file rule at the lowest and at the highest value the start
// takes, in every record of its file at once, and the lap and intermediates
// of every track at the shortest and longest the start takes: the game on
// what the start took races a weekend through the session's steps (an
// intermediate's time, a lap's, a car's fuel and wear on those values) and
// saves a game that loads, after the race and a day after it.
TEST_F(DataDoor, EveryDataFileRuleAtItsEndsRacesAWeekendAndSaves) {
    struct RuleFile {
        const char* name;
        size_t record_size;
        std::span<const DataFileRule> rules;
    };
    const RuleFile files[] = {
        {"FAHRER.DAT", sizeof(DriverRecord), kDriverFileRules},
        {"INGS.DAT", sizeof(EngineerRecord), kEngineerFileRules},
        {"TEAMS.DAT", sizeof(TeamRecord), kTeamFileRules},
        {"SPONSOR.DAT", sizeof(SponsorRecord), kSponsorFileRules},
    };
    auto race_and_save = [&](const std::string& what, const char* file, const std::vector<uint8_t>& bytes) {
        SCOPED_TRACE(what);
        fresh_data_folder();
        write(file, bytes);
        start_game();
        EXPECT_TRUE(cars_pass_the_inspection());
        EXPECT_EQ(saved_game_refusal(), nullptr);
        play_weekends(1, true);
        play_days(1);
    };
    for (const RuleFile& f : files)
        for (bool highest : {false, true}) {
            std::vector<uint8_t> bytes = read(f.name);
            for (size_t at = 0; at + f.record_size <= bytes.size(); at += f.record_size)
                for (const DataFileRule& r : f.rules)
                    for (uint32_t i = 0; i < r.count; ++i)
                        plat::put_le32(bytes.data() + at + r.offset + size_t{i} * r.stride, highest ? r.hi : r.lo);
            race_and_save(std::string(f.name) + (highest ? " at its highest" : " at its lowest"), f.name, bytes);
        }
    for (bool longest : {false, true}) {
        std::vector<uint8_t> bytes = read("STRINFO.DAT");
        const int32_t lap = longest ? kLongestTrackLap : kShortestTrackLap;
        for (size_t at = 0; at + sizeof(TrackRecord) <= bytes.size(); at += sizeof(TrackRecord)) {
            plat::put_le32(bytes.data() + at + offsetof(TrackRecord, lap_length), lap);
            plat::put_le32(bytes.data() + at + offsetof(TrackRecord, split_1), longest ? lap - 2 : kLongestStepRun);
            plat::put_le32(bytes.data() + at + offsetof(TrackRecord, split_2), longest ? lap - 1 : kLongestStepRun + 1);
        }
        race_and_save(longest ? "the longest laps, their intermediates at their ends" :
                                "the shortest laps, their intermediates next to the line",
                      "STRINFO.DAT", bytes);
    }
}

// Race weeks of a season a century on: the first season's calendar holds
// them, at the safe weeks two weeks apart from the first Monday of March.
// The season runs its races in its year, and the game saves a game that
// loads after each and into the next season.
TEST_F(DataDoor, RaceWeeksOfAnotherYearAreTheFirstSeasonsAndItsRacesRunInIt) {
    std::vector<uint8_t> bytes = read("STRINFO.DAT");
    for (size_t at = 0; at + sizeof(TrackRecord) <= bytes.size(); at += sizeof(TrackRecord))
        plat::put_le32(bytes.data() + at + offsetof(TrackRecord, race_week) + offsetof(GameDate, year), 2097);
    write("STRINFO.DAT", bytes);
    const std::string said = start_game();
    EXPECT_NE(said.find("STRINFO.DAT: record 1: race week 3.3.2097 is no day of the game's first season; 3.3.1997 is "
                        "used"),
              std::string::npos)
        << said;
    for (int32_t r = 1; r <= kTrackCount; ++r) {
        SCOPED_TRACE(r);
        GameDate expect{0, 3, 3, 1997, 0};
        add_hours_to_date(24 * 14 * (r - 1), expect);
        ASSERT_EQ(is_same_day(g_tracks[r].race_week, expect), 1);
    }
    EXPECT_EQ(saved_game_refusal(), nullptr);
    sign_season_sponsor();
    play_weekends(kTrackCount);
    EXPECT_EQ(g_date.year, 1997) << "every race of the season in its year";
    EXPECT_EQ(g_season_ended, 1);
    play_days(120);
    EXPECT_EQ(g_date.year, 1998);
    for (int32_t r = 1; r <= kTrackCount; ++r) EXPECT_EQ(g_tracks[r].race_week.year, 1998) << r;
}

// A car of little drag lifts its engine's curve by up to 15 %, and a race
// entry's curve holds speeds up to 1,000 km/h: a curve that a car so lifts
// past them ends the start, naming the record.
TEST_F(DataDoor, ACurveThatACarOfLittleDragLiftsPastARaceEntrysSpeedsEndsTheStart) {
    constexpr size_t engine_4 = 3 * sizeof(EngineRecord);
    constexpr size_t curve_2 = offsetof(EngineRecord, curves) + sizeof(AccelCurve);
    std::vector<uint8_t> bytes = read("MOTOREN.DAT");
    AccelCurve curve;
    std::memcpy(&curve, bytes.data() + engine_4 + curve_2, sizeof curve);
    // The race's last points as fast as a rising curve up to 1,000 km/h allows.
    for (int i = 22; i < kCurvePoints; ++i) curve.speed[i] = 1'000 - (kCurvePoints - 1 - i);
    ASSERT_TRUE(is_rising_curve(curve));
    CarSetup setup{};   // no drag, no wings
    CarModelInputs in;
    in.setup = &setup;
    in.curve = &curve;
    CarSlot car{};
    setup_car_for_session(car, in);
    EXPECT_GT(car.accel_speed[23], 1'000);

    std::memcpy(bytes.data() + engine_4 + curve_2, &curve, sizeof curve);
    write("MOTOREN.DAT", bytes);
    EXPECT_EXIT(check_data_files_at_startup(), ::testing::ExitedWithCode(1),
                "MOTOREN.DAT: record 4: acceleration curve 2 reaches 1000 km/h");
}
