// Car development screens as a player sees them, headless: what a picture
// shows changes with the choice it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "development/transporter_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"

// The loading's car is the picture of the group chosen: INTERIOR shows the
// car without its bodywork, EXTERIOR the whole car.
TEST(DevelopmentLooks, TheLoadingsCarIsTheChosenGroupsPicture) {
    namespace TL = transporter_layout;
    const std::string middle_of_exterior =
        std::to_string((TL::kExterior.x1 + TL::kExterior.x2) / 2) + " " + std::to_string((TL::kExterior.y1 + TL::kExterior.y2) / 2);
    const std::string script = std::string(kHeadquartersToSite) +
                               "click 577 458\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\nwait 100\nmove 600 5\nwait 5\n"
                               "shot interior.png\nclick " + middle_of_exterior + "\nwait 30\nmove 600 5\nwait 5\nshot exterior.png\nquit\n";
    const Program program;
    const ProgramRun run = program.run(script, kQuickStartTeam9, "groups");
    ASSERT_EQ(run.code, 0) << run.out;
    // Above the engine, clear of the outlines of the kinds shown (the
    // radiator's, the nose's): the engine cover is there or not.
    const int x = 260, y = TL::kCarSideGround - 57;
    const std::vector<uint8_t> inside = shot_area(program.dir / "interior.png", x, y, 100, 16);
    const std::vector<uint8_t> outside = shot_area(program.dir / "exterior.png", x, y, 100, 16);
    ASSERT_FALSE(inside.empty());
    EXPECT_NE(inside, outside);
}

namespace {

// The middle of every live zone of the screen's table and of the site's bar
// that lies in no help rectangle, as "s 12 (x1,y1)-(x2,y2)".
std::vector<std::string> zones_without_help(const walk::Probe& p) {
    std::vector<std::string> out;
    for (const walk::Zone& z : p.zones) {
        const int32_t x = (z.r.x1 + z.r.x2) / 2, y = (z.r.y1 + z.r.y2) / 2;
        bool covered = false;
        for (const walk::Rect& h : p.help) covered = covered || (x >= h.x1 && x <= h.x2 && y >= h.y1 && y <= h.y2);
        // The bar's transporter ramp is drawn past its icon: its help
        // starts at the icon (the hubs' bar).
        if (z.table == 'l' && z.id == 1) continue;
        if (!covered)
            out.push_back(std::string(1, z.table) + " " + std::to_string(z.id) + " (" + std::to_string(z.r.x1) + "," +
                          std::to_string(z.r.y1) + ")-(" + std::to_string(z.r.x2) + "," + std::to_string(z.r.y2) + ")");
    }
    return out;
}

} // namespace

// With online help on, every place a player can click on the car development
// screens has its help: the part slots' scroll bar, the exterior view's
// ways to the engine and the gearbox, the site's bar under the parts panel
// and the production orders, the parts panel's INTERIOR, the production
// orders' designs bar, the loading's rows and the tyres view's track.
TEST(DevelopmentLooks, EveryPlaceToClickHasItsHelp) {
    const std::string script =
        std::string(kHeadquartersToSite) +
        "click 100 250\nwait_picture 0x4B522B\nwait 60\nprobe\n"
        "click 300 320\nwait_picture 0x48BA6E\nwait 60\nprobe\n"
        "click 180 375\nwait 20\nclick 240 445\nwait_picture 0x586862\nwait 60\nprobe\n"
        "click 70 413\nwait_picture 0x5AA765\nwait 60\nprobe\n"
        "click 290 443\nwait_picture 0x4B522B\nwait 60\n"
        "click 484 453\nwait_picture 0x3EC263\nwait 60\nprobe\nclick 238 393\nwait 30\nprobe\n"
        "click 190 453\nwait 100\nprobe\nclick 584 422\nwait_picture 0x562BA9\nwait 60\nprobe\n"
        "click 577 458\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\nwait 100\nprobe\nclick 410 267\nwait 100\nprobe\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "help");
    ASSERT_EQ(run.code, 0) << run.out;
    const std::vector<walk::Probe> probes = walk::read_probes(run.trace);
    std::vector<std::string> seen;
    for (const walk::Probe& p : probes) {
        seen.push_back(p.name);
        ASSERT_TRUE(p.help_on) << p.name;
        const std::vector<std::string> bare = zones_without_help(p);
        std::string list;
        for (const std::string& b : bare) list += "\n    " + b;
        EXPECT_TRUE(bare.empty()) << p.name << ": zones without help" << list;
    }
    for (const char* name : {"MONTAGE2.HLP", "MHREQ.HLP", "E55A.HLP", "E55B.HLP", "LAGER.HLP", "E24.HLP", "FABRIK.HLP",
                             "E14.HLP", "ABFREQ.HLP", "E27.HLP"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
    // The interior view's eighth panel is its chief mechanic, not a part.
    const std::string help = read_text_file(std::filesystem::path(KORVANTA_GAME_DIR) / "ONLINE_E" / "E55B.HLP");
    EXPECT_NE(help.find("Chief mechanic"), std::string::npos);
    size_t parts = 0;
    for (size_t at = help.find("A part of the car."); at != std::string::npos; at = help.find("A part of the car.", at + 1))
        ++parts;
    EXPECT_LE(parts, 6u) << "parts 2..7 only";
}

// The part-slot screen and the interior view show their readings in the
// element kinds they stand for: the engine's condition a marker on a scale
// (the rows' and the interior view's), the wing angle its gauge picture,
// the suspension setting its spring's picture, the monocoque's seat fit a
// seat picture.
TEST(DevelopmentLooks, ThePartSlotsReadingsAreMarkersAndPictures) {
    const std::string script = std::string(kHeadquartersToSite) +
                               "click 100 250\nwait_picture 0x4B522B\nwait 60\nclick 300 320\nwait_picture 0x48BA6E\nwait 60\n"
                               "click 262 251\nwait 30\nclick 65 251\nwait 30\nclick 240 373\nwait 30\nclick 66 73\nwait 30\n"
                               "click 66 151\nwait 30\nclick 240 445\nwait_picture 0x586862\nwait 60\nclick 70 413\n"
                               "wait_picture 0x5AA765\nwait 60\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "readings");
    ASSERT_EQ(run.code, 0) << run.out;
    const std::string& t = run.trace;
    for (const char* line : {"part-slot row 0 condition marker 100", "part-slot kind 5 shows the spring picture frame ",
                             "part-slot kind 2 shows the wing picture frame ", "part-slot kind 11 shows the seat picture frame 1",
                             "car-view engine condition marker 100"})
        EXPECT_NE(t.find(line), std::string::npos) << line;
}

// The test drive's TEST DRIVE view keeps the days chosen when its caption is
// pressed again (only RACE sets them back to 1); the days read as the number
// alone and the next race's day as the date alone.
TEST(DevelopmentLooks, TheTestDrivesDaysStayAndReadPlainly) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 50\nclick 357 404\nwait_picture 0xD59E67\nwait 60\nclick 130 63\nwait 30\n"
        "click 558 194\nwait 10\nclick 558 194\nwait 10\nclick 130 63\nwait 30\nclick 538 286\nwait 100\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "days");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.trace.find("test-drive booked track 10 days 3 "), std::string::npos) << "the three days booked";
    EXPECT_NE(run.trace.find("shows race day \"09.03.1997\" days \"3\" view 1"), std::string::npos) << run.trace;
}
