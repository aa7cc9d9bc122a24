// The editors as a script reaches them in the program: the start menu's E,
// a save, a reload of the reference data left unsaved, the way back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editors_support.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/driver_record.h"
#include "world/team_record.h"

namespace fs = std::filesystem;

TEST(EditorsProgram, SaveThenReloadLeftUnsavedFromTheStartMenu) {
    const fs::path dir = make_test_dir();
    const fs::path root = make_editors_root(dir);
    const fs::path data = root / "DATA97_E";
    write_text_file(dir / "script.txt",
                    std::string(kStartMenuEditors) + "wait_picture 0x20B0398\nwait 30\n" +
                    // Save, yes.
                    "click 100 438\nwait 20\nclick 376 230\nwait 30\nshot saved.png\n"
                    // Reload reference data, yes; leave, no.
                    "click 214 438\nwait 20\nclick 376 230\nwait 20\nclick 523 438\nwait 20\nshot leave.png\n"
                    "click 264 230\n" +
                    // The start menu again; its quit entry leaves.
                    kStartMenuQuit + "wait 100\n");
    const std::string cmd = std::string("'") + KORVANTA_BINARY + "' --headless --root '" + root.string() +
                            "' --script '" + (dir / "script.txt").string() + "' --trace '" +
                            (dir / "trace.txt").string() + "' --shots '" + dir.string() + "' NOVIDEO > '" +
                            (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_text_file(dir / "out.txt");
    const std::string trace = read_text_file(dir / "trace.txt");

    EXPECT_EQ(count_of(trace, "file DATA97_E\\FAHRER.DAT 33512"), 1);   // 59 x 568
    EXPECT_EQ(count_of(trace, "file DATA97_E\\INGS.DAT 11248"), 1);     // 76 x 148
    EXPECT_EQ(count_of(trace, "file DATA97_E\\TEAMS.DAT 23028"), 1);    // 19 x 1,212
    EXPECT_EQ(count_of(trace, "asked \"Do you want to save the current settings ?\": no"), 1);
    // The main menu comes back over the picture the editors' way out shows.
    EXPECT_EQ(count_of(trace, "picture 0xA76D4D"), 2) << "the start menu, the editors' way out";

    // The saved staff: wages in their grades' ranges, no premiums.
    const std::vector<uint8_t> teams = read_binary_file(data / "TEAMS.DAT");
    ASSERT_EQ(teams.size(), 19u * sizeof(TeamRecord));
    for (int t = 0; t < 19; ++t) {
        TeamRecord team;
        std::memcpy(&team, teams.data() + t * sizeof(TeamRecord), sizeof team);
        for (const StaffSection& s : team.sections)
            for (int g = 0; g < 5; ++g) {
                EXPECT_EQ(s.grades[g].premium, 0);
                EXPECT_GE(s.grades[g].wage, 30000);
                EXPECT_LE(s.grades[g].wage, 450000);
            }
    }
    // The reload was left unsaved: nothing was written after the save, which
    // staged its three files, marked them whole and put them in place.
    EXPECT_EQ(count_of(trace, "file DATA97_E\\EDITORS.CMT"), 1);
    EXPECT_EQ(count_of(trace, "file DATA97_E"), 7);
    EXPECT_FALSE(fs::exists(data / "EDITORS.CMT"));
}

// A reload whose reference copy is damaged (driver 4 of FAHRER.ORG without
// a photo; FAHRER.ORG emptied, which taken would save nameless drivers)
// names that file and takes none of the three copies: the tables stay as
// they were, here the working files' own names, and a save then writes
// them, whole.
TEST(EditorsProgram, AReloadRefusedByADamagedReferenceCopyKeepsTheTablesAndSaveWritesThem) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>& reference);
        const char* told;
        const char* shot;   // the shots' names: the refusal, then after the save
    };
    const Case cases[] = {
        {"a driver without a photo",
         [](std::vector<uint8_t>& reference) {
             const int32_t no_photo = 0;
             std::memcpy(reference.data() + 3 * sizeof(DriverRecord) + offsetof(DriverRecord, photo), &no_photo,
                         sizeof no_photo);
         },
         "told \"FAHRER.ORG was not read: record 4 is out of range (driver photo)\"", "refused"},
        {"an empty copy", [](std::vector<uint8_t>& reference) { reference.clear(); },
         "told \"FAHRER.ORG is cut short: it holds 0 of 59 records. \"", "empty_copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        // The editors write into DATA97_E: a copy of the folder, not its link.
        const fs::path data = p.root / "DATA97_E";
        fs::remove(data);
        fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data, fs::copy_options::recursive);
        std::vector<uint8_t> reference = read_binary_file(data / "FAHRER.ORG");
        ASSERT_GT(reference.size(), 4 * sizeof(DriverRecord));
        c.damage(reference);
        write_binary_file(data / "FAHRER.ORG", reference);
        // The working files differ from the reference copies by a name each.
        std::vector<uint8_t> drivers = read_binary_file(data / "FAHRER.DAT");
        std::vector<uint8_t> engineers = read_binary_file(data / "INGS.DAT");
        std::memcpy(drivers.data(), "Edited Driver", 14);
        std::memcpy(engineers.data(), "Edited Engineer", 16);
        write_binary_file(data / "FAHRER.DAT", drivers);
        write_binary_file(data / "INGS.DAT", engineers);

        // Every box is answered yes or closed: reload, save, leave.
        const ProgramRun r = p.run(std::string(kStartMenuEditors) + kEditorStart + "on_picture 0x26F754 20 376 230\n" +
                                       kEditorReload + "wait 200\nshot " + c.shot + ".png\n" + kEditorSave +
                                       "wait 100\nshot " + c.shot + "_saved.png\n" + kEditorLeave +
                                       "on_picture 0x26F754 off\n" + kStartMenuQuit + "wait 100\n",
                                   "NOVIDEO");
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(count_of(r.trace, "asked \"Do you want to reload the original data ?\": yes"), 1);
        EXPECT_EQ(count_of(r.trace, c.told), 1) << r.trace;
        EXPECT_EQ(count_of(r.trace, "told \"Nothing was reloaded: the data are as they were. \""), 1) << r.trace;
        EXPECT_EQ(r.trace.find("nothing has been saved"), std::string::npos) << r.trace;
        EXPECT_EQ(count_of(r.trace, "file DATA97_E\\FAHRER.DAT 33512"), 1);
        EXPECT_EQ(count_of(r.trace, "file DATA97_E\\INGS.DAT 11248"), 1);
        EXPECT_EQ(count_of(r.trace, "file DATA97_E\\TEAMS.DAT 23028"), 1);
        EXPECT_EQ(read_binary_file(data / "FAHRER.DAT"), drivers) << "the working drivers, not the reference ones";
        EXPECT_EQ(read_binary_file(data / "INGS.DAT"), engineers) << "the working engineers, not the reference ones";
        EXPECT_EQ(read_binary_file(data / "FAHRER.ORG"), reference) << "a reference copy is only read";
        // Leaving after the save asks nothing more.
        EXPECT_EQ(count_of(r.trace, "asked \"Do you want to save the current settings ?\""), 1);
    }
}
