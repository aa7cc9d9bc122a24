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

#include "editors/import_dialog_layout.h"
#include "office/sponsor_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "season_script_support.h"
#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_graph_layout.h"
#include "telemetry_screen_support.h"
#include "test_support.h"

namespace {

// A way into a screen: the script that reaches it, the program's arguments
// (a quick start of team 9 unless the way begins at the start menu) and the
// words before the command.
struct Way {
    std::string script;
    std::string args = kQuickStartTeam9;
    std::string env;
};

std::string centre_of(int x1, int y1, int x2, int y2) {
    return std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2);
}
std::string click_at(const TelemetryRect& r, int wait) {
    return "click " + centre_of(r.x1, r.y1, r.x2, r.y2) + "\nwait " + std::to_string(wait) + "\n";
}

// The ways into the screens; a way may first prepare the program's folder
// (runs before, files beside).
Way reach(const std::string& way, const Program& p) {
    if (way == "advertising areas")
        return {"wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n"
                "wait 150\nclick 419 63\nwait 60\nclick 191 372\nwait 150\n"};
    if (way == "picture import") {
        // The start menu's data editors, the driver's photo; the home
        // folder the dialog opens holds 30 folders.
        const std::filesystem::path home = p.dir / "home";
        for (int k = 1; k <= 30; ++k) std::filesystem::create_directories(home / ("folder" + std::to_string(100 + k)));
        return {std::string(kStartMenuIn) + "click 300 295\nwait 80\nclick 250 436\nwait_picture 0x20B0398\nwait 30\n"
                "click 94 150\nwait 30\n",
                "NOVIDEO", "HOME='" + home.string() + "'"};
    }
    if (way == "telemetry comparison") {
        // A game saved, a recording of five laps of track 5 put beside it in
        // the slot; the game loaded from the start menu brings it back. At
        // the site's viewer the recording is chosen as A and as B.
        const ProgramRun saved = p.run("wait_picture 0x4ED5DB\nwait 50\n" + save_game_script(false, 1, "Laps") + "quit\n",
                                       kQuickStartTeam9, "save");
        EXPECT_EQ(saved.code, 0) << saved.out;
        const std::vector<uint8_t> recording = tg_make_recording(5, 5, 4'500);
        write_binary_file(p.save("te010105.000"), recording);
        namespace TCL = telemetry_choice_layout;
        return {std::string(kStartMenuIn) + "click 300 250\nwait 80\nclick 250 436\nwait 120\nclick 133 171\n"
                "wait_picture 0x4ED5DB 6000\nwait 60\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n"
                "click 590 380\nwait_picture 0xC76064\nwait 60\nclick 538 385\nwait_picture 0xCA1632\nwait 60\n" +
                    click_at(TCL::track_button(5), 30) + click_at(TCL::choose_a(0), 30) +
                    click_at(TCL::choose_b(0), 30) + click_at(TCL::kOk, 0) + "wait_picture 0xC76064\nwait 60\n",
                "NOVIDEO"};
    }
    ADD_FAILURE() << "no way into " << way;
    return {};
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
    // The picture import over the driver editor: its controls answer the
    // editor's pop-up zones from 36 on.
    {"picture import", "import", 36, "push", 1, 22'050},
    {"picture import", "cancel", 37, "push", 1, 22'050},
    {"picture import", "list up", 38, "repeat", 7, 22'050},
    {"picture import", "list down", 39, "repeat", 7, 22'050},
    {"picture import", "list scroll bar", 40, "vertical-scrollbar", 0, 0},
    {"picture import", "parent folder", 41, "click-area", 7, 22'050},
    {"picture import", "restore", 42, "push", 1, 22'050},
    {"picture import", "first row", 43, "click-area", 7, 22'050},
    // The driver editor under it: its photo is a click area, clicking as one.
    {"picture import", "driver's photo", 95, "click-area", 7, 22'050},
    // The telemetry comparison's lap sliders of A and B.
    {"telemetry comparison", "lap slider A", 16, "horizontal-slider", 0, 22'050},
    {"telemetry comparison", "lap slider B", 17, "horizontal-slider", 0, 22'050},
};

TEST(ControlKinds, EachControlIsTheKindItsScreenNamesWithItsClick) {
    std::map<std::string, std::vector<const KindCase*>> by_way;
    for (const KindCase& c : kKindCases) by_way[c.way].push_back(&c);
    for (const auto& [way, cases] : by_way) {
        Program program;
        const Way w = reach(way, program);
        program.env = w.env;
        const ProgramRun r = program.run(w.script + "probe\nquit\n", w.args, "kinds");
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
    const ImportRect& down = kImportButtons[3];
    const std::string import_down = point((down.x1 + down.x2) / 2, (down.y1 + down.y2) / 2);
    // The thumb (180 pixels of a 200-pixel track) pressed near its top and
    // dragged down 12 pixels, a row each, a pixel a frame: held at the end.
    std::string import_drag = "move 532 196\nwait 2\ndown\nwait 2\n";
    for (int y = 197; y <= 208; ++y) import_drag += "move 532 " + std::to_string(y) + "\nwait 1\n";
    import_drag += "wait 3\nup\nwait 5\n";
    // A's knob from the slider's left end, three pixels a frame, 196 pixels.
    const TelemetryRect track = telemetry_graph_layout::lap_slider(0);
    const int lap_y = (track.y1 + track.y2) / 2;
    std::string lap_drag = "move " + point(track.x1 + 6, lap_y) + "\nwait 2\ndown\nwait 2\n";
    for (int x = track.x1 + 9; x <= track.x1 + 6 + 196; x += 3) lap_drag += "move " + point(x, lap_y) + "\nwait 1\n";
    lap_drag += "wait 3\nup\nwait 5\n";
    const BehaviourCase cases[] = {
        {"the advertising areas' leave pressed, slid off and released elsewhere", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "SPONSOR4.HLP", " sample 1 ", nullptr},
        {"the advertising areas' leave pressed and released over it", "advertising areas",
         "move " + leave + "\ndown\nwait 5\nup\nwait 100\n", "SPONSOR2.HLP", " sample 1 ", nullptr},
        // The picture import's list: the down arrow held repeats down the 31
        // rows to the last eleven; a click of 20 ticks steps once; the
        // scroll bar's thumb follows a drag.
        {"the picture import's down arrow held", "picture import",
         "move " + import_down + "\ndown\nwait 100\nup\nwait 5\n", "EDFAHRER.HLP", "import rows from 21 of 31", nullptr},
        {"the picture import's down arrow clicked for 20 ticks", "picture import",
         "move " + import_down + "\nwait 2\nclick " + import_down + " left 20\nwait 10\n", "EDFAHRER.HLP",
         "import rows from 2 of 31", "import rows from 3 of 31"},
        {"the picture import's thumb dragged", "picture import", import_drag, "EDFAHRER.HLP", "import rows from 13 of 31",
         nullptr},
        // The comparison's lap slider of A dragged to its right end: the lap
        // follows the knob while the button is held.
        {"the telemetry lap slider dragged", "telemetry comparison", lap_drag, "TELEA.HLP", "telemetry A lap 5 of 5",
         nullptr},
    };
    for (const BehaviourCase& c : cases) {
        Program program;
        const Way w = reach(c.way, program);
        program.env = w.env;
        const ProgramRun r =
            program.run(w.script + "move 5 5\nwait 5\nhash\n" + c.act + "probe\nquit\n", w.args, "behaviour");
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
