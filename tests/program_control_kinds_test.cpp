// Each control of a screen is the kind of element its screen names, with the
// click its screen gives: read from the probe of the running game (its
// "probe control" lines), one headless run per way into a screen (runs that
// begin alike served from one run that played their common lines). Then a
// few rows of behaviour through the program as a player works the controls:
// a push button pressed, slid off and released elsewhere does nothing and
// acts on the release over it; a repeat button held repeats; a thumb or knob
// follows a drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "development/parts_store_layout.h"
#include "development/test_drive_layout.h"
#include "editors/import_dialog_layout.h"
#include "office/bank_layout.h"
#include "office/fax_inbox_layout.h"
#include "office/sponsor_layout.h"
#include "office/staff_layout.h"
#include "race/setup_screen_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "season_script_support.h"
#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_graph_layout.h"
#include "telemetry_screen_support.h"
#include "test_support.h"
#include "weekend_script_support.h"

namespace {

// A way into a screen: the script that reaches it, the program's arguments
// (a quick start of team 9 unless the way begins at the start menu) and the
// words before the command.
struct Way {
    std::string script;
    std::string args = kQuickStartTeam9;
    std::string env;
    Way() = default;
    Way(std::string s, std::string a = kQuickStartTeam9, std::string e = "")
        : script(std::move(s)), args(std::move(a)), env(std::move(e)) {}
};

std::string centre_of(int x1, int y1, int x2, int y2) {
    return std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2);
}
std::string click_at(const TelemetryRect& r, int wait) {
    return "click " + centre_of(r.x1, r.y1, r.x2, r.y2) + "\nwait " + std::to_string(wait) + "\n";
}

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string point(const setup_layout::Box& b) { return point(b.x + b.w / 2, b.y + b.h / 2); }

// The ways into the office's rooms from a quick start of team 9; empty for
// another way.
std::string office_way(const std::string& way) {
    // The office's rooms from the headquarters.
    const std::string hq = "wait_picture 0x4ED5DB\nwait 50\n";
    const std::string choice = hq + "click 187 380\nwait_picture 0x356405\nwait 30\n";
    const std::string hall = choice + "click 440 282\nwait_picture 0x38D666\nwait 30\n";
    if (way == "bank or sponsors") return choice;
    if (way == "bank hall") return hall;
    if (way == "bank desk") return hall + "click 584 442\nwait_picture 0x529A35\nwait 20\n";
    if (way == "balance sheet") return hq + "click 558 272\nwait_picture 0x540765\nwait 30\n";
    if (way == "section staff") return hq + "click 48 240\nwait_picture 0x15550B4\nwait 30\n";
    if (way == "fax inbox") return hq + "click 160 320\nwait_picture 0xFDD585\nwait 30\n";
    if (way == "notebook") return hq + "click 425 410\nwait_picture 0x2C26B4\nwait 30\n";
    if (way == "team morale") return hq + "click 130 250\nwait_picture 0x3C356D\nwait 30\n";
    if (way == "buildings") return hq + "click 60 80\nwait_picture 0xBB7F03\nwait 30\n";
    // The sponsor rooms from the headquarters' cash box; the offer to the
    // first contact, both of the car's largest areas offered and one round
    // asked (the answer allows signing: accept is live).
    const std::string contacts =
        "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\nwait 150\n";
    if (way == "sponsor contacts") return contacts;
    if (way == "sponsor contracts") return contacts + "click 419 63\nwait 60\n";
    if (way == "sponsor offer")
        return contacts + "click 160 230\nwait 20\nclick 400 110\nwait 150\nclick 430 250\nwait 10\nclick 510 250\n"
                          "wait 10\nclick 207 453\nwait 20\n";
    // The supplier desk from the headquarters; the tyres, the second maker
    // shown; selected; the promise's panel opened; the offer for it with
    // the largest area and a round asked.
    const std::string desk = "wait_picture 0x4ED5DB\nwait 50\nclick 48 350\nwait_picture 0x73913A\nwait 30\n"
                             "click 254 167\nwait 20\nclick 220 87\nwait 20\n";
    if (way == "supplier contract") return desk;
    if (way == "supplier selected") return desk + "click 164 186\nwait 20\n";
    if (way == "supplier promise") return desk + "click 164 186\nwait 20\nclick 164 343\nwait 20\n";
    // The agency's drivers' market, its market view's first driver
    // negotiated with, the salary's plaque opened.
    if (way == "negotiation room")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 500 160\nwait_picture 0x413F30\nwait 60\nclick 584 422\n"
               "wait_picture 0x15E73F7\nwait 60\nclick 230 66\nwait 20\nclick 387 400\nwait 120\nclick 290 258\n"
               "wait 60\n";
    if (way == "supplier offers")
        return desk + "click 164 186\nwait 20\nclick 164 372\nwait_picture 0x144F24C\nwait 30\nclick 430 250\n"
                      "wait 10\nclick 207 453\nwait 20\n";
    return "";
}

// The ways into the development site's screens from a quick start of team
// 9; empty for another way.
std::string development_way(const std::string& way) {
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
    if (way == "loading cars") return loading + "click 412 286\nwait 100\n";
    const std::string site = "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n";
    if (way == "ramp") return site + "click 577 458\nwait_picture 0x6BABBC\nwait 60\n";
    if (way == "exterior view") return hall + "click 584 422\nwait_picture 0x5AA765\nwait 60\nclick 73 442\nwait 100\n";
    // The factory's production orders: the new order page, and the orders'.
    const std::string orders = site + "click 500 187\nwait 200\nclick 584 422\nwait 200\n";
    if (way == "production orders") return orders;
    if (way == "production orders in production") return orders + "click 470 20\nwait 30\n";
    if (way == "section leaders") return site + "click 402 192\nwait 200\n";
    if (way == "parts store")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\nclick 190 180\n"
               "wait_picture 0x3EC263\nwait 60\n";
    if (way == "parts store panel")
        return "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\nclick 190 180\n"
               "wait_picture 0x3EC263\nwait 60\nclick 238 393\nwait 30\n";
    // The design office's overview, and its design view for a new design and
    // for a further development.
    if (way == "design office") return site + "click 170 60\nwait 150\n";
    if (way == "design view") return site + "click 170 60\nwait 150\nclick 560 392\nwait 80\n";
    if (way == "design view development") return site + "click 170 60\nwait 150\nclick 560 419\nwait 80\n";
    // The factory, the assembly hall, the wind tunnel by the site's bar from
    // the factory, and the engine test bench from the part slots' engine.
    if (way == "factory") return site + "click 500 187\nwait 200\n";
    if (way == "assembly hall") return hall;
    if (way == "wind tunnel") return site + "click 500 187\nwait 200\nclick 250 453\nwait 250\n";
    if (way == "engine bench")
        return hall + "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 261 250\nwait 30\nclick 588 403\nwait 100\n";
    return "";
}

// The ways into the weekend's car screens from a quick start of team 9;
// empty for another way.
std::string car_screen_way(const std::string& way) {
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
    return "";
}

// The trip from the headquarters to the weekend, which every way into the
// weekend's screens begins with.
std::string weekend_trip() { return "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2); }

// The ways into the weekend's screens from a quick start of team 9; empty
// for another way.
std::string weekend_way(const std::string& way) {
    // The weekend's screens: from the trip's first training on its "GARAGE"
    // screen (the panel bar's pit, participants and set-up buttons, the
    // info buttons), the hub's race tactics, and the race with its stops.
    const std::string trip = weekend_trip();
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
    return "";
}

// The ways into the screens; a way may first prepare the program's folder
// (runs before, files beside).
Way reach(const std::string& way, const Program& p) {
    if (const std::string office = office_way(way); !office.empty()) return {office};
    if (const std::string more = development_way(way); !more.empty()) return {more};
    if (const std::string weekend = weekend_way(way); !weekend.empty()) return {weekend};
    if (const std::string car = car_screen_way(way); !car.empty()) return {car};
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

// A run into a screen: its way, then lines of its own.
struct WayRun {
    std::string way;     // reach's key
    std::string after;
};

// The lines a run is served from: the way itself where other runs take it
// too, else the longest of the starts many ways share (the trip to the
// weekend, the headquarters shown after the quick start).
std::string served_start(const std::string& script, const std::string& way_script, bool way_shared) {
    if (way_shared) return way_script;
    for (const std::string& start : {weekend_trip(), std::string("wait_picture 0x4ED5DB\n")})
        if (script.compare(0, start.size(), start) == 0) return start;
    return "";
}

// Whether the way left its program's folder as a new one: no files beside
// the game folder, no saves.
bool folder_as_new(const Program& p) {
    for (const auto& e : std::filesystem::directory_iterator(p.dir))
        if (e.path() != p.root) return false;
    for (const auto& e : std::filesystem::directory_iterator(p.root / "SAVE"))
        if (e.path().filename() != "VERSION.INF" && e.path().filename() != "HISTORY.DAT") return false;
    return true;
}

// The runs, their results in the same order. Those of a quick start that
// begin alike are played one after another from a run of the program that
// played the lines they share (walk::Walker's serving run, the script's
// serve): each is the run of its whole script to its trace and exit code,
// without starting the game and playing those lines again. A way that
// starts at the start menu or prepares its folder runs on its own.
std::vector<ProgramRun> play_ways(const std::vector<WayRun>& runs, const char* name) {
    walk::Walker walker;
    walker.check_texts(false);
    std::map<std::string, int> takers;
    for (const WayRun& r : runs) ++takers[r.way];
    struct Served {
        size_t index;
        std::string start, script;
    };
    std::vector<Served> served;
    std::vector<ProgramRun> out(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        // A folder of its own for a way that prepares one.
        Program own(walker.program.dir / ("way-" + std::to_string(i)));
        const Way w = reach(runs[i].way, own);
        const std::string script = w.script + runs[i].after;
        if (w.args == kQuickStartTeam9 && w.env.empty() && folder_as_new(own)) {
            served.push_back({i, served_start(script, w.script, takers[runs[i].way] > 1), script});
            continue;
        }
        own.env = w.env;
        out[i] = own.run(script, w.args, name);
    }
    std::stable_sort(served.begin(), served.end(), [](const Served& a, const Served& b) { return a.start < b.start; });
    for (const Served& s : served) {
        walker.serve_from(s.start);
        out[s.index] = walker.run(s.script, name);
    }
    return out;
}

struct KindCase {
    const char* way;       // reach's key
    const char* control;   // what a player calls it
    int zone;              // the zone id it answers to
    const char* kind;      // the probe's kind name
    int sample, rate;      // its click
};

// A row per control whose kind its screen names.
const KindCase kKindCases[] = {
    {"advertising areas", "leave", 1, "push", 1, 22'050},
    // The sponsor contacts.
    {"sponsor contacts", "leave", 1, "push", 1, 22'050},
    {"sponsor contacts", "back", 2, "push", 2, 22'222},
    {"sponsor contacts", "recruiting tab", 3, "caption", 3, 22'050},
    {"sponsor contacts", "maintenance tab", 4, "caption", 3, 22'050},
    {"sponsor contacts", "first row's stake", 5, "stepped-slider", 0, 22'050},
    {"sponsor contacts", "first row's logo", 8, "click-area", 7, 22'050},
    {"sponsor contacts", "scroll up", 11, "press", 7, 22'050},
    {"sponsor contacts", "scroll down", 12, "press", 7, 22'050},
    {"sponsor contacts", "offer", 13, "push", 1, 22'050},
    {"sponsor contacts", "sort by name", 14, "select", 3, 22'050},
    {"sponsor contacts", "sort by days", 17, "select", 3, 22'050},
    {"sponsor contacts", "first row's cancel", 20, "push", 2, 22'222},
    {"sponsor contacts", "third row's cancel", 22, "push", 2, 22'222},
    {"sponsor contacts", "scroll bar", 23, "vertical-scrollbar", 0, 22'050},
    // The sponsor contracts.
    {"sponsor contracts", "leave", 1, "push", 1, 22'050},
    {"sponsor contracts", "back", 2, "push", 2, 22'222},
    {"sponsor contracts", "recruiting tab", 3, "caption", 3, 22'050},
    {"sponsor contracts", "maintenance tab", 4, "caption", 3, 22'050},
    {"sponsor contracts", "sort by name", 5, "select", 3, 22'050},
    {"sponsor contracts", "sort by days", 8, "select", 3, 22'050},
    {"sponsor contracts", "first row's renegotiate", 9, "push", 1, 22'050},
    {"sponsor contracts", "third row's renegotiate", 11, "push", 1, 22'050},
    {"sponsor contracts", "scroll up", 12, "press", 7, 22'050},
    {"sponsor contracts", "scroll down", 13, "press", 7, 22'050},
    {"sponsor contracts", "advertising areas", 14, "push", 1, 22'050},
    {"sponsor contracts", "scroll bar", 17, "vertical-scrollbar", 0, 22'050},
    // The sponsor's offer.
    {"sponsor offer", "leave", 1, "push", 2, 22'222},
    {"sponsor offer", "accept", 2, "push", 1, 22'050},
    {"sponsor offer", "negotiate", 3, "push", 1, 22'050},
    {"sponsor offer", "period up", 6, "press", 7, 22'050},
    {"sponsor offer", "period down", 7, "press", 7, 22'050},
    // The supplier's offer.
    {"supplier offers", "leave", 1, "push", 2, 22'222},
    {"supplier offers", "accept", 2, "push", 1, 22'050},
    {"supplier offers", "negotiate", 3, "push", 1, 22'050},
    // The supplier desk.
    {"supplier contract", "leave", 1, "push", 1, 22'050},
    {"supplier contract", "back", 2, "push", 1, 22'050},
    {"supplier contract", "notebook", 3, "push", 1, 22'050},
    {"supplier contract", "test drive", 4, "push", 1, 22'050},
    {"supplier contract", "select", 5, "select", 3, 22'050},
    {"supplier contract", "previous supplier", 10, "press", 7, 22'050},
    {"supplier contract", "next supplier", 11, "press", 7, 22'050},
    {"supplier contract", "period up", 12, "press", 7, 22'050},
    {"supplier contract", "period down", 13, "press", 7, 22'050},
    {"supplier contract", "list's scroll bar", 27, "horizontal-scrollbar", 0, 22'050},
    {"supplier selected", "promise", 6, "push", 1, 22'050},
    {"supplier selected", "offer", 7, "push", 1, 22'050},
    {"supplier promise", "cancel", 20, "push", 1, 22'050},
    {"supplier promise", "confirm", 21, "push", 1, 22'050},
    {"supplier promise", "races up", 22, "repeat", 7, 22'050},
    {"supplier promise", "races down", 23, "repeat", 7, 22'050},
    {"supplier promise", "points up", 24, "repeat", 7, 22'050},
    {"supplier promise", "points down", 25, "repeat", 7, 22'050},
    // The office's rooms.
    {"bank hall", "leave", 18, "push", 1, 22'050},
    {"bank hall", "credit desk", 19, "push", 1, 22'050},
    {"bank desk", "leave", 2, "push", 1, 22'050},
    {"bank desk", "balance sheet", 5, "push", 1, 22'050},
    {"bank desk", "new credit", 6, "push", 1, 22'050},
    {"bank desk", "credit rows' scroll bar", 17, "vertical-scrollbar", 0, 22'050},
    {"bank or sponsors", "OK", 1, "push", 1, 22'050},
    {"bank or sponsors", "cancel", 2, "push", 1, 22'050},
    {"bank or sponsors", "bank", 3, "select", 3, 22'050},
    {"bank or sponsors", "sponsors", 4, "select", 3, 22'050},
    {"balance sheet", "close", 1, "push", 1, 22'050},
    {"balance sheet", "back", 2, "push", 1, 22'050},
    {"balance sheet", "bank", 3, "push", 1, 22'050},
    {"section staff", "leave", 1, "push", 1, 22'050},
    {"section staff", "balance sheet", 2, "push", 1, 22'050},
    {"section staff", "team morale", 3, "push", 1, 22'050},
    {"section staff", "grade 5's row", 4, "select", 3, 22'050},
    {"section staff", "grade 1's row", 8, "select", 3, 22'050},
    {"section staff", "design's tab", 9, "caption", 3, 22'050},
    {"section staff", "race's tab", 13, "caption", 3, 22'050},
    {"section staff", "wage up", 14, "repeat", 7, 22'050},
    {"section staff", "premium down", 17, "repeat", 7, 22'050},
    {"section staff", "hire up", 18, "repeat", 7, 22'050},
    {"section staff", "dismiss down", 21, "repeat", 7, 22'050},
    {"section staff", "load again", 22, "push", 1, 22'050},
    {"section staff", "confirm", 23, "push", 1, 22'050},
    {"fax inbox", "leave", 1, "push", 1, 22'050},
    {"fax inbox", "erase", 4, "push", 1, 22'050},
    {"fax inbox", "appointment", 5, "push", 1, 22'050},
    {"fax inbox", "first answer", 6, "push", 1, 22'050},
    {"fax inbox", "third answer", 8, "push", 1, 22'050},
    {"fax inbox", "day up", 9, "press", 7, 22'050},
    {"fax inbox", "month down", 12, "press", 7, 22'050},
    {"fax inbox", "keep", 24, "toggle", 7, 22'050},
    {"notebook", "save and leave", 1, "push", 1, 22'050},
    {"notebook", "leave", 2, "push", 1, 22'050},
    {"notebook", "test drive", 3, "push", 1, 22'050},
    {"notebook", "appointment", 4, "push", 1, 22'050},
    {"notebook", "erase page", 5, "push", 1, 22'050},
    {"notebook", "day up", 58, "repeat", 7, 22'050},
    {"notebook", "month down", 61, "repeat", 7, 22'050},
    {"team morale", "leave", 1, "push", 1, 22'050},
    {"team morale", "balance sheet", 2, "push", 1, 22'050},
    {"team morale", "section staff", 3, "push", 1, 22'050},
    {"team morale", "first leader", 5, "push", 1, 22'050},
    {"team morale", "last leader", 9, "push", 1, 22'050},
    {"buildings", "balance sheet", 3, "push", 1, 22'050},
    {"buildings", "staff", 5, "push", 1, 22'050},
    {"buildings", "notebook", 6, "push", 1, 22'050},
    {"buildings", "leave", 7, "push", 1, 22'050},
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
    // The parts store's tyre counter: a set fewer or more per compound.
    {"parts store", "compound A, a set fewer", 1, "repeat", 7, 22'050},
    {"parts store", "compound A, a set more", 2, "repeat", 7, 22'050},
    {"parts store", "rain, a set more", 10, "repeat", 7, 22'050},
    {"parts store", "buy tyres", 16, "push", 1, 22'050},
    {"parts store", "buy parts", 17, "push", 1, 22'050},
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
    // The date answers its day's and its month's zones.
    {"parts store panel", "the date's day", 49, "date-text", 0, 22'050},
    {"parts store panel", "the date's month", 50, "date-text", 0, 22'050},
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
    // The ramp and the loading screens: the buttons, the rows' arrows, the
    // kind tabs (silent gauges), the car picture's parts (hover buttons,
    // the interior's and the tyres), the cars' load toggles.
    {"ramp", "back", 21, "push", 1, 22'050},
    {"ramp", "loading", 22, "push", 1, 22'050},
    {"loading", "first kind tab", 19, "gauge-control", 0, 22'050},
    {"loading", "seventh kind tab", 25, "gauge-control", 0, 22'050},
    {"loading", "unload all", 27, "push", 1, 22'050},
    {"loading", "load all", 28, "push", 1, 22'050},
    {"loading", "store rows up", 29, "press", 7, 22'050},
    {"loading", "transporter rows down", 32, "press", 7, 22'050},
    {"loading", "the car's radiator", 51, "hover", 4, 22'050},
    {"loading", "the car's tyres", 58, "hover", 4, 22'050},
    {"loading", "the car's gearbox", 60, "hover", 4, 22'050},
    {"loading tyres", "the car's radiator", 51, "hover", 4, 22'050},
    {"loading tyres", "the car's tyres", 58, "hover", 4, 22'050},
    {"loading cars", "assembly hall", 1, "push", 1, 22'050},
    {"loading cars", "back", 2, "push", 1, 22'050},
    {"loading cars", "load car 1", 4, "toggle", 7, 22'050},
    {"loading cars", "load the spare car", 6, "toggle", 7, 22'050},
    // The part slots' plates, list arrows and ways; the car views' way back.
    {"part slots", "radiator plate", 1, "hover", 4, 22'050},
    {"part slots", "brakes plate", 7, "hover", 4, 22'050},
    {"part slots", "engine plate", 9, "hover", 4, 22'050},
    {"part slots", "back to the hall", 11, "push", 1, 22'050},
    {"part slots", "list up", 18, "press", 7, 22'050},
    {"part slots", "list down", 19, "press", 7, 22'050},
    {"part slots", "car view", 36, "push", 1, 22'050},
    {"interior view", "back to the hall", 11, "push", 1, 22'050},
    {"exterior view", "back to the hall", 11, "push", 1, 22'050},
    // The production orders.
    {"production orders", "place order", 13, "push", 1, 22'050},
    {"production orders", "factory", 15, "push", 1, 22'050},
    {"production orders", "back", 16, "push", 1, 22'050},
    {"production orders", "design up", 17, "press", 7, 22'050},
    {"production orders", "design down", 18, "press", 7, 22'050},
    {"production orders", "quantity +", 21, "press", 7, 22'050},
    {"production orders", "quantity -", 22, "press", 7, 22'050},
    {"production orders", "resources knob", 23, "horizontal-slider", 0, 22'050},
    {"production orders", "new order page", 29, "select", 3, 22'050},
    {"production orders", "in production page", 30, "select", 3, 22'050},
    {"production orders", "design's data sheet", 33, "push", 1, 22'050},
    {"production orders in production", "cancel order", 14, "push", 1, 22'050},
    {"production orders in production", "orders up", 19, "press", 7, 22'050},
    {"production orders in production", "orders down", 20, "press", 7, 22'050},
    {"production orders in production", "part's data sheet", 34, "push", 1, 22'050},
    // The section leaders' ways out and latching keys.
    {"section leaders", "headquarters", 1, "push", 1, 22'050},
    {"section leaders", "ramp", 3, "push", 1, 22'050},
    {"section leaders", "assembly hall", 4, "push", 1, 22'050},
    {"section leaders", "car set-up", 5, "push", 1, 22'050},
    {"section leaders", "back", 6, "push", 1, 22'050},
    {"section leaders", "all classes", 8, "select", 3, 22'050},
    {"section leaders", "per class", 9, "select", 3, 22'050},
    {"section leaders", "new designs", 10, "select", 3, 22'050},
    {"section leaders", "redesign", 11, "select", 3, 22'050},
    // The per-car loading view: each car's INTERIOR and EXTERIOR are caption
    // buttons, the side shown latched.
    {"loading cars", "car 1 INTERIOR", 7, "caption", 3, 22'050},
    {"loading cars", "car 1 EXTERIOR", 8, "caption", 3, 22'050},
    {"loading cars", "car 2 INTERIOR", 9, "caption", 3, 22'050},
    {"loading cars", "spare car EXTERIOR", 12, "caption", 3, 22'050},
    {"loading cars", "data sheet", 67, "push", 1, 22'050},
    // The tyres view's sets more and fewer per driver and compound, at the press.
    {"loading tyres", "driver 1 compound A, a set more", 14, "press", 7, 22'050},
    {"loading tyres", "driver 1 rain, a set fewer", 23, "press", 7, 22'050},
    {"loading tyres", "driver 2 compound A, a set more", 24, "press", 7, 22'050},
    {"loading tyres", "driver 2 rain, a set fewer", 33, "press", 7, 22'050},
    // The car views' panels' data sheets act on the release.
    {"interior view", "the engine's data sheet", 39, "push", 1, 22'050},
    {"interior view", "the brakes' data sheet", 45, "push", 1, 22'050},
    {"exterior view", "the ground plate's data sheet", 46, "push", 1, 22'050},
    // The design office: the classes and the finished designs step at the
    // press (the classes with their own sounds), new design and further
    // development act on the release, the sort keys latch, the bar drags.
    {"design office", "previous class", 2, "press", 9, 22'050},
    {"design office", "next class", 3, "press", 8, 22'050},
    {"design office", "further development", 5, "push", 1, 22'050},
    {"design office", "previous finished design", 6, "press", 7, 22'050},
    {"design office", "next finished design", 7, "press", 7, 22'050},
    {"design office", "new design", 8, "push", 1, 22'050},
    {"design office", "sort by cost", 10, "select", 3, 22'050},
    {"design office", "sort by the fourth rating", 14, "select", 3, 22'050},
    {"design office", "finished designs bar", 15, "vertical-scrollbar", 0, 22'050},
    // Its design view.
    {"design view", "back", 21, "push", 1, 22'050},
    {"design view", "back beside it", 22, "push", 1, 22'050},
    {"design view", "new design tab", 23, "select", 3, 22'050},
    {"design view", "further development tab", 24, "select", 3, 22'050},
    {"design view", "order", 25, "push", 1, 22'050},
    {"design view", "length +", 29, "repeat", 7, 22'050},
    {"design view", "height -", 34, "repeat", 7, 22'050},
    {"design view", "first slider", 35, "horizontal-slider", 0, 22'050},
    {"design view", "weight slider", 39, "horizontal-slider", 0, 22'050},
    {"design view", "front wing on the car", 42, "hover-two", 4, 22'050},
    {"design view", "previous pending design", 53, "press", 7, 22'050},
    {"design view", "next pending design", 54, "press", 7, 22'050},
    {"design view", "cancel the pending design", 55, "push", 1, 22'050},
    {"design view", "pending designs bar", 61, "vertical-scrollbar", 0, 22'050},
    {"design view development", "erase the finished design", 26, "push", 1, 22'050},
    {"design view development", "next base design", 58, "press", 7, 22'050},
    {"design view development", "previous base design", 59, "press", 7, 22'050},
    {"design view development", "base designs bar", 60, "horizontal-scrollbar", 0, 22'050},
    // The factory and the assembly hall: their buttons act on the release;
    // the machines and the cars are areas of the picture.
    {"factory", "back", 1, "push", 1, 22'050},
    {"factory", "production orders", 2, "push", 1, 22'050},
    {"factory", "the machines", 3, "click-area", 7, 22'050},
    {"assembly hall", "car 1", 17, "click-area", 7, 22'050},
    {"assembly hall", "set-up", 21, "push", 1, 22'050},
    {"assembly hall", "interior view", 22, "push", 1, 22'050},
    // The wind tunnel.
    {"wind tunnel", "copy to the car", 1, "push", 1, 22'050},
    {"wind tunnel", "take from the car", 2, "push", 1, 22'050},
    {"wind tunnel", "first mode", 3, "toggle", 7, 22'050},
    {"wind tunnel", "third mode", 5, "toggle", 7, 22'050},
    {"wind tunnel", "exterior view", 6, "push", 1, 22'050},
    {"wind tunnel", "run the test", 7, "push", 1, 22'050},
    {"wind tunnel", "rear wing +", 8, "repeat", 7, 22'050},
    {"wind tunnel", "suspension -", 13, "repeat", 7, 22'050},
    {"wind tunnel", "car 1", 14, "toggle", 7, 22'050},
    {"wind tunnel", "spare car", 16, "toggle", 7, 22'050},
    {"wind tunnel", "set-up", 17, "push", 1, 22'050},
    {"wind tunnel", "notebook", 18, "push", 1, 22'050},
    {"wind tunnel", "store as A", 19, "press", 7, 22'050},
    {"wind tunnel", "store as B", 20, "press", 7, 22'050},
    {"wind tunnel", "show A", 21, "toggle", 7, 22'050},
    {"wind tunnel", "show B", 22, "toggle", 7, 22'050},
    // The engine test bench: its buttons act on the release, start and stop
    // switch, the ignition's marker follows a drag.
    {"engine bench", "exterior view", 1, "push", 1, 22'050},
    {"engine bench", "set-up", 2, "push", 1, 22'050},
    {"engine bench", "start and stop", 3, "toggle", 7, 22'050},
    {"engine bench", "assembly hall", 4, "push", 1, 22'050},
    {"engine bench", "repair", 5, "push", 1, 22'050},
    {"engine bench", "scrap", 6, "push", 1, 22'050},
    {"engine bench", "apply", 7, "push", 1, 22'050},
    {"engine bench", "load -", 8, "push", 1, 22'050},
    {"engine bench", "speed -", 11, "push", 1, 22'050},
    {"engine bench", "ignition", 12, "horizontal-slider", 0, 22'050},
};

TEST(ControlKinds, EachControlIsTheKindItsScreenNamesWithItsClick) {
    // The kinds, clicks and ways of working are the screens' tables, alike
    // in both builds: the plain pass plays them, and the sanitizer pass's
    // walks open and click through every one of these screens.
    if (kSanitizerBuild) GTEST_SKIP() << "the controls' kinds are checked in the plain build";
    std::map<std::string, std::vector<const KindCase*>> by_way;
    for (const KindCase& c : kKindCases) by_way[c.way].push_back(&c);
    std::vector<WayRun> runs;
    for (const auto& [way, cases] : by_way) runs.push_back({way, "probe\nquit\n"});
    const std::vector<ProgramRun> results = play_ways(runs, "kinds");
    size_t at = 0;
    for (const auto& [way, cases] : by_way) {
        const ProgramRun& r = results[at++];
        EXPECT_EQ(r.code, 0) << way << "\n" << r.out;
        const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
        ASSERT_FALSE(probes.empty()) << way;
        const walk::Probe& p = probes.back();
        for (const KindCase* c : cases) {
            const std::string name = way + " " + c->control;
            const walk::Control* found = nullptr;
            int answering = 0;
            for (const walk::Control& k : p.controls)
                if (k.table == 's' && k.id == c->zone) {
                    found = &k;
                    ++answering;
                }
            ASSERT_NE(found, nullptr) << name << ": no element answers zone " << c->zone << " on " << p.name;
            EXPECT_EQ(answering, 1) << name << ": elements answering zone " << c->zone << " on " << p.name;
            EXPECT_EQ(found->kind, c->kind) << name;
            EXPECT_EQ(found->sample, c->sample) << name;
            EXPECT_EQ(found->rate, c->rate) << name;
        }
    }
}

// The status panel's warning lights take presses only where they show: in
// the parts store's room, not under its parts panel; in the bank's hall,
// not while its credit desk is open. The probe lists the zones the loop
// tests.
TEST(ControlKinds, StatusLightsAreTestedOnlyWhereTheyShow) {
    // The kinds, clicks and ways of working are the screens' tables, alike
    // in both builds: the plain pass plays them, and the sanitizer pass's
    // walks open and click through every one of these screens.
    if (kSanitizerBuild) GTEST_SKIP() << "the controls' kinds are checked in the plain build";
    const struct {
        const char* way;
        bool tested;
    } cases[] = {{"parts store", true}, {"parts store panel", false}, {"bank hall", true}, {"bank desk", false}};
    std::vector<WayRun> runs;
    for (const auto& c : cases) runs.push_back({c.way, "probe\nquit\n"});
    const std::vector<ProgramRun> results = play_ways(runs, "lights");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const ProgramRun& r = results[i];
        EXPECT_EQ(r.code, 0) << c.way << "\n" << r.out;
        const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
        ASSERT_FALSE(probes.empty()) << c.way;
        EXPECT_EQ(probes.back().panel.size(), c.tested ? 8u : 0u) << c.way;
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
    // The kinds, clicks and ways of working are the screens' tables, alike
    // in both builds: the plain pass plays them, and the sanitizer pass's
    // walks open and click through every one of these screens.
    if (kSanitizerBuild) GTEST_SKIP() << "the controls' kinds are checked in the plain build";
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
    const std::string negotiate =
        point((SL::kOfferNegotiate.x1 + SL::kOfferNegotiate.x2) / 2, (SL::kOfferNegotiate.y1 + SL::kOfferNegotiate.y2) / 2);
    const std::string races_up =
        point((SL::kPromiseRacesUp.x1 + SL::kPromiseRacesUp.x2) / 2, (SL::kPromiseRacesUp.y1 + SL::kPromiseRacesUp.y2) / 2);
    namespace TL = test_drive_layout;
    auto middle = [](const TL::Zone& z) { return point((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2); };
    const std::string book = middle(TL::kZones[31]), days_up = middle(TL::kZones[26]);
    const std::string book_it = "click " + book + "\nwait 100\n";
    namespace PSL = parts_store_layout;
    const std::string tyres_more = point(PSL::counter_button_x(1), PSL::counter_button_y(1));
    const BehaviourCase cases[] = {
        // The tyre counter's "+" held a second: a set at the press, then
        // after 30 frames one every third frame (23 more).
        {"the tyre counter's \"+\" held", "parts store", "move " + tyres_more + "\ndown\nwait 100\nup\nwait 10\n", "LAGER.HLP",
         "parts-store counter ordered 24 ", "parts-store counter ordered 25 "},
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
        // The office's sponsor and supplier rooms.
        {"the sponsor offer's negotiate pressed, slid off and released elsewhere", "sponsor offer",
         "move " + negotiate + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 20\n", "SPONSOR3.HLP", " sample 1 ",
         "offer round"},
        {"the sponsor offer's negotiate pressed and released over it: a round at the release", "sponsor offer",
         "move " + negotiate + "\ndown\nwait 5\nup\nwait 20\n", "SPONSOR3.HLP", "offer round 2", nullptr},
        {"the negotiation room's digit up held: it repeats", "negotiation room", "move 17 225\ndown\nwait 100\nup\nwait 20\n",
         "LOCA1V.HLP", "field 8 now 30300000", nullptr},
        {"the negotiation room's digit up clicked as a player clicks: one step", "negotiation room",
         "move 17 225\ndown\nwait 20\nup\nwait 20\n", "LOCA1V.HLP", "field 8 now 10300000", "field 8 now 20300000"},
        {"the promise's races up held: it repeats", "supplier promise", "move " + races_up + "\ndown\nwait 100\nup\nwait 10\n",
         "VERTRAG.HLP", "on the panel 4 races", nullptr},
        {"the promise's races up clicked as a player clicks: one step", "supplier promise",
         "move " + races_up + "\ndown\nwait 20\nup\nwait 20\n", "VERTRAG.HLP", "on the panel 2 races", "on the panel 3 races"},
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
    // Car development: the production orders' Place order (a nose of the
    // new game's design), the resources' knob dragged, the loading's car
    // picture lit under the pointer, the leaders' budget knob jumped past
    // its end (the close notes the redesign's and the new design's budget).
    const BehaviourCase development[] = {
        {"the production orders' Place order pressed, slid off and released elsewhere", "production orders",
         "move 548 302\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 20\n", "E14.HLP", " sample 1 ",
         "production ordered"},
        {"the production orders' Place order pressed and released over it", "production orders",
         "move 548 302\ndown\nwait 5\nup\nwait 20\n", "E14.HLP", "production ordered 1 of design", nullptr},
        {"the production orders' resources knob dragged", "production orders", "drag 402 163 450 163\nwait 10\n",
         "E14.HLP", "knob 44", nullptr},
        {"a part of the loading's car lights where the pointer is", "loading", "move 305 363\nwait 10\n", "ABFREQ.HLP",
         " sample 4 ", nullptr},
        {"the ramp's Loading pressed, slid off and released elsewhere", "ramp",
         "move 584 422\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "RAMPE.HLP", " sample 1 ", nullptr},
        {"the leaders' budget knob jumped past its end", "section leaders",
         "move 215 132\ndown\nwait 3\nmove 400 132\nwait 3\nup\nwait 10\nclick 463 439\nwait 30\n", nullptr,
         "budget 54/109 ", nullptr},
        // The per-car loading view's EXTERIOR of car 2: a caption button,
        // latched at the press with its click.
        {"the per-car loading view's EXTERIOR of car 2 pressed", "loading cars", "move 366 69\ndown\nwait 5\nup\nwait 10\n",
         "E25.HLP", " sample 3 ", nullptr},
        // The interior view's engine data sheet: slid off it opens nothing;
        // released over it, the sheet opens.
        {"the interior view's engine data sheet pressed, slid off and released elsewhere", "interior view",
         "move 131 196\ndown\nwait 5\nmove 300 300\nwait 5\nup\nwait 20\n", "E55B.HLP", " sample 1 ", "data sheet part"},
        {"the interior view's engine data sheet pressed and released over it", "interior view",
         "move 131 196\ndown\nwait 5\nup\nwait 20\n", "E55B.HLP", "workshop data sheet part ", nullptr},
        // The wind tunnel (its rear wing at 22): Run the test slid off asks
        // nothing; the rear wing's "+" held a second repeats (a step at the
        // press, after 30 frames one every fifth: 37), clicked for 20 ticks
        // it steps once; the test (its question answered) measures the wing.
        {"the wind tunnel's Run the test pressed, slid off and released elsewhere", "wind tunnel",
         "move 563 20\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "WKANAL.HLP", " sample 1 ", " box "},
        {"the wind tunnel's rear wing \"+\" held", "wind tunnel",
         "move 431 366\ndown\nwait 100\nup\nwait 10\nclick 563 20\nwait 20\nclick 376 229\nwait 900\n", "WKANAL.HLP",
         "wind-tunnel test car 1 mode 3 wings 37 22 ", nullptr},
        {"the wind tunnel's rear wing \"+\" clicked for 20 ticks", "wind tunnel",
         "move 431 366\ndown\nwait 20\nup\nwait 10\nclick 563 20\nwait 20\nclick 376 229\nwait 900\n", "WKANAL.HLP",
         "wind-tunnel test car 1 mode 3 wings 23 22 ", nullptr},
    };
    // The office's rooms: the bank's leave, the staff's hire arrow and
    // confirm, the letters' keep.
    namespace BK = bank_layout;
    namespace ST = staff_layout;
    const std::string hall_leave = point((BK::kHallLeave.x1 + BK::kHallLeave.x2) / 2, (BK::kHallLeave.y1 + BK::kHallLeave.y2) / 2);
    const ST::Point hire = ST::kStepButtons[4];
    const std::string hire_up = point(hire.x + ST::kStepButtonSize / 2, hire.y + ST::kStepButtonSize / 2);
    const std::string grade_1 = point(300, (ST::grade_row(4).y1 + ST::grade_row(4).y2) / 2);
    const std::string confirm = point((ST::kConfirm.x1 + ST::kConfirm.x2) / 2, (ST::kConfirm.y1 + ST::kConfirm.y2) / 2);
    const std::string keep = point((fax_inbox_layout::kKeep.x1 + fax_inbox_layout::kKeep.x2) / 2,
                                   (fax_inbox_layout::kKeep.y1 + fax_inbox_layout::kKeep.y2) / 2);
    const BehaviourCase office[] = {
        {"the bank hall's leave pressed, slid off and released elsewhere", "bank hall",
         "move " + hall_leave + "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 60\n", "BANK.HLP", " sample 1 ", nullptr},
        {"the bank hall's leave pressed and released over it", "bank hall",
         "move " + hall_leave + "\ndown\nwait 5\nup\nwait 100\n", "ORGBUERO.HLP", " sample 1 ", nullptr},
        {"the staff's hire arrow held a second", "section staff",
         "click " + grade_1 + "\nwait 20\nmove " + hire_up + "\ndown\nwait 100\nup\nwait 20\n", nullptr,
         "staff to hire 5, to dismiss 0", nullptr},
        {"the staff's hire arrow clicked for a tenth and for a quarter of a second", "section staff",
         "click " + grade_1 + "\nwait 20\nclick " + hire_up + " left 10\nwait 20\nclick " + hire_up + " left 25\nwait 20\n",
         nullptr, "staff to hire 2, to dismiss 0", "staff to hire 3,"},
        {"the staff's confirm pressed, slid off and released elsewhere", "section staff",
         "click " + grade_1 + "\nwait 20\nclick " + hire_up + "\nwait 20\nmove " + confirm +
             "\ndown\nwait 5\nmove 300 200\nwait 5\nup\nwait 20\n",
         "MECH.HLP", "staff to hire 1,", "staff confirm"},
        {"the letters' keep pressed twice switches on and off", "fax inbox",
         "click " + keep + "\nwait 20\nclick " + keep + "\nwait 20\n", "MELDUNG.HLP", " sample 6 ", nullptr},
    };
    std::vector<BehaviourCase> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(office), std::end(office));
    all.insert(all.end(), std::begin(development), std::end(development));
    std::vector<WayRun> runs;
    for (const BehaviourCase& c : all) runs.push_back({c.way, "move 5 5\nwait 5\nhash\n" + c.act + "probe\nquit\n"});
    const std::vector<ProgramRun> results = play_ways(runs, "behaviour");
    for (size_t i = 0; i < all.size(); ++i) {
        const BehaviourCase& c = all[i];
        const ProgramRun& r = results[i];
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
