// Screens in the order a player takes them: each starts clean whatever the
// one before left (hidden elements, dead zones, a leave flag already set),
// and the site's navigation bar is whole and leads where it says.
// Headless runs from a quick start; online help is switched off with H, so
// that the right button leaves where a help page would answer it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/workshop_layout.h"
#include "platform/display.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"

namespace {

constexpr const char* kToSiteHelpOff =
    "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\nkey H\nwait 5\n";

} // namespace

// The design office's view hides its elements 40..128 and switches the
// navigation bar's zones off; the screens after it take their clicks all
// the same: the leaders' Back, an order placed, the bench's start and its
// way to the exterior view, the loading requester's date.
TEST(ScreenChain, AfterTheDesignOfficeTheNextScreensTakeTheirClicks) {
    const std::string script = std::string(kToSiteHelpOff) +
                               // The office, its design view opened and closed, the right button.
                               "click 170 60\nwait_picture 0x10C2E08\nwait 60\nclick 570 393\nwait 60\n"
                               "click 530 419\nwait 60\nclick 320 240 right\nwait_picture 0x2E6694\nwait 60\n"
                               // The leaders and their Back button.
                               "click 400 200\nwait_picture 0x1215F1A\nwait 60\n" + leaders_button_click(6) +
                               "wait_picture 0x2E6694\nwait 60\n"
                               // The factory's orders: the nose, Place order.
                               "click 500 190\nwait_picture 0x31D9F4\nwait 60\nclick 584 422\n"
                               "wait_picture 0x562BA9\nwait 60\nclick 85 80\nwait 10\nclick 548 300\nwait 30\n"
                               // The hall by the bar; car 1, its engine, the bench: started, exterior view.
                               "click 348 452\nwait_picture 0x4B522B\nwait 60\nclick 300 320\n"
                               "wait_picture 0x48BA6E\nwait 60\nclick 262 251\nwait 20\nclick 589 404\n"
                               "wait_picture 0x4390000\nwait 60\nclick 80 367\nwait 20\nclick 405 392\n"
                               "wait_picture 0x586862\nwait 60\nclick 320 240 right\nwait_picture 0x4B522B\nwait 60\n"
                               // The ramp by the bar, its loading requester, a month on its date.
                               "click 580 452\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\n"
                               "wait_picture 0x1490D24\nwait 60\nclick 470 27\nwait 30\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "office");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    expect_in_order(r.trace, {"screen open design_office", "design-view open", "design-view closed",
                              "screen close design_office", "screen open section_leaders", "leaders close",
                              "screen close section_leaders next 0", "screen open production_orders",
                              "production ordered 1 of design", "screen open part_slot", "screen open engine_bench",
                              "bench running 1", "screen close engine_bench next 104", "screen open exterior_view",
                              "screen open loading", "clock +744 hours"});
}

// The production orders sit in the factory: a room button of the bar
// leads to that room, not to the hub.
TEST(ScreenChain, FromTheProductionOrdersTheBarLeadsToItsRooms) {
    const std::string script = std::string(kToSiteHelpOff) +
                               "click 500 190\nwait_picture 0x31D9F4\nwait 60\nclick 584 422\n"
                               "wait_picture 0x562BA9\nwait 60\n"
                               // The wind tunnel's pictogram.
                               "click 250 452\nwait_picture 0x13492A8\nwait 60\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "orders");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    expect_in_order(r.trace, {"screen open production_orders", "screen close production_orders next 0",
                              "screen close factory next 0", "screen open wind_tunnel"});
    EXPECT_EQ(r.trace.find("screen open development_hub", r.trace.find("screen open production_orders")),
              std::string::npos);
}

// The store's parts panel hides the room's elements and ends in a requester
// that used to answer only Close; the bar's "Site" with the panel open used
// to leave a site without its bar; Close in the loading requester used to
// leave a ramp that answered nothing.
TEST(ScreenChain, TheStoresPanelAndTheLoadingsCloseLeaveWorkingScreens) {
    const std::string script = std::string(kToSiteHelpOff) + kSiteToPartsStore +
                               // Buy parts, then the bar's "Site" with the panel open.
                               "click 238 393\nwait 60\nclick 18 458\nwait_picture 0x2E6694\nwait 60\n"
                               // The hub's ramp button, the loading requester and its Tyres.
                               "click 577 458\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\n"
                               "wait_picture 0x1490D24\nwait 60\nclick 412 267\nwait_picture 0x14EBC03\nwait 60\n"
                               // Back to the requester (the car's radiator), Close, the ramp's loading again.
                               "click 210 376\nwait_picture 0x1490D24\nwait 60\nclick 266 417\n"
                               "wait_picture 0x6BABBC\nwait 60\nclick 584 422\nwait_picture 0x1490D24\nwait 60\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "store");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    expect_in_order(r.trace, {"parts-store parts panel", "screen close parts_store next 0",
                              "screen open development_hub", "screen open ramp", "transporter loading",
                              "transporter tyres", "transporter loading", "screen close loading next 0",
                              "transporter loading"});
}

// Every button of the bar answers over the whole of it, its room's name as
// well as its pictogram; a test in the wind tunnel leaves the bar drawn.
TEST(ScreenChain, TheNavigationBarAnswersOverItsButtonsAndStaysDrawn) {
    Program p;
    const std::filesystem::path shots = p.dir / "shots";
    std::filesystem::create_directories(shots);
    const std::string script = std::string(kToSiteHelpOff) +
                               "click 500 190\nwait_picture 0x31D9F4\nwait 60\n"
                               // "Wind tunnel", the name beside the pictogram.
                               "click 300 452\nwait_picture 0x13492A8\nwait 60\nshot before.png\n"
                               // Run the test, the chief mechanic's question declined.
                               "click 563 20\nwait 40\nclick 265 229\nwait 400\nshot after.png\nquit\n";
    const ProgramRun r = p.run(script, std::string(kQuickStartTeam9) + " --shots '" + shots.string() + "'", "bar");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    expect_in_order(r.trace, {"screen open factory", "screen open wind_tunnel", "wind-tunnel test car 1"});
    int w = 0, h = 0, w2 = 0, h2 = 0;
    std::vector<uint8_t> before, after;
    ASSERT_TRUE(plat::read_png_rgb((shots / "before.png").string(), w, h, before));
    ASSERT_TRUE(plat::read_png_rgb((shots / "after.png").string(), w2, h2, after));
    ASSERT_EQ(w, 640);
    ASSERT_EQ(w2, 640);
    // The bar's rows (y 440..479), left of where the pointer stood.
    for (int y = 440; y < 480; ++y)
        for (int x = 0; x < 290; ++x) {
            const size_t at = (static_cast<size_t>(y) * 640 + x) * 3;
            ASSERT_EQ(before[at], after[at]) << x << "," << y;
            ASSERT_EQ(before[at + 1], after[at + 1]) << x << "," << y;
        }
}

// In the race weekend the car set-up's part icon opens the part-slot
// requester, which used to close in the frame it opened: the weekend hub's
// leave flag, set when it handed over, was the one it ran on.
TEST(ScreenChain, FromTheWeekendThePartSlotRequesterStaysOpen) {
    const std::string script = std::string(kToSiteHelpOff) + depart_script(1, 2, 2) +
                               "wait_picture 0x6FFD28 20000\nwait 60\n"
                               // The "GARAGE", the panel bar's set-up, the front wing's icon.
                               "click 470 50\nwait_picture 0xDB01C8\nwait 60\nclick 320 427\n"
                               "wait_picture 0x1271867\nwait 60\nclick 291 101\nwait_picture 0x48BA6E\nwait 100\n"
                               "click 160 2 right\nwait 60\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "weekend");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    expect_in_order(r.trace, {"state 2", "screen open part_slot", "part-slot car 1 kind 2", "screen close part_slot next 0"});
    // Open until the right button, a second after its picture came.
    const size_t opened = r.trace.find("screen open part_slot");
    const size_t closed = r.trace.find("screen close part_slot");
    ASSERT_NE(closed, std::string::npos);
    const auto tick_at = [&](size_t at) { return std::stol(r.trace.substr(r.trace.rfind('\n', at) + 1)); };
    EXPECT_GE(tick_at(closed) - tick_at(opened), 100) << r.trace;
}

// The workshop's tyres lead to the race weekend's tyre sets: the part-slot
// requester's plate and the car views' button. At the site, where there
// are no race tyre sets, both show disabled and take no press.
TEST(ScreenChain, AtTheWeekendTheWorkshopsTyresLeadToTheTyreSets) {
    namespace W = workshop_layout;
    const auto middle = [](const W::Box& b) {
        return std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2);
    };
    const std::string plate = "click " + middle(W::kTyresPlate) + "\n";
    const std::string view_tyres = "click " + middle(W::kViewTyres) + "\n";
    const std::string out_of_sight = "move 600 470\nwait 5\n";
    // At the site: the hall, car 1's requester, its plate; its car view (the
    // radiator's, the interior), its button; back to the hall and the site.
    const std::string site =
        "click 90 250\nwait_picture 0x4B522B\nwait 60\nclick 300 320\nwait_picture 0x48BA6E\nwait 60\n" + out_of_sight +
        "shot site-slot.png\n" + plate + "wait 30\nclick 240 445\nwait_picture 0x5AA765\nwait 60\n" + out_of_sight +
        "shot site-view.png\n" + view_tyres + "wait 30\nclick 160 2 right\nwait_picture 0x4B522B\nwait 60\n"
        "click 160 2 right\nwait_picture 0x2E6694\nwait 60\n";
    // At the weekend: the "GARAGE", the panel bar's set-up, the front wing's
    // requester, its plate; then the same way to its car view (the
    // exterior), its button.
    const std::string to_requester =
        "click 320 427\nwait_picture 0x1271867\nwait 60\nclick 291 101\nwait_picture 0x48BA6E\nwait 60\n";
    const std::string weekend = "wait_picture 0x6FFD28 20000\nwait 60\nclick 470 50\nwait_picture 0xDB01C8\nwait 60\n" +
                                to_requester + out_of_sight + "shot weekend-slot.png\n" + plate +
                                "wait_picture 0x15BC8DF\nwait 60\nclick 160 2 right\nwait_picture 0xDB01C8\nwait 60\n" +
                                to_requester + "click 240 445\nwait_picture 0x586862\nwait 60\n" + out_of_sight +
                                "shot weekend-view.png\n" + view_tyres + "wait_picture 0x15BC8DF\nwait 60\nquit\n";
    Program p;
    const ProgramRun r = p.run(std::string(kToSiteHelpOff) + site + depart_script(1, 2, 2) + weekend,
                               "--shots '" + p.dir.string() + "' " + kQuickStartTeam9, "tyres");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    const size_t weekend_start = r.trace.find("state 2");
    ASSERT_NE(weekend_start, std::string::npos);
    EXPECT_EQ(r.trace.rfind("screen open tyre sets", weekend_start), std::string::npos) << "none at the site";
    EXPECT_NE(r.trace.rfind("screen open interior_view", weekend_start), std::string::npos);
    expect_in_order(r.trace.substr(weekend_start),
                    {"part-slot tyre sets car 1", "screen close part_slot next 8924", "screen open tyre sets",
                     "screen open exterior_view", "car-view 104 tyre sets car 1", "screen close exterior_view next 8924",
                     "screen open tyre sets"});
    // Drawn live at the weekend, disabled at the site.
    const auto area = [&p](const char* shot, const W::Box& b) { return shot_area(p.dir / shot, b.x, b.y, b.w, b.h); };
    EXPECT_TRUE(area("site-slot.png", W::kTyresPlate) != area("weekend-slot.png", W::kTyresPlate));
    EXPECT_TRUE(area("site-view.png", W::kViewTyres) != area("weekend-view.png", W::kViewTyres));
    EXPECT_FALSE(area("site-view.png", W::kViewTyres).empty());
}

// The engine's requester leaves its kind (9) as the way back from the bench.
// Left by the right button (help on, as a new game has it), from the bench
// or from the exterior view the bench led to, the hall and then the
// development hub stay: the spent jump once opened the test drive there
// (the hub's 9), and again at every return to the hub.
TEST(ScreenChain, AfterTheBenchTheHubStaysWhereTheHallLeftIt) {
    const std::string to_bench =
        "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 80\n"
        "click 90 250\nwait_picture 0x4B522B\nwait 60\nclick 300 320\nwait_picture 0x48BA6E\nwait 60\n"
        "click 262 251\nwait 20\nclick 589 404\nwait_picture 0x4390000\nwait 60\n";
    const std::string right = "click 8 8 right\nwait 150\n";
    struct Way {
        const char* name;
        std::string lines;
    };
    for (const Way& way : {Way{"bench", right + right},
                           Way{"exterior", "click 80 367\nwait 20\nclick 405 392\nwait_picture 0x586862\nwait 60\n" +
                                               right + right}}) {
        SCOPED_TRACE(way.name);
        const ProgramRun r = Program().run(to_bench + way.lines + "wait 300\nquit\n", kQuickStartTeam9, "bench-back");
        ASSERT_EQ(r.code, 0) << r.out << r.trace;
        expect_in_order(r.trace, {"screen open engine_bench", "screen close engine_bench next",
                                  "screen close assembly_hall next 0", "screen open development_hub"});
        EXPECT_EQ(r.trace.find("screen open test_drive"), std::string::npos) << r.trace;
    }
}

// The engine's requester reached through the set-up's engine icon sends the
// player to the store with its kind: the store opens its parts panel on the
// engines, and the right button leaves it for the hub, which stays (the
// kind left untaken once opened the hub's test drive, its 9).
TEST(ScreenChain, ToTheStoreOpensItOnTheKindAndTheHubStaysAfterIt) {
    // The hall, its set-up, the engine icon, "To store", the right button.
    const std::string way = "click 90 250\nwait_picture 0x4B522B\nwait 60\nclick 470 420\nwait 150\nclick 348 100\n"
                            "wait_picture 0x48BA6E\nwait 60\nclick 513 404\nwait 200\nclick 630 300 right\nwait 300\n";
    const ProgramRun r = Program().run(kHeadquartersToSite + way + "quit\n", kQuickStartTeam9, "to-store");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    const std::vector<std::string> steps = {"screen open car set-up", "screen open part_slot", "part-slot car 1 kind 9",
                                            "screen close assembly_hall next 0", "screen open parts_store",
                                            "parts-store offers kind 9", "parts-store parts panel",
                                            "screen close parts_store", "screen open development_hub"};
    expect_in_order(r.trace, steps);
    EXPECT_EQ(r.trace.find("screen open test_drive"), std::string::npos) << r.trace;
}

// The weekend hub's bar button "Weekend overview" opens the overview, as the
// folder on the desk does (the hub took its press and did nothing with it).
TEST(ScreenChain, TheWeekendBarOpensTheOverview) {
    const std::string script = std::string(kToSiteHelpOff) + depart_script(1, 2, 2) +
                               "wait_picture 0x6FFD28 20000\nwait 60\nclick 579 450\nwait 100\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "weekend-bar");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    expect_in_order(r.trace, {"state 2", "screen open weekend_hub", "screen open weekend_overview"});
}
