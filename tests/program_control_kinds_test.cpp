// Each control of a screen is the kind of element its screen names, with the
// click its screen gives: read from the probe of the running game (its
// "probe control" lines), one headless run per way into a screen. Then a few
// rows of behaviour through the program as a player works the controls: a
// push button pressed, slid off and released elsewhere does nothing and acts
// on the release over it; a repeat button held repeats; a thumb or knob
// follows a drag.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "development/test_drive_layout.h"
#include "office/sponsor_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"

namespace {

// The ways into the screens, from a quick start of team 9.
std::string reach_script(const std::string& way) {
    if (way == "advertising areas")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n"
               "wait 150\nclick 419 63\nwait 60\nclick 191 372\nwait 150\n";
    // The test drive from the headquarters: it opens in its RACE view; the
    // TEST DRIVE caption shows the booking.
    const std::string test_drive = "wait_picture 0x4ED5DB\nwait 50\nclick 357 404\nwait_picture 0xD59E67\nwait 60\n";
    if (way == "test drive race view") return test_drive;
    if (way == "test drive") return test_drive + "click 130 63\nwait 30\n";
    // The assembly hall's car 1: its part slots, and the interior view.
    const std::string hall = "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\nclick 100 250\n"
                             "wait_picture 0x4B522B\nwait 60\n";
    if (way == "part slots") return hall + "click 300 320\nwait_picture 0x48BA6E\nwait 60\n";
    if (way == "interior view") return hall + "click 584 422\nwait_picture 0x5AA765\nwait 60\n";
    // The ramp's loading requester, and its tyres view.
    const std::string loading = "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n"
                                "click 577 458\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\nwait 100\n";
    if (way == "loading") return loading;
    if (way == "loading tyres") return loading + "click 410 267\nwait 100\n";
    if (way == "parts store panel")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\nclick 190 180\n"
               "wait_picture 0x3EC263\nwait 60\nclick 238 393\nwait 30\n";
    ADD_FAILURE() << "no way into " << way;
    return "";
}

struct KindCase {
    const char* way;       // reach_script's key
    const char* control;   // what a player calls it
    int zone;              // the zone id it answers to
    const char* kind;      // the probe's kind name
    int sample, rate;      // its click
};

// A row per control whose kind its screen names.
const KindCase kKindCases[] = {
    {"advertising areas", "leave", 1, "push", 1, 22'050},
    // The test drive.
    {"test drive", "close", 1, "push", 1, 22'050},
    {"test drive", "back", 2, "push", 1, 22'050},
    {"test drive", "technical director goes", 3, "select", 3, 22'050},
    {"test drive", "the whole team goes", 4, "select", 3, 22'050},
    {"test drive", "switch to the assembly hall", 5, "select", 3, 22'050},
    {"test drive", "switch to the transporter ramp", 6, "select", 3, 22'050},
    {"test drive", "TEST DRIVE", 24, "caption", 3, 22'050},
    {"test drive", "RACE", 25, "caption", 3, 22'050},
    {"test drive", "days up", 26, "repeat", 7, 22'050},
    {"test drive", "days down", 27, "repeat", 7, 22'050},
    {"test drive", "book", 31, "push", 1, 22'050},
    {"test drive", "realistic training ground", 32, "toggle", 7, 22'050},
    {"test drive race view", "go", 30, "push", 1, 22'050},
    // The parts store's purchase panel.
    {"parts store panel", "radiators tab", 21, "hover", 4, 22'050},
    {"parts store panel", "electronics tab", 22, "hover", 4, 22'050},
    {"parts store panel", "suspension tab", 23, "hover", 4, 22'050},
    {"parts store panel", "brakes tab", 24, "hover", 4, 22'050},
    {"parts store panel", "engines tab", 25, "hover", 4, 22'050},
    {"parts store panel", "gearboxes tab", 26, "hover", 4, 22'050},
    {"parts store panel", "sort by name", 27, "select", 3, 22'050},
    {"parts store panel", "sort by quality", 28, "select", 3, 22'050},
    {"parts store panel", "sort by price", 29, "select", 3, 22'050},
    {"parts store panel", "sort by weight", 30, "select", 3, 22'050},
    {"parts store panel", "sort best first", 31, "select", 3, 22'050},
    {"parts store panel", "previous offers", 42, "press", 7, 22'050},
    {"parts store panel", "next offers", 43, "press", 7, 22'050},
    {"parts store panel", "quantity -", 44, "press", 7, 22'050},
    {"parts store panel", "quantity +", 45, "press", 7, 22'050},
    {"parts store panel", "buy", 46, "push", 1, 22'050},
    {"parts store panel", "tyre sets", 47, "push", 1, 22'050},
    {"parts store panel", "data sheet", 48, "push", 1, 22'050},
    {"parts store panel", "quantity back to 1", 51, "push", 2, 22'222},
    {"parts store panel", "design office", 52, "push", 1, 22'050},
    {"parts store panel", "factory", 53, "push", 1, 22'050},
    {"parts store panel", "assembly hall", 54, "push", 1, 22'050},
    {"parts store panel", "INTERIOR", 55, "caption", 3, 22'050},
    // The part slots and the car views: the views' caption buttons, the cars'
    // select buttons, the values' repeat buttons.
    {"part slots", "INTERIOR", 13, "caption", 3, 22'050},
    {"part slots", "EXTERIOR", 14, "caption", 3, 22'050},
    {"part slots", "car 1", 15, "select", 3, 22'050},
    {"part slots", "car 2", 16, "select", 3, 22'050},
    {"part slots", "spare car", 17, "select", 3, 22'050},
    {"part slots", "repair", 37, "push", 1, 22'050},
    {"interior view", "INTERIOR", 12, "caption", 3, 22'050},
    {"interior view", "EXTERIOR", 13, "caption", 3, 22'050},
    {"interior view", "car 1", 14, "select", 3, 22'050},
    {"interior view", "car 2", 15, "select", 3, 22'050},
    {"interior view", "spare car", 16, "select", 3, 22'050},
    {"interior view", "repair all", 47, "push", 1, 22'050},
    // The loading: its groups' caption buttons, in the requester and the
    // tyres view.
    {"loading", "INTERIOR", 45, "caption", 3, 22'050},
    {"loading", "EXTERIOR", 46, "caption", 3, 22'050},
    {"loading tyres", "INTERIOR", 37, "caption", 3, 22'050},
    {"loading tyres", "EXTERIOR", 38, "caption", 3, 22'050},
};

TEST(ControlKinds, EachControlIsTheKindItsScreenNamesWithItsClick) {
    std::map<std::string, std::vector<const KindCase*>> by_way;
    for (const KindCase& c : kKindCases) by_way[c.way].push_back(&c);
    for (const auto& [way, cases] : by_way) {
        const ProgramRun r = Program().run(reach_script(way) + "probe\nquit\n", kQuickStartTeam9, "kinds");
        EXPECT_EQ(r.code, 0) << way << "\n" << r.out;
        const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
        ASSERT_FALSE(probes.empty()) << way;
        const walk::Probe& p = probes.back();
        for (const KindCase* c : cases) {
            const std::string name = way + " " + c->control;
            const walk::Control* found = nullptr;
            // The first element of the zone's id (a date text's value is its
            // style, not a zone: the test drive's date comes after its controls).
            for (const walk::Control& k : p.controls)
                if (k.table == 's' && k.id == c->zone && found == nullptr) found = &k;
            ASSERT_NE(found, nullptr) << name << ": no element answers zone " << c->zone << " on " << p.name;
            EXPECT_EQ(found->kind, c->kind) << name;
            EXPECT_EQ(found->sample, c->sample) << name;
            EXPECT_EQ(found->rate, c->rate) << name;
        }
    }
}

// The trace after the script's "hash" marker.
std::string trace_after_marker(const std::string& trace) {
    const size_t at = trace.find(" hash ");
    return at == std::string::npos ? std::string() : trace.substr(at);
}

struct BehaviourCase {
    const char* what;
    const char* way;
    std::string act;         // script lines after the marker
    const char* shows;       // the screen the last probe finds (its help file), null: not checked
    const char* trace_has;   // in the trace after the marker, null: not checked
    const char* trace_lacks;
};

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

TEST(ControlKinds, PushRepeatAndDragBehaveAsAPlayerWorksThem) {
    namespace SL = sponsor_layout;
    const std::string leave = point((SL::kAreasLeave.x1 + SL::kAreasLeave.x2) / 2, (SL::kAreasLeave.y1 + SL::kAreasLeave.y2) / 2);
    namespace TL = test_drive_layout;
    auto middle = [](const TL::Zone& z) { return point((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2); };
    const std::string book = middle(TL::kZones[31]), days_up = middle(TL::kZones[26]);
    const std::string book_it = "click " + book + "\nwait 100\n";
    const BehaviourCase cases[] = {
        {"the advertising areas' leave pressed, slid off and released elsewhere", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "SPONSOR4.HLP", " sample 1 ", nullptr},
        {"the advertising areas' leave pressed and released over it", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nup\nwait 100\n", "SPONSOR2.HLP", " sample 1 ", nullptr},
        // The test drive: Book slid off books nothing and takes no money;
        // over it, it books and leaves for the ramp.
        {"the test drive's Book pressed, slid off and released elsewhere", "test drive",
         "move " + book + "\ndown\nwait 5\nmove 300 20\nwait 5\nup\nwait 60\n", "M12.HLP", " sample 1 ",
         "test-drive booked"},
        {"the test drive's Book pressed and released over it", "test drive",
         "move " + book + "\ndown\nwait 5\nup\nwait 100\n", nullptr, "test-drive booked track 10 days 1 ", nullptr},
        // "+" held 100 ticks: a day at the press, and after 30 frames one
        // every 5 (15 more); clicks of 10 and 25 ticks step once each.
        {"the test drive's days \"+\" held", "test drive", "move " + days_up + "\ndown\nwait 100\nup\nwait 10\n" + book_it,
         nullptr, "test-drive booked track 10 days 16 ", nullptr},
        {"the test drive's days \"+\" clicked for 10 and for 25 ticks", "test drive",
         "click " + days_up + " left 10\nwait 10\nclick " + days_up + " left 25\nwait 10\n" + book_it, nullptr,
         "test-drive booked track 10 days 3 ", nullptr},
    };
    for (const BehaviourCase& c : cases) {
        const ProgramRun r = Program().run(reach_script(c.way) + "move 5 5\nwait 5\nhash\n" + c.act + "probe\nquit\n",
                                           kQuickStartTeam9, "behaviour");
        EXPECT_EQ(r.code, 0) << c.what << "\n" << r.out;
        const std::string after = trace_after_marker(r.trace);
        if (c.trace_has != nullptr) {
            EXPECT_NE(after.find(c.trace_has), std::string::npos) << c.what << "\n" << after;
        }
        if (c.trace_lacks != nullptr) {
            EXPECT_EQ(after.find(c.trace_lacks), std::string::npos) << c.what << "\n" << after;
        }
        if (c.shows != nullptr) {
            const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
            ASSERT_FALSE(probes.empty()) << c.what;
            EXPECT_EQ(probes.back().name, c.shows) << c.what;
        }
    }
}

} // namespace
