// The editors as a script reaches them in the program: the start menu's E,
// a save, a reload of the reference data left unsaved, the way back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "editors_support.h"
#include "test_support.h"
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
