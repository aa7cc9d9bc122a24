// The editors' data files: whole records only, tables that could not be
// read are never saved, saves of exact size with the staff rolled again,
// and a save broken between two files leaves every file loadable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editors/editor_tables.h"
#include "editors_support.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

struct EditorFiles {
    HeadlessPlatform platform;
    fs::path root;
    EditorFiles() {
        root = make_editors_root(platform.dir);
        g_editor_file_writer = plat::write_atomic;
    }
    ~EditorFiles() {
        g_editor_file_writer = plat::write_atomic;
        g_editor_save_step_hook = nullptr;
    }
    fs::path data(const char* name) const { return root / "DATA97_E" / name; }
};

bool all_zero(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

int32_t load_all_working() {
    return load_editor_drivers(0) + load_editor_engineers(0) + load_editor_teams(0);
}

// Fails on the engineers' file, as a crash or a full disk between the
// drivers and the engineers would.
bool fail_on_engineers(std::string_view dos, const void* data, size_t size) {
    if (dos.find("INGS.DAT") != std::string_view::npos) return false;
    return plat::write_atomic(dos, data, size);
}

} // namespace

TEST(EditorTables, OnlyWholeRecordsAreTakenAndTheRestIsCleared) {
    struct Case {
        EditorTable table;
        size_t bytes;
        int32_t records;
    };
    const size_t team = sizeof(TeamRecord), driver = sizeof(DriverRecord);
    const Case cases[] = {
        {kEditorTeams, 0, 0},
        {kEditorTeams, team - 1, 0},
        {kEditorTeams, 3 * team + 100, 3},      // the part of a fourth record is dropped
        {kEditorTeams, 25 * team, 20},          // beyond the table: entries 0 .. 19 only
        {kEditorDrivers, 59 * driver + 567, 59},
    };
    for (const Case& c : cases) {
        const EditorTableInfo& info = editor_table_info(c.table);
        uint8_t* records = editor_table_records(c.table);
        std::memset(records, 0x5A, info.record_size * static_cast<size_t>(info.entries));
        const std::vector<uint8_t> bytes(c.bytes, 0xAB);
        EXPECT_EQ(read_editor_table_bytes(c.table, bytes.data(), bytes.size()), c.records) << c.bytes;
        const size_t taken = info.record_size * static_cast<size_t>(c.records);
        for (size_t i = 0; i < taken; ++i) ASSERT_EQ(records[i], 0xAB) << c.bytes << " byte " << i;
        EXPECT_TRUE(all_zero(records + taken, info.record_size * static_cast<size_t>(info.entries) - taken)) << c.bytes;
    }
}

TEST(EditorTables, SaveWritesTheFilesExactlyWithTheStaffRolledAgain) {
    EditorFiles files;
    ASSERT_EQ(load_all_working(), 3);
    const std::vector<uint8_t> drivers_before = read_binary_file(files.data("FAHRER.DAT"));
    // Record k of the file sits in entry k.
    EXPECT_EQ(std::memcmp(g_drivers, drivers_before.data(), sizeof(DriverRecord)), 0);
    int32_t counts[kTeamCount][5][5];
    for (int t = 0; t < kTeamCount; ++t)
        for (int s = 0; s < 5; ++s)
            for (int g = 0; g < 5; ++g) counts[t][s][g] = g_teams[t].sections[s].grades[g].count;

    const EditorSaveResult r = save_editor_tables();
    EXPECT_EQ(r.ok, 1);
    EXPECT_EQ(fs::file_size(files.data("FAHRER.DAT")), 59u * 568u);
    EXPECT_EQ(fs::file_size(files.data("INGS.DAT")), 76u * 148u);
    EXPECT_EQ(fs::file_size(files.data("TEAMS.DAT")), 19u * 1212u);
    EXPECT_EQ(read_binary_file(files.data("FAHRER.DAT")), drivers_before) << "nothing changed in the drivers";

    // Every team's staff, read back from the file: counts kept, wages in the
    // grade's range times the section's factor, premiums 0, section values
    // in their ranges.
    const std::vector<uint8_t> teams = read_binary_file(files.data("TEAMS.DAT"));
    const double factors[5] = {1.0, 1.0, 2.0, 1.5, 3.0};
    const int32_t low[5] = {30, 50, 80, 100, 120}, high[5] = {50, 80, 100, 120, 150};
    for (int t = 0; t < kTeamCount; ++t) {
        TeamRecord team;
        std::memcpy(&team, teams.data() + t * sizeof(TeamRecord), sizeof team);
        for (int s = 0; s < 5; ++s) {
            const StaffSection& sec = team.sections[s];
            for (int g = 0; g < 5; ++g) {
                EXPECT_EQ(sec.grades[g].count, counts[t][s][g]);
                EXPECT_GE(sec.grades[g].wage, static_cast<int32_t>(low[g] * 1000 * factors[s])) << t << " " << s;
                EXPECT_LE(sec.grades[g].wage, static_cast<int32_t>(high[g] * 1000 * factors[s])) << t << " " << s;
                EXPECT_EQ(sec.grades[g].premium, 0);
            }
            EXPECT_TRUE(sec.motivation >= 80 && sec.motivation <= 100);
            EXPECT_TRUE(sec.happiness >= 70 && sec.happiness <= 100);
            EXPECT_TRUE(sec.pressure >= 20 && sec.pressure <= 40);
        }
    }
}

TEST(EditorTables, ATableThatCouldNotBeReadIsNeverSaved) {
    EditorFiles files;
    const std::vector<uint8_t> engineers = read_binary_file(files.data("INGS.DAT"));
    const std::vector<uint8_t> teams = read_binary_file(files.data("TEAMS.DAT"));
    fs::remove(files.data("FAHRER.DAT"));
    EXPECT_EQ(load_editor_drivers(0), 0);
    EXPECT_EQ(g_editor_table_loaded[kEditorDrivers], 0);
    EXPECT_TRUE(all_zero(editor_table_records(kEditorDrivers), sizeof g_drivers));
    EXPECT_EQ(load_editor_engineers(0) + load_editor_teams(0), 2);

    const EditorSaveResult r = save_editor_tables();
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(r.table, kEditorDrivers);
    EXPECT_FALSE(fs::exists(files.data("FAHRER.DAT")));
    EXPECT_EQ(read_binary_file(files.data("INGS.DAT")), engineers);
    EXPECT_EQ(read_binary_file(files.data("TEAMS.DAT")), teams);

    // A reference copy that is missing on a reload marks its table the same way.
    fs::remove(files.data("TEAMS.ORG"));
    EXPECT_EQ(load_editor_teams(1), 0);
    EXPECT_EQ(load_editor_drivers(1), 1);
    EXPECT_EQ(save_editor_tables().refused, 1);
    EXPECT_EQ(read_binary_file(files.data("TEAMS.DAT")), teams);
}

namespace {

void remove_driver_photo(const fs::path& file, int32_t record) {
    std::vector<uint8_t> bytes = read_binary_file(file);
    const int32_t no_photo = 0;
    std::memcpy(bytes.data() + (record - 1) * sizeof(DriverRecord) + offsetof(DriverRecord, photo), &no_photo,
                sizeof no_photo);
    write_binary_file(file, bytes);
}

std::vector<uint8_t> editor_tables_bytes() {
    std::vector<uint8_t> out(sizeof g_drivers + sizeof g_engineers + sizeof g_teams);
    std::memcpy(out.data(), g_drivers, sizeof g_drivers);
    std::memcpy(out.data() + sizeof g_drivers, g_engineers, sizeof g_engineers);
    std::memcpy(out.data() + sizeof g_drivers + sizeof g_engineers, g_teams, sizeof g_teams);
    return out;
}

} // namespace

// A reload (of the reference copies, or of the working files for a reset)
// that cannot take one of its three files, missing, holding a value out of
// range or a reference copy empty or cut short (taken, its missing records
// would be saved as zeros), takes none: the tables and their marks stay as
// they were, and a save writes them.
TEST(EditorTables, AReloadThatCannotTakeAFileKeepsAllThreeTablesAsTheyWere) {
    enum class Damage { missing, no_photo, cut };
    struct Case {
        const char* file;
        int32_t reference;
        EditorTable table;
        Damage damage;
        size_t cut_to = 0;              // bytes left of a cut copy
        int32_t records_held = -1;      // the whole records the refusal names
    };
    const Case cases[] = {
        {"TEAMS.ORG", 1, kEditorTeams, Damage::missing},
        {"FAHRER.ORG", 1, kEditorDrivers, Damage::no_photo},
        {"INGS.DAT", 0, kEditorEngineers, Damage::missing},
        {"FAHRER.DAT", 0, kEditorDrivers, Damage::no_photo},
        {"FAHRER.ORG", 1, kEditorDrivers, Damage::cut, 0, 0},
        {"FAHRER.ORG", 1, kEditorDrivers, Damage::cut, kDriverCount * sizeof(DriverRecord) - 1, kDriverCount - 1},
        {"TEAMS.ORG", 1, kEditorTeams, Damage::cut, kTeamCount * sizeof(TeamRecord) / 2, kTeamCount / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.damage == Damage::missing    ? " missing"
                                            : c.damage == Damage::no_photo ? " out of range"
                                                                           : " cut to " + std::to_string(c.cut_to)));
        EditorFiles files;
        ASSERT_EQ(load_all_working(), 3);
        std::strcpy(g_engineers[0].name, "Edited Engineer");
        const std::vector<uint8_t> before = editor_tables_bytes();

        if (c.damage == Damage::missing) {
            fs::remove(files.data(c.file));
        } else if (c.damage == Damage::no_photo) {
            remove_driver_photo(files.data(c.file), 4);
        } else {
            std::vector<uint8_t> bytes = read_binary_file(files.data(c.file));
            ASSERT_GT(bytes.size(), c.cut_to);
            bytes.resize(c.cut_to);
            write_binary_file(files.data(c.file), bytes);
        }
        const EditorReloadResult r = reload_editor_tables(c.reference);
        EXPECT_EQ(r.taken, 0);
        for (int32_t t = 0; t < kEditorTableCount; ++t) EXPECT_EQ(r.refused[t], t == c.table ? 1 : 0) << t;
        EXPECT_EQ(r.faults[c.table].record, c.damage == Damage::no_photo ? 4 : 0);
        EXPECT_EQ(r.copy_records[c.table], c.records_held);
        EXPECT_EQ(editor_tables_bytes(), before);
        for (int32_t t = 0; t < kEditorTableCount; ++t) {
            EXPECT_EQ(g_editor_table_loaded[t], 1) << t;
            EXPECT_EQ(g_editor_value_fault[t].record, 0) << t;
        }

        ASSERT_EQ(save_editor_tables().ok, 1);
        const std::vector<uint8_t> engineers = read_binary_file(files.data("INGS.DAT"));
        ASSERT_GE(engineers.size(), sizeof(EngineerRecord));
        EXPECT_STREQ(reinterpret_cast<const char*>(engineers.data()), "Edited Engineer");
    }

    // The start refused driver 12 of the working file; a reload whose
    // reference copy is missing says so, not that old fault, and leaves the
    // start's refusal in place: the drivers are still not saved.
    EditorFiles files;
    remove_driver_photo(files.data("FAHRER.DAT"), 12);
    EXPECT_EQ(load_all_working(), 2);
    ASSERT_EQ(g_editor_value_fault[kEditorDrivers].record, 12);
    fs::remove(files.data("FAHRER.ORG"));
    const EditorReloadResult r = reload_editor_tables(1);
    EXPECT_EQ(r.refused[kEditorDrivers], 1);
    EXPECT_EQ(r.faults[kEditorDrivers].record, 0);
    EXPECT_EQ(g_editor_value_fault[kEditorDrivers].record, 12);
    EXPECT_EQ(g_editor_table_loaded[kEditorDrivers], 0);
    EXPECT_EQ(save_editor_tables().refused, 1);
}

TEST(EditorTables, ASaveBrokenBetweenFilesLeavesEveryFileAsItWas) {
    EditorFiles files;
    ASSERT_EQ(load_all_working(), 3);
    std::strcpy(g_drivers[0].name, "Changed Name");
    std::strcpy(g_engineers[0].name, "Changed Too");
    const std::vector<uint8_t> drivers = read_binary_file(files.data("FAHRER.DAT"));
    const std::vector<uint8_t> engineers = read_binary_file(files.data("INGS.DAT"));
    const std::vector<uint8_t> teams = read_binary_file(files.data("TEAMS.DAT"));

    g_editor_file_writer = fail_on_engineers;
    const EditorSaveResult r = save_editor_tables();
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.refused, 0);
    EXPECT_EQ(r.table, kEditorEngineers);
    // The three files are one save: the drivers staged before the failure
    // are not put in place, and nothing is left beside the files.
    EXPECT_EQ(read_binary_file(files.data("FAHRER.DAT")), drivers);
    EXPECT_EQ(read_binary_file(files.data("INGS.DAT")), engineers);
    EXPECT_EQ(read_binary_file(files.data("TEAMS.DAT")), teams);
    for (const auto& e : fs::directory_iterator(files.root / "DATA97_E")) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name.find("tmp") == std::string::npos && name.find(".NEW") == std::string::npos &&
                    name.find(".CMT") == std::string::npos)
            << name;
    }

    g_editor_file_writer = plat::write_atomic;
    ASSERT_EQ(load_all_working(), 3);
    EXPECT_STRNE(g_drivers[0].name, "Changed Name");
    EXPECT_STRNE(g_engineers[0].name, "Changed Too");
}

namespace {

struct SaveKilled {};
int32_t g_kill_at_step = 0;
int32_t g_save_steps_seen = 0;
void kill_save_at_step(int32_t step) {
    g_save_steps_seen = step;
    if (step == g_kill_at_step) throw SaveKilled{};
}

} // namespace

// A kill before each step of a save (each staged file, the mark, each
// rename, the mark's removal): the next start of the editors finds the
// old set or the new set of the three files, whole, and nothing beside.
TEST(EditorTables, ASaveKilledAtAnyStepLeavesTheOldSetOrTheNewSet) {
    EditorFiles files;
    const char* const names[3] = {"FAHRER.DAT", "INGS.DAT", "TEAMS.DAT"};
    std::vector<uint8_t> old_set[3];
    for (int k = 0; k < 3; ++k) old_set[k] = read_binary_file(files.data(names[k]));

    // The steps of a whole save.
    ASSERT_EQ(load_all_working(), 3);
    g_kill_at_step = 0;
    g_editor_save_step_hook = kill_save_at_step;
    ASSERT_EQ(save_editor_tables().ok, 1);
    const int32_t steps = g_save_steps_seen;
    EXPECT_EQ(steps, 8);

    for (int32_t kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE(kill);
        for (int k = 0; k < 3; ++k) write_binary_file(files.data(names[k]), old_set[k]);
        ASSERT_EQ(load_all_working(), 3);
        std::strcpy(g_drivers[0].name, "New Driver");
        std::strcpy(g_engineers[0].name, "New Engineer");
        std::strcpy(g_teams[0].name, "NewTeam");
        g_kill_at_step = kill;
        EXPECT_THROW(save_editor_tables(), SaveKilled);
        g_kill_at_step = 0;

        finish_editor_save();   // the next start of the editors
        ASSERT_EQ(load_all_working(), 3);
        const bool drivers_new = std::strcmp(g_drivers[0].name, "New Driver") == 0;
        EXPECT_EQ(std::strcmp(g_engineers[0].name, "New Engineer") == 0, drivers_new);
        EXPECT_EQ(std::strcmp(g_teams[0].name, "NewTeam") == 0, drivers_new);
        // The mark is written at step 4: a kill before it keeps the old set.
        EXPECT_EQ(drivers_new, kill > 4);
        if (!drivers_new) {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(read_binary_file(files.data(names[k])), old_set[k]) << names[k];
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(fs::file_size(files.data(names[k])), old_set[k].size()) << names[k];
        for (const auto& e : fs::directory_iterator(files.root / "DATA97_E")) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name.find(".NEW") == std::string::npos && name.find(".CMT") == std::string::npos) << name;
        }
    }
    g_editor_save_step_hook = nullptr;
}

// A save killed before its mark, or after it, and then the game started
// (not the editors): the start settles the set before the game reads the
// files: the old set or the new one, whole, nothing left beside.
TEST(EditorTables, ASaveCutOffIsSettledAtTheGamesStart) {
    for (const int32_t kill : {3, 6}) {
        SCOPED_TRACE(kill);
        EditorFiles files;
        const std::vector<uint8_t> old_drivers = read_binary_file(files.data("FAHRER.DAT"));
        ASSERT_EQ(load_all_working(), 3);
        std::strcpy(g_drivers[0].name, "New Driver");
        g_kill_at_step = kill;
        g_editor_save_step_hook = kill_save_at_step;
        EXPECT_THROW(save_editor_tables(), SaveKilled);
        g_editor_save_step_hook = nullptr;
        g_kill_at_step = 0;

        write_text_file(files.platform.dir / "start.txt", "wait_picture 0x4ED5DB\nwait 20\n");
        const fs::path trace_file = files.platform.dir / "start-trace.txt";
        const std::string cmd = std::string("'") + KORVANTA_BINARY + "' --headless --root '" + files.root.string() +
                                "' --script '" + (files.platform.dir / "start.txt").string() + "' --trace '" +
                                trace_file.string() + "' NOVIDEO --quick-start 9 > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const std::string trace = read_text_file(trace_file);
        const size_t finished = trace.find("editors an interrupted save finished");
        EXPECT_EQ(finished != std::string::npos, kill > 4) << trace;
        if (finished != std::string::npos) {
            EXPECT_LT(finished, trace.find(" state ")) << "settled before the game starts";
        }
        const std::vector<uint8_t> drivers = read_binary_file(files.data("FAHRER.DAT"));
        ASSERT_GE(drivers.size(), sizeof(DriverRecord));
        DriverRecord first;
        std::memcpy(&first, drivers.data(), sizeof first);
        if (kill > 4) {
            EXPECT_STREQ(first.name, "New Driver");
        } else {
            EXPECT_EQ(drivers, old_drivers);
        }
        for (const auto& e : fs::directory_iterator(files.root / "DATA97_E")) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name.find(".NEW") == std::string::npos && name.find(".CMT") == std::string::npos) << name;
        }
    }
}

TEST(EditorTables, AShortTeamsFileSavesItsMissingTeamsBackEmpty) {
    EditorFiles files;
    std::vector<uint8_t> teams = read_binary_file(files.data("TEAMS.DAT"));
    teams.resize(10 * sizeof(TeamRecord) + 7);   // ten teams and a broken eleventh
    write_binary_file(files.data("TEAMS.DAT"), teams);
    ASSERT_EQ(load_all_working(), 3);
    EXPECT_STRNE(g_teams[9].name, "");
    EXPECT_TRUE(all_zero(reinterpret_cast<uint8_t*>(&g_teams[10]), 10 * sizeof(TeamRecord)));

    ASSERT_EQ(save_editor_tables().ok, 1);
    const std::vector<uint8_t> saved = read_binary_file(files.data("TEAMS.DAT"));
    ASSERT_EQ(saved.size(), 19u * sizeof(TeamRecord));
    for (int t = 10; t < 19; ++t) {
        TeamRecord team;
        std::memcpy(&team, saved.data() + t * sizeof(TeamRecord), sizeof team);
        EXPECT_EQ(team.name[0], '\0') << t;
        EXPECT_EQ(team.engine, 0) << t;
        EXPECT_EQ(team.sections[0].grades[0].count, 0) << t;
    }
    // Read again, the empty teams (their staff wages rolled) are taken.
    EXPECT_EQ(load_editor_teams(0), 1);
    EXPECT_EQ(g_editor_value_fault[kEditorTeams].record, 0) << g_editor_value_fault[kEditorTeams].group;
}
