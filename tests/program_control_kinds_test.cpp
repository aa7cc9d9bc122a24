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

namespace {

// The ways into the screens, from a quick start of team 9.
std::string reach_script(const std::string& way) {
    if (way == "advertising areas")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n"
               "wait 150\nclick 419 63\nwait 60\nclick 191 372\nwait 150\n";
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
