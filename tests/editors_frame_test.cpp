// The editors' frame run in the program: entry and exit with every
// borrowed word as before, the buttons' questions, the changed flag and
// the reset button, and the files written, refused or left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_tables.h"
#include "editors_support.h"
#include "world/game_state.h"
#include "engine/game_link.h"
#include "engine/element_behaviours.h"
#include "engine/fonts.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/cursor.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

void game_dispatcher(ScreenElement*, int32_t) {}

} // namespace

TEST(EditorsFrame, LeavingAtOnceAsksNothingWritesNothingAndReturnsEveryBorrowedWord) {
    EditorsRun editors;
    // The game's layout: entry 0 of each table is its empty record (the
    // engineers' with quality 1), the file's records from entry 1.
    std::memset(g_drivers, 0, sizeof g_drivers);
    std::memset(g_engineers, 0, sizeof g_engineers);
    std::memset(g_teams, 0, sizeof g_teams);
    g_engineers[0].quality = 1;
    std::strcpy(g_drivers[1].name, "First Driver");
    std::vector<uint8_t> before(sizeof g_drivers + sizeof g_engineers + sizeof g_teams);
    auto snapshot = [&](std::vector<uint8_t>& out) {
        std::memcpy(out.data(), g_drivers, sizeof g_drivers);
        std::memcpy(out.data() + sizeof g_drivers, g_engineers, sizeof g_engineers);
        std::memcpy(out.data() + sizeof g_drivers + sizeof g_engineers, g_teams, sizeof g_teams);
    };
    snapshot(before);
    g_current_team = 7;
    g_game_link.on_click = game_dispatcher;
    int32_t location_leave = 0;
    g_active_leave_flag = &location_leave;

    editors.run(kEditorLeave);

    std::vector<uint8_t> after(before.size());
    snapshot(after);
    EXPECT_EQ(after, before) << "the tables, entries 0 included";
    EXPECT_EQ(g_current_team, 7);
    EXPECT_EQ(g_game_link.on_click, game_dispatcher);
    EXPECT_EQ(g_active_leave_flag, &location_leave);
    const std::string trace = editors.trace();
    EXPECT_EQ(trace.find("editors "), std::string::npos) << "no question";
    EXPECT_EQ(trace.find("file DATA97_E"), std::string::npos) << "no file";
    EXPECT_TRUE(editors.files_as_before());
    EXPECT_NE(trace.find("picture 0xA76D4D"), std::string::npos) << "the start menu's picture again";
}

TEST(EditorsFrame, ReloadSetsTheChangedFlagAndLeaveAsksAnsweredNoKeepsTheFiles) {
    EditorsRun editors;
    editors.run(std::string(kEditorReset) + kEditorReload + kEditorYes + "shot reloaded.png\n" + kEditorLeave + kEditorNo);
    const std::string trace = editors.trace();
    // The reset button is inert until something changed: its click asks nothing.
    EXPECT_EQ(count_of(trace, "asked \"All settings"), 0);
    EXPECT_EQ(count_of(trace, "asked \"Do you want to reload the original data ?\": yes"), 1);
    EXPECT_EQ(count_of(trace, "asked \"Do you want to save the current settings ?\": no"), 1);
    EXPECT_EQ(trace.find("file DATA97_E"), std::string::npos);
    EXPECT_TRUE(editors.files_as_before());
}

TEST(EditorsFrame, SaveWritesTheThreeFilesAndMakesTheResetButtonInertAgain) {
    EditorsRun editors;
    editors.run(std::string(kEditorReload) + kEditorYes + kEditorSave + kEditorYes + kEditorReset + kEditorLeave);
    const std::string trace = editors.trace();
    EXPECT_NE(trace.find("file DATA97_E\\FAHRER.DAT 33512"), std::string::npos);
    EXPECT_NE(trace.find("file DATA97_E\\INGS.DAT 11248"), std::string::npos);
    EXPECT_NE(trace.find("file DATA97_E\\TEAMS.DAT 23028"), std::string::npos);
    EXPECT_LT(trace.find("FAHRER.DAT 33512"), trace.find("INGS.DAT 11248"));
    EXPECT_LT(trace.find("INGS.DAT 11248"), trace.find("TEAMS.DAT 23028"));
    // After the save nothing is changed: the reset button and the leave
    // button ask nothing.
    EXPECT_EQ(count_of(trace, "asked"), 2);
    EXPECT_EQ(editors.data("FAHRER.DAT"), editors.drivers) << "the reference copies are the delivered files";
}

TEST(EditorsFrame, WithADriversFileMissingSaveWritesNothingAndSaysWhy) {
    EditorsRun editors;
    fs::remove(editors.root / "DATA97_E" / "FAHRER.DAT");
    editors.run(std::string(kEditorSave) + kEditorYes + kEditorYes + kEditorLeave);
    const std::string trace = editors.trace();
    EXPECT_NE(trace.find("told \"FAHRER.DAT was not read: nothing has been saved."), std::string::npos);
    EXPECT_EQ(trace.find("file DATA97_E"), std::string::npos);
    EXPECT_FALSE(fs::exists(editors.root / "DATA97_E" / "FAHRER.DAT"));
    EXPECT_EQ(editors.data("INGS.DAT"), editors.engineers);
    EXPECT_EQ(editors.data("TEAMS.DAT"), editors.teams);
}

TEST(EditorsFrame, AFailedSaveIsReportedKeepsTheFlagAndLeaveStays) {
    EditorsRun editors;
    g_editor_file_writer = [](std::string_view dos, const void* data, size_t size) {
        return dos.find("TEAMS") == std::string_view::npos && plat::write_atomic(dos, data, size);
    };
    // Reload, leave with yes: the teams cannot be written, the editors stay;
    // the second leave asks again and no leaves.
    editors.run(std::string(kEditorReload) + kEditorYes + kEditorLeave + kEditorYes + kEditorYes + kEditorLeave + kEditorNo);
    g_editor_file_writer = plat::write_atomic;
    const std::string trace = editors.trace();
    EXPECT_NE(trace.find("told \"Cannot write TEAMS.DAT: the three data files are left as they were."),
              std::string::npos);
    EXPECT_EQ(count_of(trace, "asked \"Do you want to save the current settings ?\""), 2);
    EXPECT_TRUE(editors.files_as_before()) << "the drivers and engineers staged before are not put in place";
}

// A drivers' file that is not whole records (1,000 bytes: one record and a
// piece) is reported on entry; a save asks before it replaces the file,
// and answered no writes nothing.
TEST(EditorsFrame, AWorkingFileOfBrokenRecordsIsReportedAndSavedOverOnlyWhenAgreed) {
    EditorsRun editors;
    std::vector<uint8_t> broken = editors.drivers;
    broken.resize(1000);
    write_binary_file(editors.root / "DATA97_E" / "FAHRER.DAT", broken);
    const std::string script = std::string("wait 40\n") + kEditorYes + kEditorStart + kEditorSave + kEditorYes +
                               kEditorNo + kEditorSave + kEditorYes + kEditorYes + kEditorLeave;
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    run_data_editors();
    const std::string trace = editors.trace();
    EXPECT_EQ(count_of(trace, "told \"FAHRER.DAT is damaged: only its whole records are"), 1) << trace;
    EXPECT_EQ(count_of(trace, "asked \"FAHRER.DAT is damaged. Save over it ?\""), 2);
    // The first answer kept the file, the second replaced it with whole records.
    EXPECT_EQ(count_of(trace, "file DATA97_E\\FAHRER.DAT 33512"), 1);
    EXPECT_EQ(editors.data("FAHRER.DAT").size(), 33512u);
    EXPECT_EQ(count_of(trace, "asked \"Do you want to save"), 2) << "leaving asks nothing after the save";
}

// A value the game never produces (a driver's talent of 140, a team's
// strength of 40) or would not take from the file (a driver's photo outside
// the delivered photos, a driver too short for his team's first monocoque,
// wages past what a season's money pays) is refused on entry with the file
// and the record named;
// its table is not taken, so a save writes nothing over the file.
TEST(EditorsFrame, AValueOutOfRangeIsRefusedNamingItsFileAndRecord) {
    const struct {
        const char* file;
        size_t record_size, offset;
        int32_t value;
        const char* told;
    } cases[] = {
        {"FAHRER.DAT", sizeof(DriverRecord), offsetof(DriverRecord, talent), 140,
         "told \"FAHRER.DAT was not read: record 12 is out of range (driver talent)\""},
        {"TEAMS.DAT", sizeof(TeamRecord), offsetof(TeamRecord, strength), 40,
         "told \"TEAMS.DAT was not read: record 12 is out of range (team values)\""},
        // A photo the game's start would not take from the file: none, or a
        // number a made-up driver of a save may have, past the photos.
        {"FAHRER.DAT", sizeof(DriverRecord), offsetof(DriverRecord, photo), 0,
         "told \"FAHRER.DAT was not read: record 12 is out of range (driver photo)\""},
        {"FAHRER.DAT", sizeof(DriverRecord), offsetof(DriverRecord, photo), 60,
         "told \"FAHRER.DAT was not read: record 12 is out of range (driver photo)\""},
        {"FAHRER.DAT", sizeof(DriverRecord), offsetof(DriverRecord, photo), 114,
         "told \"FAHRER.DAT was not read: record 12 is out of range (driver photo)\""},
        // Values a save holds but the game's start would not take: they
        // leave no room for what a game makes of them.
        {"FAHRER.DAT", sizeof(DriverRecord), offsetof(DriverRecord, height), 100,
         "told \"FAHRER.DAT was not read: record 12 is out of range (driver person)\""},
        {"INGS.DAT", sizeof(EngineerRecord), offsetof(EngineerRecord, salary), 60'000'000,
         "told \"INGS.DAT was not read: record 12 is out of range (engineer money)\""},
        {"TEAMS.DAT", sizeof(TeamRecord), offsetof(TeamRecord, sections) + offsetof(StaffGrade, premium), 5'000,
         "told \"TEAMS.DAT was not read: record 12 is out of range (staff counts)\""},
    };
    for (const auto& c : cases) {
        EditorsRun editors;
        std::vector<uint8_t> bytes = editors.data(c.file);
        ASSERT_GT(bytes.size(), 12 * c.record_size);
        std::memcpy(bytes.data() + 11 * c.record_size + c.offset, &c.value, sizeof c.value);
        write_binary_file(editors.root / "DATA97_E" / c.file, bytes);
        const std::string script = std::string("wait 40\n") + kEditorYes + kEditorStart + kEditorSave + kEditorYes +
                                   kEditorYes + kEditorLeave;
        std::string error;
        ASSERT_TRUE(plat::script_parse(script, error)) << error;
        run_data_editors();
        const std::string trace = editors.trace();
        EXPECT_EQ(count_of(trace, c.told), 1) << trace;
        EXPECT_NE(trace.find(std::string("told \"") + c.file + " was not read: nothing has been saved."), std::string::npos)
            << trace;
        EXPECT_EQ(trace.find("file DATA97_E"), std::string::npos) << trace;
        EXPECT_EQ(editors.data(c.file), bytes) << "kept as it was";
    }
}
