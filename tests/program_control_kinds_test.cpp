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
#include "race/setup_screen_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"

namespace {

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string point(const setup_layout::Box& b) { return point(b.x + b.w / 2, b.y + b.h / 2); }

// The ways into the screens, from a quick start of team 9.
std::string reach_script(const std::string& way) {
    if (way == "advertising areas")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n"
               "wait 150\nclick 419 63\nwait 60\nclick 191 372\nwait 150\n";
    // The weekend's car screens from the first training's "GARAGE": the
    // set-up of the car in the box, its presets panels, the tyre sets by the
    // set-up's tyres; the laptop by the garage's monitor.
    namespace S = setup_layout;
    const std::string setup = walk::session_place().reach + "click 320 427\nwait 80\n";
    if (way == "weekend set-up") return setup;
    if (way == "weekend track presets") return setup + "click " + point(S::kPresets) + "\nwait 40\n";
    if (way == "weekend named set-ups") return setup + "click " + point(S::kLoadNamed) + "\nwait 40\n";
    if (way == "weekend tyre sets") return setup + "click " + point(S::kTyrePanel) + "\nwait 80\n";
    if (way == "weekend laptop") return walk::session_place().reach + "click 60 383\nwait 80\n";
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
    // The car set-up.
    {"weekend set-up", "load set-up", 1, "push", 1, 22'050},
    {"weekend set-up", "save set-up", 2, "push", 1, 22'050},
    {"weekend set-up", "track presets", 3, "push", 1, 22'050},
    {"weekend set-up", "leave", 4, "push", 1, 22'050},
    {"weekend set-up", "track film", 5, "push", 1, 22'050},
    {"weekend set-up", "car 1", 6, "select", 3, 22'050},
    {"weekend set-up", "car 2", 7, "select", 3, 22'050},
    {"weekend set-up", "spare car", 8, "select", 3, 22'050},
    {"weekend set-up", "front wing +", 9, "repeat", 7, 22'050},
    {"weekend set-up", "front wing -", 10, "repeat", 7, 22'050},
    {"weekend set-up", "rear wing +", 21, "repeat", 7, 22'050},
    {"weekend set-up", "rear wing -", 22, "repeat", 7, 22'050},
    {"weekend set-up", "suspension +", 23, "repeat", 7, 22'050},
    {"weekend set-up", "suspension -", 24, "repeat", 7, 22'050},
    {"weekend set-up", "fuel +", 33, "repeat", 7, 22'050},
    {"weekend set-up", "fuel -", 34, "repeat", 7, 22'050},
    {"weekend set-up", "compound A", 25, "hover", 4, 22'050},
    {"weekend set-up", "rain compound", 29, "hover", 4, 22'050},
    {"weekend set-up", "tyres to the tyre sets", 30, "click-area", 7, 22'050},
    {"weekend set-up", "ignition", 31, "marker-bar-slider", 0, 22'050},
    {"weekend set-up", "brake balance", 32, "horizontal-slider", 0, 22'050},
    {"weekend set-up", "front wing icon", 35, "click-area", 7, 22'050},
    {"weekend set-up", "fuel tank icon", 41, "click-area", 7, 22'050},
    {"weekend set-up", "gears", 42, "setup-scale", 0, 22'050},
    {"weekend set-up", "link car 1", 47, "toggle", 7, 22'050},
    {"weekend set-up", "link spare car", 49, "toggle", 7, 22'050},
    {"weekend set-up", "drawing's front wing", 12, "hover", 4, 22'050},
    {"weekend set-up", "drawing's rear wing", 13, "hover", 4, 22'050},
    {"weekend set-up", "drawing's suspension", 15, "hover", 4, 22'050},
    {"weekend set-up", "drawing's tank", 16, "hover", 4, 22'050},
    {"weekend set-up", "drawing's brakes", 17, "hover", 4, 22'050},
    {"weekend set-up", "drawing's tyres", 18, "hover", 4, 22'050},
    {"weekend set-up", "drawing's engine", 19, "hover", 4, 22'050},
    {"weekend set-up", "drawing's gearbox", 20, "hover", 4, 22'050},
    // Its track presets (opened in save mode: the delete button is off) and
    // named set-ups.
    {"weekend track presets", "OK", 54, "push", 1, 22'050},
    {"weekend track presets", "cancel", 55, "push", 1, 22'050},
    {"weekend track presets", "SAVE", 56, "caption", 3, 22'050},
    {"weekend track presets", "LOAD", 57, "caption", 3, 22'050},
    {"weekend track presets", "track 1 to store into", 59, "toggle", 7, 22'050},
    {"weekend track presets", "track 17 to store into", 75, "toggle", 7, 22'050},
    {"weekend track presets", "track 1's row", 76, "hover", 4, 22'050},
    {"weekend track presets", "track 17's row", 92, "hover", 4, 22'050},
    {"weekend named set-ups", "close", 93, "push", 1, 22'050},
    {"weekend named set-ups", "SAVE", 94, "caption", 3, 22'050},
    {"weekend named set-ups", "LOAD", 95, "caption", 3, 22'050},
    {"weekend named set-ups", "slot 1", 96, "toggle", 7, 22'050},
    {"weekend named set-ups", "slot 20", 115, "toggle", 7, 22'050},
    // The tyre sets: the car views' parts, the views, the entries, the sets.
    {"weekend tyre sets", "radiator", 1, "hover", 4, 22'050},
    {"weekend tyre sets", "front wing", 2, "hover", 4, 22'050},
    {"weekend tyre sets", "electronics", 4, "hover", 4, 22'050},
    {"weekend tyre sets", "brakes", 7, "hover", 4, 22'050},
    {"weekend tyre sets", "engine", 9, "hover", 4, 22'050},
    {"weekend tyre sets", "gearbox", 10, "hover", 4, 22'050},
    {"weekend tyre sets", "monocoque", 21, "hover", 4, 22'050},
    {"weekend tyre sets", "sides", 28, "hover", 4, 22'050},
    {"weekend tyre sets", "set-up", 11, "push", 1, 22'050},
    {"weekend tyre sets", "close", 12, "push", 1, 22'050},
    {"weekend tyre sets", "car view", 20, "push", 1, 22'050},
    {"weekend tyre sets", "INTERIOR", 13, "caption", 3, 22'050},
    {"weekend tyre sets", "EXTERIOR", 14, "caption", 3, 22'050},
    {"weekend tyre sets", "first entry", 15, "select", 3, 22'050},
    {"weekend tyre sets", "second entry", 16, "select", 3, 22'050},
    {"weekend tyre sets", "new rain set", 17, "press", 7, 22'050},
    {"weekend tyre sets", "slick 1", 29, "toggle", 7, 22'050},
    {"weekend tyre sets", "rain set", 38, "toggle", 7, 22'050},
    // The laptop (no car on a flying lap: the recording's button is off).
    {"weekend laptop", "switch to car 2", 1, "click-area", 7, 22'050},
    {"weekend laptop", "switch to car 1", 2, "click-area", 7, 22'050},
    {"weekend laptop", "car 1's brake balance", 3, "marked-slider", 0, 22'050},
    {"weekend laptop", "car 2's brake balance", 4, "marked-slider", 0, 22'050},
    {"weekend laptop", "one lap more", 6, "repeat", 7, 22'050},
    {"weekend laptop", "one lap less", 7, "repeat", 7, 22'050},
    {"weekend laptop", "drag the laps", 8, "select", 3, 22'050},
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

TEST(ControlKinds, PushRepeatAndDragBehaveAsAPlayerWorksThem) {
    namespace SL = sponsor_layout;
    const std::string leave = point((SL::kAreasLeave.x1 + SL::kAreasLeave.x2) / 2, (SL::kAreasLeave.y1 + SL::kAreasLeave.y2) / 2);
    const BehaviourCase cases[] = {
        {"the advertising areas' leave pressed, slid off and released elsewhere", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "SPONSOR4.HLP", " sample 1 ", nullptr},
        {"the advertising areas' leave pressed and released over it", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nup\nwait 100\n", "SPONSOR2.HLP", " sample 1 ", nullptr},
        // The weekend's car screens (the car's front wing starts at 22).
        {"the set-up's leave pressed, slid off and released elsewhere", "weekend set-up",
         "move " + point(setup_layout::kLeave) + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "SETUP1.HLP",
         " sample 1 ", "screen close car set-up"},
        {"the set-up's leave pressed and released over it", "weekend set-up",
         "move " + point(setup_layout::kLeave) + "\ndown\nwait 5\nup\nwait 100\n", "GARAGE.HLP",
         "screen close car set-up", nullptr},
        {"the set-up's front wing + held repeats", "weekend set-up",
         "move " + point(setup_layout::kFrontPlus) + "\ndown\nwait 100\nup\nwait 10\n", "SETUP1.HLP", "wings 30/", nullptr},
        {"the set-up's front wing + clicked for 15 ticks steps once", "weekend set-up",
         "move " + point(setup_layout::kFrontPlus) + "\ndown\nwait 15\nup\nwait 40\n", "SETUP1.HLP", "wings 23/", "wings 24/"},
        {"a part of the set-up's car drawing lights where the pointer is", "weekend set-up",
         "move " + point(setup_layout::kCarZones[0].box) + "\nwait 10\n", "SETUP1.HLP", " sample 4 ", "screen close car set-up"},
        {"the laptop's brake knob of car 1 follows a drag", "weekend laptop",
         "move 122 74\ndown\nwait 5\nmove 110 74\nwait 5\nmove 100 74\nwait 5\nup\nwait 10\n", "LAPTOP.HLP",
         "car 1 brake balance 25", nullptr},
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
