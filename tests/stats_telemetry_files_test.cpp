// Telemetry recordings on disk: strict names, the next number above the
// highest, the lap pairs written as the cars complete their laps, erasing
// with renumbering, the save slots' copies for every player, the working
// files' removal, and damaged files listed and kept.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/files.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_recorder.h"
#include "stats/telemetry_viewer.h"
#include "test_support.h"
#include "world/game_clock.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

// Names take the form te, a two-digit player, a two-digit slot, a two-digit track, a dot and a
// three-digit number. The rejected cases break that form one way each: a letter among the digits,
// an extension one digit too long or too short, a track field one digit short, an underscore for
// the dot, a wrong prefix, or the working extension tmp.
TEST(TelemetryNames, OnlyStrictNamesAreRecordings) {
    struct Case {
        const char* name;
        bool ok;
        int32_t player, slot, track, number;
    };
    const Case cases[] = {
        {"te010005.000", true, 1, 0, 5, 0},   {"TE020317.999", true, 2, 3, 17, 999},
        {"te0100x5.000", false, 0, 0, 0, 0},  {"te010005.0001", false, 0, 0, 0, 0},
        {"te01005.000", false, 0, 0, 0, 0},   {"te010005.00", false, 0, 0, 0, 0},
        {"te010005_000", false, 0, 0, 0, 0},  {"xe010005.000", false, 0, 0, 0, 0},
        {"te010005.tmp", false, 0, 0, 0, 0},
    };
    // Each name is parsed into a fresh RecordingName, and the parse result is compared with the
    // case's expectation.
    for (const Case& c : cases) {
        RecordingName n;
        EXPECT_EQ(parse_recording_name(c.name, n), c.ok) << c.name;
        // A rejected name's fields are left unchecked, so the zeros in those cases are never
        // compared.
        if (!c.ok) continue;
        EXPECT_EQ(n.player, c.player) << c.name;
        EXPECT_EQ(n.slot, c.slot) << c.name;
        EXPECT_EQ(n.track, c.track) << c.name;
        EXPECT_EQ(n.number, c.number) << c.name;
        // The rebuilt path always spells the prefix in lower case and keeps the rest as given. For
        // example, "TE020317.999" becomes save\te020317.999.
        EXPECT_EQ(recording_file(n), std::string("save\\te") + (c.name + 2));
    }
}

// A one-player game of team 9 (player 1) at race 5: its two race entries
// drive cars 1 and 2, car codes 0 and 1.
struct TelemetryWorld : ::testing::Test {
    // The headless platform supplies the scratch folder used as the game root and the trace text
    // that the recorder's messages are searched in.
    HeadlessPlatform platform;
    // These are the indices into g_car_slots of team 9's two race entries, filled by SetUp.
    int32_t a = -1, b = -1;
    void SetUp() override {
        // The seed is set before the world starts, so every run of these tests starts from the
        // same seed.
        random_seed(9);
        plat::set_root(make_game_root(platform.dir));
        start_new_world({9});
        reset_telemetry_recorder();
        g_overdue_mode = kOverdueMode;   // boxes answer unseen
        // The recordings made in these tests are expected under track 5 in their file names.
        g_race_number = 5;
        g_test_run = 0;
        g_session_kind = SessionKind::Training;
        g_weather = Weather::Dry;
        a = g_teams[9].race_entries[0];
        b = g_teams[9].race_entries[1];
        // Both cars belong to team 9 with codes 0 and 1 and set-up cars 1 and 2. Their record_laps
        // count starts at 0, so nothing records until a test arms a car.
        for (int32_t s = 0; s < 2; ++s) {
            CarSlot& c = g_car_slots[s == 0 ? a : b];
            c.owner_team = 9;
            c.owner_code = s;
            c.setup_car = s + 1;
            c.record_laps = 0;
        }
    }
    // Recorder state, overdue mode and weather are reset here so that an armed or open recording
    // cannot carry into the next test.
    void TearDown() override {
        reset_telemetry_recorder();
        g_overdue_mode = 0;
        g_weather = Weather::Dry;
    }
    // Returns an empty vector for a missing file, so comparing it with saved bytes fails visibly.
    // Reads are capped at 1u << 24, that is 16,777,216 bytes.
    static std::vector<uint8_t> bytes_of(const std::string& dos) {
        std::vector<uint8_t> out;
        if (plat::file_exists(dos)) {
            EXPECT_TRUE(plat::read_whole(dos, out, 1u << 24));
        }
        return out;
    }
    // Writes a header and laps zeroed laps with kind 1. The marker goes into weight_a so a file
    // can be recognised after it is renumbered or copied.
    static void put_recording(int32_t player, int32_t slot, int32_t track, int32_t number, int32_t laps,
                              int32_t marker = 0) {
        std::vector<uint8_t> bytes(sizeof(TelemetryHeader) + laps * sizeof(TelemetryLap), 0);
        TelemetryHeader h{};
        h.track = track;
        h.kind = 1;
        h.lap_count = laps;
        h.weight_a = marker;
        std::memcpy(bytes.data(), &h, sizeof h);
        ASSERT_TRUE(plat::write_atomic(recording_file({player, slot, track, number}), bytes.data(), bytes.size()));
    }
};

// Each case arms the cars with their lap counts, opens a recording and replays the completed laps
// in order.
TEST_F(TelemetryWorld, LapsAreWrittenInPairsAsTheCarsCompleteThem) {
    struct Case {
        const char* what;
        int32_t laps_a, laps_b;
        const char* order;   // the cars' completed laps, 'a' or 'b'; '.' ends the session
        int32_t weather, records, track_field;
    };
    const Case cases[] = {
        {"both cars, two laps each, alternating", 2, 2, "abab", 1, 2, 5},
        {"the same in rain", 2, 2, "abab", 3, 2, 1005},
        {"one car, three laps: one call late, the last on its count", 3, 0, "aaa", 1, 3, 5},
        {"A completes two laps before B one", 2, 2, "aabb", 1, 3, 5},
        {"the session ends with a lap pending", 3, 0, "aa.", 1, 1, 5},
    };
    // The cases share one file sequence, so case k's recording is expected under number k, the
    // next one above the previous case's.
    int32_t number = 0;
    for (const Case& c : cases) {
        // In the rain case the header's track field is 1005: the track 5 plus 1000.
        g_weather = weather_from_number(c.weather);
        g_car_slots[a].record_laps = c.laps_a;
        g_car_slots[b].record_laps = c.laps_b;
        start_telemetry_recording();
        ASSERT_EQ(telemetry_recording_open(), 1) << c.what;
        for (const char* s = c.order; *s != '\0'; ++s) {
            if (*s == '.') close_telemetry_recording();
            else record_telemetry_lap(*s == 'a' ? a : b);
        }
        // Every case, the ones without '.' too, must end closed with both cars disarmed. Running
        // out of armed laps closes the recording by itself.
        EXPECT_EQ(telemetry_recording_open(), 0) << c.what;
        EXPECT_EQ(g_car_slots[a].record_laps, 0) << c.what;
        EXPECT_EQ(g_car_slots[b].record_laps, 0) << c.what;
        const RecordingName name{1, 0, 5, number++};
        const std::vector<uint8_t> bytes = bytes_of(recording_file(name));
        EXPECT_EQ(bytes.size(), sizeof(TelemetryHeader) + c.records * sizeof(TelemetryLap)) << c.what;
        const Recording r = read_recording(name);
        ASSERT_EQ(r.check, RecordingCheck::sound) << c.what;
        EXPECT_EQ(r.header.lap_count, c.records) << c.what;
        EXPECT_EQ(r.header.track, c.track_field) << c.what;
        // Recordings written by the recorder carry kind 2, whereas put_recording writes kind 1.
        EXPECT_EQ(r.header.kind, 2) << c.what;
        EXPECT_STREQ(r.header.driver_a, g_drivers[g_car_slots[a].driver].short_name) << c.what;
    }
    // The first: save\te010005.000 of 16,036 bytes; no unfinished file left.
    EXPECT_EQ(plat::file_size("save\\te010005.000"), 16036);
    EXPECT_FALSE(plat::file_exists("save\\te010005.tmp"));
}

// Numbers 0 and 2 exist, so the next is 3: one above the highest, and the gap at 1 stays unused.
TEST_F(TelemetryWorld, ANewRecordingTakesTheNumberAboveTheHighestAndArmingWhileOpenRecordsNothing) {
    put_recording(1, 0, 5, 0, 0, 11);
    put_recording(1, 0, 5, 2, 1, 22);
    const std::vector<uint8_t> kept = bytes_of("save\\te010005.002");
    EXPECT_EQ(next_recording_number(1, 5), 3);
    g_car_slots[a].record_laps = 1;
    start_telemetry_recording();
    // The unfinished recording is there, under a name no list takes.
    EXPECT_EQ(plat::file_size("save\\te010005.tmp"), 7580);
    // A second start while a recording is open only logs "armed while recording" and records
    // nothing new.
    start_telemetry_recording();
    EXPECT_EQ(telemetry_recorded_laps(), 0);
    EXPECT_NE(platform.trace_text().find("armed while recording"), std::string::npos);
    // Car a was armed for one lap, so this lap completes the recording under number 3 at 7,580 +
    // 4,228 = 11,808 bytes. The existing number 2 stays byte for byte.
    record_telemetry_lap(a);
    EXPECT_EQ(plat::file_size("save\\te010005.003"), 7580 + 4228);
    EXPECT_EQ(bytes_of("save\\te010005.002"), kept);
    // Number 999 taken: no further recording of the track.
    put_recording(1, 0, 5, 999, 0);
    EXPECT_EQ(next_recording_number(1, 5), -1);
    start_telemetry_recording();
    EXPECT_EQ(telemetry_recording_open(), 0);
    EXPECT_EQ(next_recording_number(1, 6), 0);
}

TEST_F(TelemetryWorld, ErasingMovesTheLaterRecordingsDownAndTheChosenOnesFollow) {
    // Files 0, 1 and 2 hold 0, 1 and 2 laps and carry markers 100, 101 and 102.
    for (int32_t n = 0; n < 3; ++n) put_recording(1, 0, 5, n, n, 100 + n);
    put_recording(1, 0, 6, 0, 0, 7);   // another track stays as it is
    int32_t chosen_a = 2, chosen_b = 0;
    // Erasing number 0 moves 1 to 0 and 2 to 1. Chosen file 2 follows to 1, and the erased choice
    // 0 becomes -1.
    ASSERT_TRUE(erase_recording(1, 5, 0, &chosen_a, &chosen_b));
    const std::vector<RecordingName> left = list_recordings(1, 0, 5);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].number, 0);
    EXPECT_EQ(left[1].number, 1);
    EXPECT_EQ(read_recording(left[0]).header.weight_a, 101);
    EXPECT_EQ(read_recording(left[1]).header.weight_a, 102);
    EXPECT_EQ(chosen_a, 1);
    EXPECT_EQ(chosen_b, -1);
    EXPECT_EQ(read_recording({1, 0, 6, 0}).header.weight_a, 7);
    // A number that does not exist returns false, and null choice pointers are accepted.
    EXPECT_FALSE(erase_recording(1, 5, 7, nullptr, nullptr));
}

TEST_F(TelemetryWorld, SlotsKeepEveryPlayersRecordingsAndTheExitLeavesNoWorkingFile) {
    // Player 2 is given team 3 for this test and restored at the end, because TearDown does not
    // reset it.
    g_player_team[2] = 3;
    put_recording(1, 0, 5, 0, 2, 1);
    put_recording(2, 0, 8, 0, 1, 2);
    // The slot's old recording on track 9 is not among the staged copies, so committing the slot
    // removes it.
    put_recording(1, 3, 9, 0, 0, 3);   // an old copy in the slot goes
    const std::vector<uint8_t> one = bytes_of("save\\te010005.000"), two = bytes_of("save\\te020008.000");
    std::vector<StagedSlotFile> files;
    stage_telemetry_copies(3, files);
    ASSERT_EQ(commit_slot_files(3, files, nullptr), 1);
    // The working name's slot digits 00 become the slot number 03 in the copy: te010005 becomes
    // te010305.
    EXPECT_EQ(bytes_of("save\\te010305.000"), one);
    EXPECT_EQ(bytes_of("save\\te020308.000"), two);
    EXPECT_FALSE(plat::file_exists("save\\te010309.000"));
    // The exit removes every working file, an unfinished one too.
    ASSERT_TRUE(plat::write_atomic("save\\te010005.tmp", "x", 1));
    copy_telemetry_recordings(0, 0);
    // Track 0 lists a player's recordings on every track.
    EXPECT_TRUE(list_recordings(1, 0, 0).empty());
    EXPECT_TRUE(list_recordings(2, 0, 0).empty());
    EXPECT_FALSE(plat::file_exists("save\\te010005.tmp"));
    // Loading the slot brings both back as they were.
    copy_telemetry_recordings(3, 1);
    EXPECT_EQ(bytes_of("save\\te010005.000"), one);
    EXPECT_EQ(bytes_of("save\\te020008.000"), two);
    g_player_team[2] = 0;
}

// A load takes the slot's recordings in place of every working one: the
// loaded game of one player leaves the id that played beside him in the
// game before no recordings of that game, and the viewer, whose choices
// were that game's numbers, has none chosen.
TEST_F(TelemetryWorld, ALoadReplacesEveryWorkingRecordingAndTheViewersChoices) {
    // Marker 41 identifies the slot's copy. Markers 11, 12 and 21 identify the working files it
    // must replace.
    put_recording(1, 4, 5, 0, 1, 41);   // the slot's game: player 1 alone
    put_recording(1, 0, 5, 0, 1, 11);   // the game before: players 1 and 2
    put_recording(1, 0, 5, 1, 1, 12);
    put_recording(2, 0, 8, 0, 2, 21);
    g_player_team[2] = 0;               // the loaded game's teams
    // The viewer is set to choose working files 1 and 0 on track 5, numbers that belong to the
    // game being replaced.
    const auto choose = [] {
        g_viewer.track = 5;
        g_viewer.file_a = 1;
        g_viewer.file_b = 0;
    };
    choose();
    copy_telemetry_recordings(4, 1);
    EXPECT_EQ(list_recordings(1, 0, 0).size(), 1u);
    EXPECT_EQ(read_recording({1, 0, 5, 0}).header.weight_a, 41);
    // The load also removes working files of a player who has no recording in the slot.
    EXPECT_TRUE(list_recordings(2, 0, 0).empty()) << "player 2's recordings were the other game's";
    EXPECT_EQ(g_viewer.file_a, -1);
    EXPECT_EQ(g_viewer.file_b, -1);
    // A new game's start leaves none chosen either.
    choose();
    copy_telemetry_recordings(0, 0);
    EXPECT_EQ(g_viewer.file_a, -1);
    EXPECT_EQ(g_viewer.file_b, -1);
}

// The file on disk loses 100 bytes of its last lap, so its length no longer fits its lap count.
TEST_F(TelemetryWorld, ADamagedRecordingIsListedAsSuchAndStaysOnDisk) {
    put_recording(1, 0, 5, 0, 2);
    std::vector<uint8_t> bytes = bytes_of("save\\te010005.000");
    bytes.resize(bytes.size() - 100);
    ASSERT_TRUE(plat::write_atomic("save\\te010005.000", bytes.data(), bytes.size()));
    struct Case {
        const char* what;
        int32_t at, value;
        size_t cut;
        RecordingCheck check;
    };
    const Case cases[] = {
        {"sound", 0, 0, 0, RecordingCheck::sound},
        {"a negative lap count", 0x1C, -1, 0, RecordingCheck::damaged},
        {"track 18", 0x14, 18, 0, RecordingCheck::damaged},
        {"track 1018", 0x14, 1018, 0, RecordingCheck::damaged},
        {"rain on track 17", 0x14, 1017, 0, RecordingCheck::sound},
        {"kind 3", 0x18, 3, 0, RecordingCheck::damaged},
        {"a lap short", 0, 0, 4228, RecordingCheck::damaged},
        {"half a header", 0, 0, 2 * 4228 + 4000, RecordingCheck::damaged},
    };
    // Each case builds an intact two-lap buffer: track 5 at offset 0x14, lap count 2 at 0x1C, and
    // everything else zero, including kind at 0x18.
    for (const Case& c : cases) {
        std::vector<uint8_t> b(sizeof(TelemetryHeader) + 2 * sizeof(TelemetryLap), 0);
        plat::put_le32(b.data() + 0x14, 5);
        plat::put_le32(b.data() + 0x1C, 2);
        // An offset of 0 marks a case that changes no field.
        if (c.at != 0) plat::put_le32(b.data() + c.at, c.value);
        // A cut of 2 × 4,228 + 4,000 leaves 3,580 bytes, which is less than the 7,580-byte header.
        b.resize(b.size() - c.cut);
        TelemetryHeader h;
        EXPECT_EQ(check_recording(b.data(), b.size(), h), c.check) << c.what;
    }
    // Reading the damaged file yields no laps, yet the listing still includes it and the file
    // stays on disk.
    const Recording r = read_recording({1, 0, 5, 0});
    EXPECT_EQ(r.check, RecordingCheck::damaged);
    EXPECT_TRUE(r.laps.empty());
    EXPECT_EQ(list_recordings(1, 0, 5).size(), 1u);
    EXPECT_TRUE(plat::file_exists("save\\te010005.000"));
}

} // namespace
