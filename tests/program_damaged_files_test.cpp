// Damaged files of the game folder as a player meets them: each is told once
// on the screen where it matters, and the game goes on without losing what
// can still be read: a screen's help file, a lost list of saves, a saved
// game's copies of the season history and the team statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/random.h"
#include "program_run_support.h"
#include "ordinary_player_support.h"
#include "season_script_support.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string random_bytes(size_t n, uint32_t seed) {
    random_seed(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random_range(0, 255));
    return bytes;
}

// A folder of the game whose entry is a copy this test may change.
void copy_entry(const Program& p, const char* entry) {
    fs::remove(p.root / entry);
    fs::copy(fs::path(KORVANTA_GAME_DIR) / entry, p.root / entry, fs::copy_options::recursive);
}


// A quick start's game saved into slot 1 at the headquarters.
void save_quick_start_game(const Program& p, const char* name) {
    const ProgramRun saved = p.run("wait_picture 0x4ED5DB\nwait 50\n" + save_game_script(false, 1, name) + "quit\n",
                                   kQuickStartTeam9, "save");
    ASSERT_EQ(saved.code, 0) << saved.out;
    ASSERT_TRUE(fs::exists(p.save("SAVE.001")));
}

} // namespace

// The headquarters' help file replaced by random bytes of its size: the
// headquarters open with the notice once (online help is on in a new game
// folder), show no help pointer anywhere, and a second visit says nothing.
TEST(ProgramDamagedFiles, ADamagedHelpFileIsToldOnItsScreenOnceAndTheScreenWorksWithoutIt) {
    Program p;
    copy_entry(p, "ONLINE_E");
    const fs::path file = p.root / "ONLINE_E" / "ORGBUERO.HLP";
    const std::string bytes = random_bytes(fs::file_size(file), 11);
    fs::remove(file);
    write_text_file(file, bytes);
    const std::string script = "wait_picture 0x4ED5DB\nwait 100\nshot help-notice\nclick 376 230\nwait 50\n"
                               "move 400 200\nwait 20\n" +
                               std::string(kHeadquartersToSite) + kOrdinarySiteToHeadquarters + "wait 50\nquit\n";
    const ProgramRun r = p.run(script, kQuickStartTeam9);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(count_of(r.trace, "box 0x26F754 The help file ORGBUERO.HLP"), 1) << r.trace;
    EXPECT_NE(r.trace.find("help ONLINE_E\\ORGBUERO.HLP damaged"), std::string::npos);
    EXPECT_EQ(count_of(r.trace, "picture 0x4ED5DB"), 2) << "back at the headquarters";
    shot_hash(r.trace, "help-notice");
}

// The list of saves deleted while a saved game stayed: the start menu's
// load screen makes it again from the save, says so, and the game loads.
TEST(ProgramDamagedFiles, AMissingListOfSavesIsRebuiltOnTheLoadScreenAndItsGameLoads) {
    Program p;
    save_quick_start_game(p, "Kept");
    fs::remove(p.save("SAVE.INI"));
    // The start menu's load screen, its notice answered, slot 1.
    const ProgramRun r = p.run("wait_picture 0xA76D4D\nwait 130\nclick 300 250\nwait 80\nclick 250 436\nwait 120\n"
                               "shot list-notice\nclick 376 230\nwait 60\nclick 133 171\n"
                               "wait_picture 0x4ED5DB 6000\nwait 60\nquit\n",
                               "NOVIDEO", "load");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 3000 ? r.trace.size() - 3000 : 0);
    EXPECT_NE(r.trace.find("rebuilt from the save files: 1 games"), std::string::npos);
    EXPECT_EQ(count_of(r.trace, "box 0x26F754 The list of saves was bad:"), 1);
    EXPECT_NE(r.trace.find("load-game 1\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(p.save("SAVE.INI")));
    shot_hash(r.trace, "list-notice");
}

// A saved game whose copies of the season history and the team statistics
// are random bytes: the load tells it once, at the first screen after it,
// and keeps the copies aside; the game goes on.
TEST(ProgramDamagedFiles, DamagedHistoryCopiesOfASaveAreToldOnceWhenItLoads) {
    Program p;
    save_quick_start_game(p, "Copies");
    write_text_file(p.save("HISTORY.001"), random_bytes(2 * 13'128, 5));
    write_text_file(p.save("TEAMSTAT.001"), random_bytes(3 * 4'724 + 9, 6));
    const ProgramRun r = p.run(load_from_start_menu_script(1, "0x4ED5DB") + "wait 40\nshot copies-notice\n"
                                   "click 376 230\nwait 50\n" +
                                   std::string(kHeadquartersToSite) + kOrdinarySiteToHeadquarters + "quit\n",
                               "NOVIDEO", "load");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 3000 ? r.trace.size() - 3000 : 0);
    EXPECT_NE(r.trace.find("load-game 1\n"), std::string::npos);
    EXPECT_EQ(count_of(r.trace, "box 0x26F754 The history and statistics"), 1) << r.trace;
    EXPECT_TRUE(fs::exists(p.save("HISTORY.BAD")));
    EXPECT_TRUE(fs::exists(p.save("TEAMSTAT.BAD")));
    EXPECT_FALSE(fs::exists(p.save("HISTORY.TMP"))) << "no readable season";
    shot_hash(r.trace, "copies-notice");
}
