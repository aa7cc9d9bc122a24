// The assembly hall, the part-slot requester and the car views as a player
// reaches them from the development site, headless.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct WorkshopRun {
    int code = -1;
    std::string trace;
};

// Quick start at the headquarters, across to the site, into the hall.
WorkshopRun run_workshop_script(const std::string& name, const std::string& steps) {
    const fs::path dir = make_test_dir();
    const fs::path root = make_game_root(dir);
    const fs::path s = dir / (name + ".txt"), t = dir / (name + "-trace.txt"), o = dir / (name + "-out.txt");
    write_text_file(s, "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n"
                       "click 100 250\nwait_picture 0x4B522B\nwait 60\n" +
                           steps + "quit\n");
    const std::string cmd = std::string("'") + KORVANTA_BINARY + "' --headless --root '" + root.string() +
                            "' --script '" + s.string() + "' --trace '" + t.string() + "' NOVIDEO --quick-start 9 > '" +
                            o.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    WorkshopRun r;
    if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
    r.trace = read_text_file(t);
    return r;
}

// The new game's cars are complete: the hall draws each with its fifteen
// kinds; car 1 after the gearbox's slot: a click on car 2 opens car 2's
// gearbox; a row click exchanges the mounted gearbox with a spare.
TEST(WorkshopScreens, TheHallOpensTheRememberedSlotOfTheClickedCar) {
    const WorkshopRun r = run_workshop_script(
        "slot",
        // Car 1 -> its radiator; the gearbox plate; back to the hall; car 2;
        // the first spare row; back.
        "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 262 317\nwait 20\n"
        "click 86 445\nwait_picture 0x4B522B\nwait 60\n"
        "click 320 180\nwait_picture 0x48BA6E\nwait 60\nclick 470 218\nwait 20\n"
        "click 86 445\nwait_picture 0x4B522B\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    for (const char* line : {"hall car 3 parts 15 picture 0x1684810", "hall car 2 parts 15 picture 0x16D759E",
                             "hall car 1 parts 15 picture 0x178F727", "screen 4 assembly hall",
                             "part-slot car 1 kind 1 ", "part-slot car 1 kind 10 ", "part-slot car 2 kind 10 ",
                             "mount row 1 car 2 kind 10"})
        EXPECT_NE(r.trace.find(line), std::string::npos) << line << "\n" << r.trace;
    // The exchange leaves car 2 complete: it is drawn as complete again.
    const size_t mount = r.trace.find("mount row 1 car 2 kind 10");
    EXPECT_NE(r.trace.find("hall car 2 parts 15", mount), std::string::npos) << r.trace;
}

// From the requester to the exterior view, across to the interior view,
// whose repair all has nothing to do on the new cars; back to the hall.
TEST(WorkshopScreens, TheCarViewsFollowEachOtherAndReturnToTheHall) {
    const WorkshopRun r = run_workshop_script(
        "views", "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 180 375\nwait 20\nclick 240 445\n"
                 "wait_picture 0x586862\nwait 60\nclick 70 413\nwait_picture 0x5AA765\nwait 60\n"
                 "click 540 414\nwait 20\nclick 290 443\nwait_picture 0x4B522B\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    for (const char* line : {"screen 103 closed next 104", "screen 104 exterior view", "screen 104 closed next 105",
                             "screen 105 interior view", "repair all car 1 repaired 0", "screen 105 closed next 0"})
        EXPECT_NE(r.trace.find(line), std::string::npos) << line << "\n" << r.trace;
    const size_t back = r.trace.find("screen 105 closed next 0");
    EXPECT_NE(r.trace.find("screen 4 assembly hall", back), std::string::npos) << r.trace;
}

} // namespace
