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
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/files.h"
#include "save_rules_support.h"
#include "test_support.h"
#include "world/data_files.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/player_blocks.h"
#include "world/records/save_tables.h"
#include "world/save_checks.h"
#include "world/save_games.h"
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
};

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
        EXPECT_NE(said.find("FAHRER.DAT: record 2: height 5000 lies outside 0..999; " + std::to_string(expected) +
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
