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

#include "office/sponsor_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"
#include "weekend_script_support.h"

namespace {

// The ways into the screens, from a quick start of team 9.
std::string reach_script(const std::string& way) {
    if (way == "advertising areas")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n"
               "wait 150\nclick 419 63\nwait 60\nclick 191 372\nwait 150\n";
    // The weekend's screens: from the trip's first training on its "GARAGE"
    // screen (the panel bar's pit, participants and set-up buttons, the
    // info buttons), the hub's race tactics, and the race with its stops.
    const std::string trip = "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2);
    const std::string garage = trip + first_session_from_hub() + "wait 60\n";
    const std::string race = trip + weekend_to_race_script() + "wait 120\n";
    if (way == "weekend garage") return garage;
    if (way == "pit box") return garage + "click 320 447\nwait_picture 0x20265A1\nwait 40\n";
    if (way == "participants") return garage + "click 263 427\nwait_picture 0x9118B9\nwait 40\n";
    if (way == "timing monitor") return garage + "click 394 383\nwait_picture 0x8D8F8B\nwait 40\n";
    if (way == "3d garage") return garage + "click 284 383\nwait_picture 0x8E2AC4\nwait 40\n";
    if (way == "developer")
        return garage + "click 320 427\nwait_picture 0x1271867\nwait 30\nkey Q\nwait 2\nkey X\nwait 2\nkey D\nwait 2\n"
                        "key V\nwait_picture 0xFB06F6\nwait 30\n";
    const std::string pit_wall = trip + "wait_picture 0x6FFD28 20000\nwait 60\nclick 419 216\nwait_picture 0x1CF7CEC\nwait 30\n";
    if (way == "pit wall") return pit_wall;
    // Its first cell being edited: the arrows over its corners.
    if (way == "pit wall, a cell edited") return pit_wall + "click 160 122\nwait 10\n";
    if (way == "race") return race;
    if (way == "pit stop") return race + "drag 172 19 430 19\nwait_picture 0x89B787 400000\nwait 10\n";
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
    // The weekend's session screens.
    {"pit box", "car 1's run laps +", 6, "repeat", 7, 22'050},
    {"pit box", "car 1's run laps -", 7, "repeat", 7, 22'050},
    {"pit box", "car 2's run laps +", 8, "repeat", 7, 22'050},
    {"pit box", "car 2's run laps -", 9, "repeat", 7, 22'050},
    {"pit box", "OK", 4, "push", 1, 22'050},
    {"pit box", "exit", 5, "push", 1, 22'050},
    {"pit box", "pit-stop screen switch", 12, "toggle", 7, 22'050},
    {"pit box", "pit films switch", 13, "toggle", 7, 22'050},
    {"pit box", "automatic crew switch", 14, "toggle", 7, 22'050},
    {"pit box", "refuel", 15, "push", 1, 22'050},
    {"pit box", "call in car 1", 18, "click-area", 7, 22'050},
    {"pit box", "send out car 1", 1, "click-area", 7, 22'050},
    {"pit box", "call in car 2", 2, "click-area", 7, 22'050},
    {"pit box", "send out car 2", 3, "click-area", 7, 22'050},
    {"pit box", "refuel car 1", 21, "select", 3, 22'050},
    {"pit box", "refuel car 2", 22, "select", 3, 22'050},
    {"pit box", "refuel laps +", 23, "repeat", 7, 22'050},
    {"pit box", "refuel laps -", 24, "repeat", 7, 22'050},
    {"pit wall", "car 1's first stop lap cell", 1, "click-area", 7, 22'050},
    {"pit wall", "car 2's last litres cell", 32, "click-area", 7, 22'050},
    {"pit wall", "OK", 33, "push", 1, 22'050},
    {"pit wall", "cancel", 34, "push", 1, 22'050},
    {"pit wall", "pit-stop screen switch", 35, "toggle", 7, 22'050},
    {"pit wall", "pit films switch", 36, "toggle", 7, 22'050},
    {"pit wall", "automatic crew switch", 37, "toggle", 7, 22'050},
    {"pit wall", "automatic tactics", 38, "push", 1, 22'050},
    {"pit wall, a cell edited", "edited cell's plus", 39, "repeat", 7, 22'050},
    {"pit wall, a cell edited", "edited cell's minus", 40, "repeat", 7, 22'050},
    {"pit wall", "car 1 for automatic tactics", 41, "select", 3, 22'050},
    {"pit wall", "car 2 for automatic tactics", 42, "select", 3, 22'050},
    {"pit wall", "more stops", 43, "repeat", 7, 22'050},
    {"pit wall", "fewer stops", 44, "repeat", 7, 22'050},
    {"participants", "back", 1, "push", 1, 22'050},
    {"participants", "to the pit box", 2, "push", 1, 22'050},
    {"participants", "driver 1's first order", 3, "toggle", 7, 22'050},
    {"participants", "driver 2's last order", 10, "toggle", 7, 22'050},
    {"participants", "driver 1 takes car 1", 11, "click-area", 7, 22'050},
    {"participants", "driver 2 takes the spare car", 16, "click-area", 7, 22'050},
    {"participants", "driver 1's tab", 17, "caption", 3, 22'050},
    {"participants", "driver 2's tab", 18, "caption", 3, 22'050},
    {"timing monitor", "intermediate 1", 1, "select", 3, 22'050},
    {"timing monitor", "intermediate 2", 2, "select", 3, 22'050},
    {"timing monitor", "finish line", 3, "select", 3, 22'050},
    {"developer", "back", 1, "push", 1, 22'050},
    {"developer", "the first switch", 2, "toggle", 7, 22'050},
    {"developer", "the last switch", 17, "toggle", 7, 22'050},
    {"developer", "the master switch", 18, "toggle", 7, 22'050},
    {"weekend garage", "speed slider", 3, "stepped-slider", 0, 22'050},
    {"3d garage", "race monitor's knob", 4, "vertical-slider", 0, 22'050},
    {"race", "timing list's scroll bar", 1, "vertical-scrollbar", 0, 22'050},
    {"race", "leader's dot on the map", 2, "toggle", 7, 22'050},
    {"race", "speed slider", 3, "stepped-slider", 0, 22'050},
    {"race", "timing list up", 4, "repeat", 7, 22'050},
    {"race", "timing list down", 5, "repeat", 7, 22'050},
    {"race", "map monitor", 6, "click-area", 7, 22'050},
    {"race", "weather monitor", 7, "click-area", 7, 22'050},
    {"race", "timing monitor", 8, "click-area", 7, 22'050},
    {"race", "gauge panel", 9, "click-area", 7, 22'050},
    {"race", "track map on", 10, "toggle", 7, 22'050},
    {"race", "3D view on", 11, "toggle", 7, 22'050},
    {"race", "timing list's first row", 12, "click-area", 7, 22'050},
    {"race", "car 1's photo", 21, "click-area", 7, 22'050},
    {"pit stop", "release", 2, "press", 7, 22'050},
    {"pit stop", "jacks", 3, "press", 7, 22'050},
    {"pit stop", "wheels", 4, "press", 7, 22'050},
    {"pit stop", "wheel guns", 5, "press", 7, 22'050},
    {"pit stop", "refueller", 6, "press", 7, 22'050},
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
            for (const walk::Control& k : p.controls)
                if (k.table == 's' && k.id == c->zone) found = &k;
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
    const BehaviourCase cases[] = {
        {"the advertising areas' leave pressed, slid off and released elsewhere", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "SPONSOR4.HLP", " sample 1 ", nullptr},
        {"the advertising areas' leave pressed and released over it", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nup\nwait 100\n", "SPONSOR2.HLP", " sample 1 ", nullptr},
        // The weekend's session screens.
        {"the pit box's OK pressed, slid off and released elsewhere", "pit box",
         "move 470 375\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "TAKTIK.HLP", " sample 1 ", nullptr},
        {"the pit box's OK pressed and released over it", "pit box", "move 470 375\ndown\nwait 5\nup\nwait 100\n",
         "GARAGE.HLP", " sample 1 ", nullptr},
        {"the pit box's run laps + held", "pit box", "move 375 157\ndown\nwait 100\nup\nwait 20\n", "TAKTIK.HLP",
         "car 1 run of 5 laps", nullptr},
        {"the pit box's run laps + clicked for 20 ticks", "pit box", "move 375 157\ndown\nwait 20\nup\nwait 20\n",
         "TAKTIK.HLP", "car 1 run of 2 laps", "car 1 run of 3 laps"},
        {"the race screen's speed knob dragged", "race", "drag 172 19 300 19\nwait 10\n", "KOMMAND.HLP",
         "speed knob at 287", nullptr},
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
