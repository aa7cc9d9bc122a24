// The assembly hall, the part-slot requester and the car views as a player
// reaches them from the development site, headless.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "development/test_drive_layout.h"
#include "development/workshop_layout.h"
#include "platform/display.h"
#include "program_run_support.h"
#include "test_support.h"

namespace {

// Quick start at the headquarters, across to the site, into the hall.
ProgramRun run_workshop_script(const std::string& name, const std::string& steps) {
    return Program().run(std::string(kHeadquartersToSite) + "click 100 250\nwait_picture 0x4B522B\nwait 60\n" + steps +
                             "quit\n",
                         kQuickStartTeam9, name.c_str());
}

// The new game's cars are complete: the hall draws each with its fifteen
// kinds; car 1 after the gearbox's slot: a click on car 2 opens car 2's
// gearbox; a row click exchanges the mounted gearbox with a spare.
TEST(WorkshopScreens, TheHallOpensTheRememberedSlotOfTheClickedCar) {
    const ProgramRun r = run_workshop_script(
        "slot",
        // Car 1 -> its radiator; the gearbox plate; back to the hall; car 2;
        // the first spare row; back.
        "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 262 317\nwait 20\n"
        "click 86 445\nwait_picture 0x4B522B\nwait 60\n"
        "click 320 180\nwait_picture 0x48BA6E\nwait 60\nclick 470 218\nwait 20\n"
        "click 86 445\nwait_picture 0x4B522B\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    for (const char* line : {"hall car 3 parts 15 picture 0x1684810", "hall car 2 parts 15 picture 0x16D759E",
                             "hall car 1 parts 15 picture 0x178F727", "screen open assembly_hall",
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
    const ProgramRun r = run_workshop_script(
        "views", "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 180 375\nwait 20\nclick 240 445\n"
                 "wait_picture 0x586862\nwait 60\nclick 70 413\nwait_picture 0x5AA765\nwait 60\n"
                 "click 540 414\nwait 20\nclick 290 443\nwait_picture 0x4B522B\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    for (const char* line : {"screen close part_slot next 104", "screen open exterior_view", "screen close exterior_view next 105",
                             "screen open interior_view", "repair all car 1 repaired 0", "screen close interior_view next 0"})
        EXPECT_NE(r.trace.find(line), std::string::npos) << line << "\n" << r.trace;
    // The hall is built again, its cars drawn.
    const size_t back = r.trace.find("screen close interior_view next 0");
    EXPECT_NE(r.trace.find("hall car 1 parts", back), std::string::npos) << r.trace;
    EXPECT_EQ(r.trace.find("screen close assembly_hall", back), std::string::npos) << r.trace;
}

// The engine and the gearbox are chosen from the exterior side too: on the
// requester's exterior car (its plates there) without going to the
// interior first, and from the exterior view, which opens the requester on
// them. The exterior side stays shown: its gearbox plate answers after the
// engine's.
TEST(WorkshopScreens, TheEngineAndTheGearboxAreChosenFromTheExteriorSide) {
    namespace WL = workshop_layout;
    auto middle = [](const WL::Box& b) { return std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2); };
    auto plate = [&](int32_t kind) {
        for (const WL::Plate& p : WL::kExteriorPlates)
            if (p.kind == kind) return middle({p.x, p.y, WL::kPlateWidth, WL::kPlateHeight});
        ADD_FAILURE() << "no exterior plate for kind " << kind;
        return std::string("0 0");
    };
    const std::string exterior_view = "click " + middle(WL::kCarView) + "\nwait_picture 0x586862\nwait 60\n";
    const ProgramRun r = run_workshop_script(
        "exterior-engine",
        // Car 1's requester, its exterior side, the engine, the gearbox.
        "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick " + middle(WL::kExteriorCaption) + "\nwait 20\nclick " +
            plate(9) + "\nwait 20\nclick " + plate(10) + "\nwait 20\nclick " + plate(11) + "\nwait 20\n" +
            // The exterior view's engine, back to it, its gearbox.
            exterior_view + "click " + middle(WL::kViewEngine) + "\nwait_picture 0x48BA6E\nwait 60\nclick " +
            middle(WL::kExteriorCaption) + "\nwait 20\nclick " + plate(11) + "\nwait 20\n" + exterior_view + "click " +
            middle(WL::kViewGearbox) + "\nwait_picture 0x48BA6E\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    expect_in_order(r.trace, {"part-slot car 1 kind 11 ", "part-slot car 1 kind 9 ", "part-slot car 1 kind 10 ",
                              "part-slot car 1 kind 11 ", "screen close exterior_view next 9", "part-slot car 1 kind 9 ",
                              "screen close exterior_view next 10", "part-slot car 1 kind 10 "});
}

// Every jump into a car view from another room (the store panel's way to the
// hall, the status icons of the store and the factory, the loading screens'
// way to the hall) shows the view as the hall's own buttons open it: the
// car view has no site bar, and none is left over its foot.
TEST(WorkshopScreens, ACarViewOpenedByAJumpLooksAsOneOpenedInTheHall) {
    const std::string shot = "move 600 300\nwait 5\nshot ";
    const std::string back = "click 240 443\nwait_picture 0x4B522B\nwait 60\n";
    const std::string to_loading = "click 577 458\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\nwait 100\n";
    struct Jump {
        const char* name;
        std::string steps;   // from the hall to the car view
        const char* like;    // the hall's own view it must look like
        const char* back_to_hall = nullptr;   // null: the car view's way back
    };
    const std::string test_drive = "click 19 458\nwait_picture 0x2E6694\nwait 50\nclick 270 420\nwait_picture 0xD59E67\nwait 60\n";
    const Jump jumps[] = {
        {"store-panel", "click 484 453\nwait_picture 0x3EC263\nwait 60\nclick 238 393\nwait 30\nclick 380 411\nwait 150\n",
         "interior"},
        {"store-icon-6", "click 484 453\nwait_picture 0x3EC263\nwait 60\nclick 618 46\nwait 150\n", "exterior"},
        {"factory-icon-7", "click 190 453\nwait 150\nclick 618 76\nwait 150\n", "exterior"},
        {"loading", to_loading + "click 160 417\nwait 150\n", "interior"},
        {"loading-tyres", to_loading + "click 410 267\nwait 100\nclick 160 417\nwait 150\n", "interior"},
        {"loading-cars", to_loading + "click 410 286\nwait 100\nclick 160 417\nwait 150\n", "interior"},
        // The test drive's RACE view with "switch to: Assembly hall", then
        // Go, and its TEST DRIVE view with the same, then Book: the hall as
        // the site opens it.
        {"test-drive-go", test_drive + "click 538 366\nwait 10\nclick 538 286\nwait_picture 0x4B522B\nwait 60\n", "hall",
         ""},
        {"test-drive-book",
         test_drive + "click 130 63\nwait 20\nclick 538 366\nwait 10\nclick 538 286\nwait_picture 0x4B522B\nwait 60\n",
         "hall", ""},
    };
    std::string steps = shot + "hall.png\n" + "click 584 422\nwait_picture 0x5AA765\nwait 60\n" + shot +
                        "interior.png\n" + "click 70 443\nwait_picture 0x586862\nwait 60\n" + shot + "exterior.png\n" +
                        back;
    for (const Jump& j : jumps) steps += j.steps + shot + j.name + ".png\n" + (j.back_to_hall ? j.back_to_hall : back);
    const ProgramRun r = run_workshop_script("jumps", steps);
    ASSERT_EQ(r.code, 0) << r.trace;
    for (const Jump& j : jumps)
        EXPECT_EQ(shot_hash(r.trace, std::string(j.name) + ".png"), shot_hash(r.trace, std::string(j.like) + ".png"))
            << j.name << " opens the " << j.like << " view as the hall does";
}

// The last "<prefix>N" of the trace as a number, -1 when there is none.
long last_number_after(const std::string& trace, const std::string& prefix) {
    const size_t at = trace.rfind(prefix);
    return at == std::string::npos ? -1 : std::atol(trace.c_str() + at + prefix.size());
}

// The hall and the ramp show the site's status icons; the fax icon leads
// to the headquarters' inbox.
TEST(WorkshopScreens, TheHallAndTheRampLeadOnByTheirStatusIcons) {
    struct Room {
        const char* name;      // the trace's word for the room
        const char* entering;  // from the site
    };
    for (const Room& room : {Room{"hall", "click 100 250\nwait_picture 0x4B522B\nwait 60\n"},
                             Room{"transporter", "click 577 458\nwait_picture 0x6BABBC\nwait 30\n"}}) {
        const ProgramRun r = Program().run(std::string(kHeadquartersToSite) + room.entering +
                                               "click 518 12\nwait_picture 0xFDD585\nwait 20\nquit\n",
                                           kQuickStartTeam9, room.name);
        EXPECT_EQ(r.code, 0) << room.name << "\n" << r.trace;
        const size_t icon = r.trace.find(std::string(room.name) + " status icon 2\n");
        ASSERT_NE(icon, std::string::npos) << room.name << "\n" << r.trace;
        EXPECT_NE(r.trace.find("screen 12 fax inbox", icon), std::string::npos) << room.name;
    }
}

// Car 1's radiator: its data sheet from the icon, then scrapped (the scrap
// sound plays): the requester's gauge and the hall weigh the car without it.
TEST(WorkshopScreens, AScrappedPartLeavesTheCarLighterOnTheGaugeAndInTheHall) {
    const ProgramRun r = run_workshop_script(
        "scrap", "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 358 138\nwait 20\nclick 500 400\nwait 20\n"
                 "click 440 400\nwait 30\nclick 86 445\nwait_picture 0x4B522B\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    const size_t sheet = r.trace.find("datasheet part ");
    ASSERT_NE(sheet, std::string::npos) << "the icon opens the mounted part's data sheet\n" << r.trace;
    const size_t grams_at = r.trace.find("weight \"", sheet);
    ASSERT_NE(grams_at, std::string::npos);
    // "77.518 g": the radiator's weight in grams, groups of three.
    std::string grams;
    for (size_t i = grams_at + 8; i < r.trace.size() && r.trace[i] != ' '; ++i)
        if (r.trace[i] != '.') grams += r.trace[i];
    const long radiator = std::atol(grams.c_str());
    ASSERT_GT(radiator, 0) << r.trace.substr(sheet, 80);

    const size_t scrap = r.trace.find("part-slot scrap ");
    ASSERT_NE(scrap, std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("sample 20 ", scrap), std::string::npos) << "the scrap sound";
    const long before = last_number_after(r.trace.substr(0, scrap), "part-slot car 1 weight ");
    const long after = last_number_after(r.trace, "part-slot car 1 weight ");
    EXPECT_EQ(after, before - radiator) << "the gauge weighs the car without its radiator";
    EXPECT_EQ(last_number_after(r.trace, "hall car 1 weight "), after) << "and so does the hall";
}

// The interior view: a panel's "Data" shows its part's sheet (the engine's
// figures), and the chief mechanic is shown.
TEST(WorkshopScreens, TheCarViewsShowEachPartsDataSheet) {
    const ProgramRun r = run_workshop_script(
        "views-sheet", "click 560 422\nwait_picture 0x5AA765\nwait 60\nclick 130 196\nwait 20\nclick 300 30\nwait 20\n"
                       "click 440 196\nwait 20\nclick 300 30\nwait 20\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    const size_t engine = r.trace.find("workshop data sheet part ");
    ASSERT_NE(engine, std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find(" kind 9", engine), std::string::npos) << "the first panel is the engine's";
    EXPECT_NE(r.trace.find("datasheet part ", engine), std::string::npos) << "the sheet is drawn";
    const size_t suspension = r.trace.find("workshop data sheet part ", engine + 1);
    ASSERT_NE(suspension, std::string::npos) << "a press closes the sheet, the next opens another\n" << r.trace;
    EXPECT_NE(r.trace.find(" kind 5", suspension), std::string::npos);
}

} // namespace

namespace {

// The wind tunnel from the hall's navigation bar: a test with the chief
// mechanic's question declined, result A stored and shown.
TEST(WindTunnelScreen, ATestMeasuresTheCarAndStoresResultA) {
    const ProgramRun r = run_workshop_script(
        "tunnel", "click 250 452\nwait_picture 0x13492A8\nwait 60\nclick 563 20\nwait 40\nclick 265 229\nwait 400\n"
                  "click 26 425\nwait 20\nclick 155 425\nwait 20\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_NE(r.trace.find("screen open wind_tunnel"), std::string::npos) << r.trace;
    // The new game's tunnel: car 1, mode 3, both wings at 22.
    EXPECT_NE(r.trace.find("wind-tunnel test car 1 mode 3 wings 22 22 "), std::string::npos) << r.trace;
}

// The test-drive screen from the site: the test view, track 6, two more
// days the money does not pay ("Not enough money." answered), then no
// booking is made with the right button.
TEST(TestDriveScreen, TheTestViewChoosesATrackWithinTheMoney) {
    const std::string script =
        std::string(kHeadquartersToSite) +
        "click 250 420\nwait_picture 0xD59E67\nwait 60\nclick 137 63\nwait 20\nclick 92 207\nwait 10\n"
        "click 558 194\nwait 20\nclick 265 229\nwait 20\nclick 300 300 right\nwait 60\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "td");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("test-drive open view 2 "), std::string::npos) << trace;
    EXPECT_EQ(trace.find("test-drive booked"), std::string::npos) << trace;
}

// The screen opens on the RACE view: the next race's track above, its
// picture in the box and no buttons for the days, which the TEST DRIVE view
// shows with a picture of its own.
TEST(TestDriveScreen, EachViewShowsItsPictureAndTheNextRacesTrack) {
    Program p;
    const std::string script = std::string(kHeadquartersToSite) +
                               "click 250 420\nwait_picture 0xD59E67\nwait 60\nshot race.png\nclick 137 63\nwait 20\n"
                               "shot test.png\nquit\n";
    const ProgramRun r = p.run(script, "--shots '" + p.dir.string() + "' " + kQuickStartTeam9, "views");
    ASSERT_EQ(r.code, 0) << r.trace;
    namespace T = test_drive_layout;
    for (const char* shot : {"race.png", "test.png"})
        EXPECT_FALSE(shot_area_plain(p.dir / shot, T::kNextRaceX, T::kNextRaceY, T::kNextRaceWidth, T::kNextRaceHeight))
            << shot << ": the next race's track";
    const T::Zone& up = T::kZones[26];
    EXPECT_TRUE(shot_area_plain(p.dir / "race.png", up.x1, up.y1, up.x2 - up.x1 + 1, up.y2 - up.y1 + 1))
        << "the RACE view has no days to set";
    EXPECT_FALSE(shot_area_plain(p.dir / "test.png", up.x1, up.y1, up.x2 - up.x1 + 1, up.y2 - up.y1 + 1));
    for (const char* shot : {"race.png", "test.png"})
        EXPECT_FALSE(shot_area_plain(p.dir / shot, T::kViewPictureX, T::kViewPictureY, T::kViewPictureSize,
                                     T::kViewPictureSize))
            << shot << ": the view's picture";
    int w = 0, h = 0;
    std::vector<uint8_t> race, test;
    ASSERT_TRUE(plat::read_png_rgb((p.dir / "race.png").string(), w, h, race));
    ASSERT_TRUE(plat::read_png_rgb((p.dir / "test.png").string(), w, h, test));
    bool differ = false;
    for (int row = T::kViewPictureY; row < T::kViewPictureY + T::kViewPictureSize; ++row)
        for (int col = T::kViewPictureX; col < T::kViewPictureX + T::kViewPictureSize; ++col)
            differ = differ || race[(row * w + col) * 3] != test[(row * w + col) * 3];
    EXPECT_TRUE(differ) << "each view its own picture";
}

// A test drive for the whole team: booked, the team departs, the test
// session is run and left; the day's end closes the test run and the
// drivers are trained.
TEST(TestDriveScreen, ABookedTestRunEndsWithTheDriversTrained) {
    const std::string script =
        std::string(kHeadquartersToSite) +
        // The TEST DRIVE view, track 6, one day, booked for the whole team.
        "click 250 420\nwait_picture 0xD59E67\nwait 60\nclick 137 63\nwait 20\nclick 92 207\nwait 10\n"
        "click 538 286\nwait_picture 0x6BABBC\nwait 30\n"
        // Loading, departure, the track's opening notice at the pit garage.
        "click 584 422\nwait_picture 0x1490D24\nwait 30\nclick 372 417\nwait 300\nclick 376 229\nwait 30\n"
        // The session started from the garage's start zone, then left.
        "click 470 50\nwait 30\nclick 376 229\nwait 300\nclick 580 370\nwait 200\nclick 376 229\nwait 300\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "test-run");
    ASSERT_EQ(r.code, 0) << r.trace;
    const size_t booked = r.trace.find("test-drive booked track 6 ");
    ASSERT_NE(booked, std::string::npos) << r.trace;
    const size_t departed = r.trace.find("departure test run", booked);
    ASSERT_NE(departed, std::string::npos) << r.trace;
    const size_t session = r.trace.find("session 1 init kind 2 time 2880000", departed);
    ASSERT_NE(session, std::string::npos) << "the test run's one session of eight hours\n" << r.trace;
    const size_t over = r.trace.find("event 12 ", session);
    ASSERT_NE(over, std::string::npos) << "the test days end\n" << r.trace;
    EXPECT_NE(r.trace.find("training team 9 drivers ", session), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("screen open development_hub", over), std::string::npos) << "back at the site";
}

} // namespace
