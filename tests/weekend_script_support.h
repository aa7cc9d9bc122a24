// The script lines of one player's trip to a race and its weekend, from its
// hub to the race result, as the program's tests and the benchmarks play it.
#pragma once
#include <string>

#include "development/transporter_layout.h"

// A click on the tyre view's "+" of car 1 or 2 in a row (0..3 the slick
// compounds A..D, 4 the rain tyres): one set loaded.
inline std::string tyre_set_click(int car, int row) {
    const transporter_layout::Rect r = transporter_layout::tyre_plus(car, row);
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\n";
}

// One player's race weekend from its hub to the race result, as a player
// plays it: the first session started from the weekend overview (the bar's
// button, then the session's start button), each later one by the
// overview's "Switch to ..." question, answered yes (the warm-up by its
// start button: no question follows the qualifying). Each session is
// watched on its "GARAGE" screen with the speed slider at the fastest until
// its hour is up; the timing monitor (the qualifying's results) that
// follows is left with the right button, back to the overview. In the
// qualifying both cars are sent out from the pit box first: only a car with
// a time (within 107 % of the pole, or among the first fifteen) starts the
// race; a car called to the inspection on the way has its checks run their
// course. On race day the switch question is answered no and the tactics
// are set at the pit wall (race_tactics_script) before the overview's start
// button starts the race, whose start may ask about unfinished tactics and
// used engines (yes to whatever comes); then the race session screen (its
// speed slider at the fastest until the race ends, set again each time the
// screen comes back from a stop in the box), the technical
// inspection when the player's cars raced (the settings' screen switch is
// on) and the race results. The race's notices at the site follow it.
// The right button leaves a weekend screen where no help object lies: at
// the top row's left end (160, 2), free of them on every weekend screen (a
// right press on an object shows its help line instead). The tests' scripts
// leave there.
constexpr const char* kAnswerNo = "wait 40\nclick 264 230\n";
constexpr const char* kAnswerYes = "wait 40\nclick 376 230\n";
// The qualifying's overview when fewer than fifteen cars came within 107 %
// of the pole: its notice that the field was widened to fifteen ("Not enough
// drivers qualified !", shown as the overview has faded in) answered, and
// its pressed button let go, before the overview is left. The answer is
// armed before the results screen is left (the notice comes before the
// overview's settling wait is over) and put away on the overview. Rain that
// comes during the qualifying leaves the cars that had not set a dry time
// outside 107 %, and a field of the delivered drivers needs it then.
constexpr const char* kArmFieldWidenedAnswer = "on_picture 0x26F754 10 376 230\n";
constexpr const char* kFieldWidenedAnswered = "wait 60\non_picture 0x26F754 off\n";
// The qualifying's runs from the "GARAGE" screen: the panel bar's pit
// button opens the pit box, both cars (chosen in turn at the refuel row) get
// fuel for ten laps and three flying laps and are sent out, and the right
// button goes back to the garage. The cars need tyres to set their times.
// What the pit box asks on the way (tyres changed for the qualifying, too
// little fuel, a faulty engine) is answered yes.
// In the pit box itself: both cars fuelled for ten laps (the box comes up
// with the laps the fuel on board lasts: held down to one, then up to ten),
// three flying laps, sent out.
inline std::string pit_box_runs_script() {
    std::string ten_laps = "click 287 406 left 300\nwait 10\n";
    for (int i = 1; i < 10; ++i) ten_laps += "click 266 406\nwait 4\n";
    return "click 130 406\nwait 10\n" + ten_laps + "click 350 406\nwait 10\nclick 152 406\nwait 10\n" + ten_laps +
           "click 350 406\nwait 10\n"
           "click 372 155\nclick 372 155\nclick 372 277\nclick 372 277\nclick 470 156\nwait 100\nclick 470 278\n"
           "wait 100\n";
}
inline std::string qualifying_runs_script() {
    return "on_picture 0x26F754 40 376 230\nwait 40\nclick 320 447\nwait_picture 0x20265A1\nwait 40\n" +
           pit_box_runs_script() + "click 160 2 right\nwait_picture 0xDB01C8\non_picture 0x26F754 off\n";
}
// The "GARAGE" screen's speed slider at its fastest place: its knob, at the
// slowest place as the screen comes, dragged to the groove's right end.
constexpr const char* kGarageFastest = "wait 40\ndrag 172 351 430 351\n";
// The weekend overview from the hub (the bar's button), the row of a session
// (1..6) there and its start button.
constexpr const char* kHubToOverview = "click 580 455\nwait_picture 0x8ECF95\nwait 40\n";
inline int overview_row_y(int session) {
    static const int kRowY[7] = {0, 180, 214, 255, 289, 330, 364};
    return kRowY[session];
}
inline std::string overview_start_line(int session) { return "click 500 " + std::to_string(overview_row_y(session)) + "\n"; }
// From the weekend's arrival to its first training running on the "GARAGE"
// screen (at the slowest speed), started at the overview.
inline std::string first_session_from_hub() {
    return "wait_picture 0x6FFD28 20000\nwait 60\n" + std::string(kHubToOverview) + overview_start_line(1) +
           "wait_picture 0xDB01C8\n";
}
// Whatever session the overview shows as current, started by its button:
// the rows are tried in turn while the overview stays (only the current
// session's button is live).
inline std::string start_current_session_lines() {
    std::string s;
    for (int session = 1; session <= 6; ++session)
        s += "if_picture 0x8ECF95\n" + overview_start_line(session) + "wait 30\nend\n";
    return s;
}
// Rounds of period ticks until the picture `until` is the one shown; in
// each, an overview on show has its current session started. For the
// screens that come in an order the script cannot know (hot seat).
inline std::string start_sessions_until(const std::string& until, int rounds, int period) {
    std::string s;
    for (int k = 0; k < rounds; ++k)
        s += "unless_picture " + until + "\nwait " + std::to_string(period) + "\n" + start_current_session_lines() + "end\n";
    return s;
}
// Race day's tactics from the hub, as a player sets them before the start:
// the hub's race tactics zone opens the pit wall, whose automatic tactics
// plan each car's stops in turn (car 1, then car 2); OK, and the question
// whether the cars are to be refuelled automatically answered yes (the
// race starts on the set-up's fuel otherwise). Back at the hub.
inline std::string race_tactics_script() {
    return "click 419 216\nwait_picture 0x1CF7CEC\nwait 30\nclick 129 406\nwait 10\nclick 353 407\nwait 10\n"
           "click 153 406\nwait 10\nclick 353 407\nwait 10\nclick 471 376\nwait 40\nclick 376 230\n"
           "wait_picture 0x6FFD28\nwait 40\n";
}
// The part up to the race session screen's picture; without the
// qualifying's runs the player's cars set no time and do not start. The
// first training's "GARAGE" screen runs first_garage first (a visit to the
// workshop, say), which ends back on that screen; the hub runs
// before_qualifying before the qualifying starts (ending back at the hub),
// the qualifying's results screen qualifying_results before it is left, the
// overview after it qualifying_overview before it is left.
inline std::string weekend_to_race_script(bool qualifying_runs = true, const std::string& first_garage = "",
                                          const std::string& before_qualifying = "",
                                          const std::string& qualifying_results = "",
                                          const std::string& qualifying_overview = "") {
    const std::string right = "wait 40\nclick 160 2 right\n";
    // A car called to the inspection in a session: its checks run their
    // course and a click goes on.
    std::string s = "on_picture 0x3900000 400 320 240\nwait_picture 0x6FFD28 20000\nwait 60\n" +
                    std::string(kHubToOverview) + overview_start_line(1);
    for (int session = 1; session <= 5; ++session) {
        s += "wait_picture 0xDB01C8\n" + (session == 1 ? first_garage : "") +
             (session == 4 && qualifying_runs ? qualifying_runs_script() : "") + kGarageFastest;
        if (session == 4) {
            // The qualifying's results; the hub opens the overview, whose
            // warm-up starts by its button.
            s += "wait_picture 0x761B3B 20000\n" + qualifying_results + right + "wait_picture 0x8ECF95\nwait 40\n" +
                 qualifying_overview + overview_start_line(5);
        } else if (session == 3 && !before_qualifying.empty()) {
            // "Switch to Qualifying ?" answered no: the hub's errand first,
            // then the qualifying from the overview's start button.
            s += "wait_picture 0x8D8F8B 20000\n" + right + "wait_picture 0x8ECF95\n" + kAnswerNo + right +
                 "wait_picture 0x6FFD28\nwait 40\n" + before_qualifying + kHubToOverview + overview_start_line(4);
        } else if (session < 5) {
            s += "wait_picture 0x8D8F8B 20000\n" + right + "wait_picture 0x8ECF95\n" + kAnswerYes;
        } else {
            // Race day: "Switch to Race ?" answered no, back to the hub.
            s += "wait_picture 0x8D8F8B 20000\n" + right + "wait_picture 0x8ECF95\n" + kAnswerNo + right +
                 "wait_picture 0x6FFD28\nwait 40\n";
        }
    }
    // Race day: the tactics set at the pit wall from the hub, then the
    // race from the overview's start button; the start's questions, if any,
    // and the race's own (rain tyres for a wet start) answered yes; the
    // answer stands after the race screen came (weekend_script ends it with
    // the results).
    return s + "on_picture 0x3900000 off\n" + race_tactics_script() + "on_picture 0x26F754 40 376 230\n" +
           kHubToOverview + overview_start_line(6) + "wait_picture 0xD81D26\n";
}
// The race screen comes back at the slowest speed from a stop in the box
// (the pit-stop screen) and from the garage: from the rule on, the slider's
// knob is dragged to its fastest place each time it is back, as a player
// puts it; the rule ends once the race is over.
constexpr const char* kRaceFastestAgain = "on_picture 0xD81D26 40 172 19 drag 430 19\n";
constexpr const char* kRaceFastestAgainOff = "on_picture 0xD81D26 off\n";
// The race at the fastest speed from its start: the slider set after the
// answer to a wet start's question, and again after every stop.
inline const std::string kRaceAtFastest = std::string("wait 120\ndrag 172 19 430 19\n") + kRaceFastestAgain;
inline std::string weekend_script(int results_wait = 2000000, bool answer_field_widened = false) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    // The race at the fastest speed to its end (kRaceAtFastest), waited for
    // results_wait ticks at most: a weather change during a film puts the
    // race back to its slowest speed, and its two hours then take 720,000
    // ticks and more. The technical inspection (only when the player's cars
    // raced): its checks run their course and a click leaves. With
    // answer_field_widened the qualifying's overview may bring the notice
    // that the field was widened (kArmFieldWidenedAnswer).
    return weekend_to_race_script(true, "", "", answer_field_widened ? kArmFieldWidenedAnswer : "",
                                  answer_field_widened ? kFieldWidenedAnswered : "") +
           "on_picture 0x3900000 400 320 240\n" +
           kRaceAtFastest + "wait_picture 0x761B3B " + std::to_string(results_wait) +
           "\non_picture 0x3900000 off\non_picture 0x26F754 off\n" + kRaceFastestAgainOff + right;
}

// From the development site into the parts store, its pieces settled.
constexpr const char* kSiteToPartsStore = "click 190 180\nwait_picture 0x3EC263\nwait 60\n";

// From a hub to the race: the ramp, the loading requester (months: that
// many month steps of its date), the tyres (nine slick sets of one
// compound 1..4 per car and a rain set each), the per-car view, whose day
// steps until the trip falls due and the view closes (the steps left land
// beside every button of the requester; days of them at most), and the
// requester's depart button, once the requester is back on show. The tyre
// view goes back to the requester by a part of its car, the radiator.
inline std::string depart_script(int compound1, int compound2, int months = 0, int days = 25) {
    std::string s = "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n";
    for (int m = 0; m < months; ++m) s += "click 470 27\nwait 20\n";
    s += "click 412 267\nwait_picture 0x14EBC03\nwait 30\n";
    for (int i = 0; i < 9; ++i) s += tyre_set_click(1, compound1 - 1) + "wait 4\n" + tyre_set_click(2, compound2 - 1) + "wait 4\n";
    s += tyre_set_click(1, 4) + "wait 4\n" + tyre_set_click(2, 4) + "wait 4\n";
    s += "click 210 376\nwait_picture 0x1490D24\nwait 30\nclick 412 286\nwait_picture 0x14BDC83\nwait 30\n";
    for (int d = 0; d < days; ++d) s += "click 548 418\nwait 8\n";
    return s + "wait 60\nclick 372 417\nwait 30\n";
}
