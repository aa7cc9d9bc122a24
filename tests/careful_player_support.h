// A careful player's career through the screens, as headless scripts of the
// game program, beside the ordinary player of ordinary_player_support.h: a
// quick-started game whose player uses the levers the screens give.
//
// - In January every sponsor that talks is courted for three seasons with
//   the areas its answer needs, until the car's areas are taken.
// - On the set-up screen the three cars are linked, the suspension set soft
//   and the gears spread (no two marks closer than 9, which adds to the
//   defect risk); before each trip the dry compound for the track is chosen,
//   which the technical director loads.
// - The engine test bench brings the team's speed and load settings to the
//   engine's own values (the waves and the wear show them; the script takes
//   them from the bench's look in the stage before).
// - Before each race but a season's first the technical director takes the
//   cars to a test day, which gives the drivers back the fitness the races
//   cost (a back-marker cannot pay the repairs of its wear: careful_plan_for_team).
// - At the weekend the driving load goes up for the qualifying and down for
//   the race, and the pit wall's automatic tactics plan the stops.
// - In August both race drivers are kept for the seasons ahead; after the
//   season the best engine whose maker signs with the areas left is signed
//   for the next (Offer, Accept, Sign), and the bench set again.
// - The game is saved on the options screen between the stages.
//
// A career is played in stages, each a run of the program on one game folder,
// which saves the game at its end; the next loads it from the start menu.
// What a stage's script needs of the world (the sponsors in January, the
// engine makers in December) is read from the world in this process: a new
// game's, or the stage's save loaded here; what the bench showed, from the
// trace of the stage before.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "development/engine_bench_layout.h"
#include "development/leaders_layout.h"
#include "development/test_drive_layout.h"
#include "office/advert_areas.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "office/supplier_contracts.h"
#include "ordinary_player_support.h"
#include "platform/files.h"
#include "race/panel_bar_layout.h"
#include "race/setup_screen_layout.h"
#include "race/tyre_screens_layout.h"
#include "season_script_support.h"
#include "weekend_script_support.h"
#include "world/contracts.h"
#include "world/current_team.h"
#include "world/save_games.h"
#include "world/world_tables.h"

// What the careful player does, lever by lever (the tests and the benchmark
// play the defaults).
struct CarefulPlan {
    int32_t sponsor_period = 3;     // seasons of each sponsor contract
    int32_t qualifying_load = 43;   // the driving load slider in the qualifying (0..43)
    int32_t race_load = 30;         // and in the race (the computer cars push as hard)
    int32_t suspension = 1;         // the set-up's suspension (1 soft and fastest .. 17 hard)
    int32_t compound = 2;           // the dry compound loaded for every race (1..4)
    int32_t race_stops = 2;         // the pit stops automatic tactics plan for each car (1..4)
    bool fresh_start_tyres = false; // a fresh set fitted for the race's start
    int32_t test_every = 1;         // a test day booked before every such race but a season's first (0: none)
    // The section leaders' settings, 0..109 (the new game's 54 leaves one alone).
    int32_t parts_bought = 109;     // the technical director buys the best offers
    int32_t material = 109;         // the development engineer's material
    int32_t design_budget = 109;    // the chief designer's budget for redesigns
    // and for new designs: they come when the new regulations erase a class,
    // and a bigger budget's design takes longer (weeks more for a monocoque),
    // so a higher one leaves the first trip of the next season without it.
    int32_t new_design_budget = 20;
    int32_t wing_setting = 94;      // the chief aerodynamicist's wings (above 54 flatter than found best)
};

// The careful player's plan for a team: a back-marker books no test days.
// The cars come back from a test worn as from a race, and the chief
// mechanic's repairs (about 3 million a test for its cars) are more than its
// sponsors carry: with a test before every third race the bank ended its
// first season.
inline CarefulPlan careful_plan_for_team(int32_t team) {
    CarefulPlan plan;
    if (team == kOrdinaryBackMarkerTeam) plan.test_every = 0;
    return plan;
}

inline std::string careful_click(int32_t x, int32_t y, int32_t wait = 10) { return ordinary_click(x, y, wait); }
inline std::string careful_click_box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t wait = 10) {
    return ordinary_click(x + w / 2, y + h / 2, wait);
}
inline std::string careful_click_rect(const sponsor_layout::Rect& r, int32_t wait = 10) {
    return ordinary_click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, wait);
}

// --- the sponsors ------------------------------------------------------------------------------------

// The free areas chosen for one offer: those of most value that stay within
// the value wanted, then the smallest area that lifts the sum above it.
// Empty when all the free areas together are not worth more.
inline std::vector<int32_t> choose_offer_areas(std::vector<bool>& taken, int64_t wanted) {
    const int32_t level = advert_area_level();
    std::vector<int32_t> free;
    for (int32_t a = 1; a <= sponsor_layout::kAreas; ++a)
        if (!taken[a]) free.push_back(a);
    std::stable_sort(free.begin(), free.end(),
                     [](int32_t a, int32_t b) { return advert_area_class(a) > advert_area_class(b); });
    const auto worth = [level](int32_t a) { return int64_t{advert_class_value(level, advert_area_class(a))}; };
    std::vector<int32_t> areas;
    std::vector<bool> used(free.size(), false);
    int64_t value = 0;
    for (size_t i = 0; i < free.size(); ++i)
        if (value + worth(free[i]) <= wanted) {
            value += worth(free[i]);
            used[i] = true;
            areas.push_back(free[i]);
        }
    for (size_t i = free.size(); i-- > 0;)
        if (!used[i] && value + worth(free[i]) > wanted) {
            areas.push_back(free[i]);
            value += worth(free[i]);
            break;
        }
    if (value <= wanted) return {};
    for (int32_t a : areas) taken[a] = true;
    return areas;
}

// Every sponsor the contacts list shows that talks (mood below 5), the
// highest yearly offers first and one main sponsor at most, each offered the
// areas that make its answer good enough to sign for `period` seasons (worth
// more than its threshold for three seasons, than 1.2 times it for fewer),
// until the car's free areas run out; for the current team of the world as it
// stands (a new game's).
inline std::vector<OrdinarySponsor> choose_careful_sponsors(int32_t period) {
    std::vector<bool> taken(sponsor_layout::kAreas + 1, false);
    for (int32_t a = 1; a <= sponsor_layout::kAreas; ++a) taken[a] = advert_area_state(a) != 0;
    int32_t list[kSponsorListSize];
    const int32_t n = list_sponsor_records(kListSponsors, kSortByClass, list, 0);
    std::vector<int32_t> order(list, list + n);
    std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) {
        const SponsorRecord &x = g_sponsors[a], &y = g_sponsors[b];
        return sponsor_offer_amount(x.level, x.mood) > sponsor_offer_amount(y.level, y.mood);
    });
    std::vector<OrdinarySponsor> chosen;
    std::vector<int32_t> signed_here;
    bool main_taken = false;
    for (int32_t s : order) {
        const SponsorRecord& r = g_sponsors[s];
        if (r.mood >= 5 || (main_taken && r.kind == kSponsorKindMainSponsor)) continue;
        const int32_t amount = sponsor_offer_amount(r.level, r.mood);
        const int64_t threshold = sponsor_offer_threshold(amount, r.mood);
        OrdinarySponsor o;
        o.areas = choose_offer_areas(taken, period == 3 ? threshold : threshold * 6 / 5);
        if (o.areas.empty()) continue;
        // Where the contacts (sorted by class, the signed ones gone) show it.
        int32_t shown[kSponsorListSize];
        const int32_t m = list_sponsor_records(kListSponsors, kSortByClass, shown, 0);
        const int32_t at = static_cast<int32_t>(std::find(shown, shown + m, s) - shown);
        o.sponsor = s;
        o.amount = amount;
        o.period = period;
        o.scroll = std::max(0, at - 2);
        o.row = at - o.scroll;
        main_taken = main_taken || r.kind == kSponsorKindMainSponsor;
        g_sponsors[s].contract_state = 1;
        signed_here.push_back(s);
        chosen.push_back(o);
    }
    for (int32_t s : signed_here) g_sponsors[s].contract_state = 0;
    return chosen;
}

// --- the set-up and the bench ------------------------------------------------------------------------

// From the development site's hub to the car set-up (through the assembly
// hall), and from the set-up or the bench back to the site.
constexpr const char* kCarefulSiteToSetup =
    "click 90 250\nwait_picture 0x4B522B\nwait 40\nclick 480 421\nwait_picture 0x1271867\nwait 40\n";
constexpr const char* kCarefulSetupToSite =
    "click 580 440\nwait_picture 0x4B522B\nwait 40\nclick 18 458\nwait_picture 0x2E6694\nwait 30\n";

inline std::string careful_setup_click(const setup_layout::Box& b, int32_t wait = 4) {
    return careful_click_box(b.x, b.y, b.w, b.h, wait);
}

// On the set-up screen, car 1 shown and cars 2 and T linked to it; with
// `first`, the suspension from the new game's 9 to the plan's and gear mark 3
// one step up (8, 17, 26, 35, 45: no two marks closer than 9); the compound.
inline std::string careful_setup_script(const CarefulPlan& plan, int32_t compound, bool first) {
    namespace L = setup_layout;
    std::string s = careful_setup_click(L::kCarButtons[0], 20) + careful_setup_click(L::kLinks[1], 10) +
                    careful_setup_click(L::kLinks[2], 10);
    if (first) {
        for (int32_t v = 9; v > plan.suspension; --v) s += careful_setup_click(L::kSuspensionMinus);
        const int32_t x = L::kGearScale.x + 25 + 2, y = L::kGearMarkerTop + L::kGearMarkerHeight / 2;
        s += "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3\ndown\nwait 4\nmove " +
             std::to_string(x + 1) + " " + std::to_string(y) + "\nwait 4\nup\nwait 10\n";
    }
    return s + careful_setup_click(L::kCompoundButtons[compound - 1], 10);
}

// What the engine test bench showed when it opened last in a trace: the
// engine's own speed and load (its reference wave, and the load at which it
// wears least) and the team's settings it started from.
struct CarefulBench {
    bool seen = false;
    int32_t a = 0, b = 0, speed = 0, load = 0;
};
inline CarefulBench read_careful_bench(const std::string& trace) {
    CarefulBench c;
    const size_t at = trace.rfind(" bench open car ");
    if (at == std::string::npos) return c;
    int car = 0, part = 0, type = 0;
    c.seen = std::sscanf(trace.c_str() + at, " bench open car %d engine %d type %d A %d B %d speed %d load %d", &car, &part,
                         &type, &c.a, &c.b, &c.speed, &c.load) == 7 &&
             part > 0;
    return c;
}

// From the set-up screen (car 1 shown) to the engine test bench: the engine's
// part icon, its slot's "Test bench".
inline std::string careful_setup_to_bench_script() {
    namespace L = setup_layout;
    return careful_setup_click(L::kPartIcons[3], 60) + "click 589 404\nwait 80\n";
}
// The bench left to the assembly hall, and the hall to the site.
constexpr const char* kCarefulBenchToSite =
    "click 475 424\nwait_picture 0x4B522B\nwait 40\nclick 18 458\nwait_picture 0x2E6694\nwait 30\n";

// A look at the bench from the site (it opens on car 1), and back.
inline std::string careful_bench_look_script() {
    return std::string(kCarefulSiteToSetup) + careful_setup_to_bench_script() + kCarefulBenchToSite;
}

// At the bench from the site: the engine run, its speed and load stepped to
// the engine's own, stopped, the settings applied; back at the site.
inline std::string careful_bench_tune_script(const CarefulBench& bench) {
    namespace B = engine_bench_layout;
    std::string s = std::string(kCarefulSiteToSetup) + careful_setup_to_bench_script();
    if (bench.seen) {
        s += careful_click_box(B::kStart.x, B::kStart.y, B::kStart.w, B::kStart.h, 20);
        const B::Box& speed = bench.b > bench.speed ? B::kSpeedPlus : B::kSpeedMinus;
        for (int32_t k = 0; k < std::abs(bench.b - bench.speed); ++k)
            s += careful_click_box(speed.x, speed.y, speed.w, speed.h, 4);
        // One step beside the engine's own load: its life is 99 % whatever the
        // waves' gap when the settings are applied (at the load itself it
        // would follow the gap).
        const int32_t target = bench.a < 100 ? bench.a + 1 : bench.a - 1;
        const B::Box& load = target > bench.load ? B::kLoadPlus : B::kLoadMinus;
        for (int32_t k = 0; k < std::abs(target - bench.load); ++k) s += careful_click_box(load.x, load.y, load.w, load.h, 4);
        s += careful_click_box(B::kStart.x, B::kStart.y, B::kStart.w, B::kStart.h, 20) +
             careful_click_box(B::kApply.x, B::kApply.y, B::kApply.w, B::kApply.h, 20);
    }
    return s + kCarefulBenchToSite;
}

// --- the section leaders ------------------------------------------------------------------------------

// A knob dragged along its slider from one x to another, in steps it follows
// (the press lands on the knob, `dy` below its top).
inline std::string careful_drag_script(int32_t from_x, int32_t to_x, int32_t y, int32_t grab = 5) {
    int32_t x = from_x + grab;
    std::string s = "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 2\ndown\nwait 4\n";
    while (x != to_x + grab) {
        x += std::clamp(to_x + grab - x, -6, 6);
        s += "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3\n";
    }
    return s + "up\nwait 6\n";
}

// At the section leaders' building from the site: the knobs of the settings
// the plan names moved from their new-game 54 to the plan's values (the
// technical director's parts bought, the development engineer's material,
// the chief designer's budget for new designs and redesigns), back at the
// site. Sliders of a leader the team lacks lie under his panel's cover and
// take nothing.
inline std::string careful_leaders_script(const CarefulPlan& plan) {
    namespace L = leaders_layout;
    const auto drag = [](int32_t id, int32_t to) {
        for (const L::Slider& sl : L::kSliders)
            if (sl.id == id) return careful_drag_script(sl.min_x + 54, sl.min_x + to, sl.y + L::kKnobH / 2);
        return std::string();
    };
    std::string s = "click 400 200\nwait_picture 0x1215F1A\nwait 30\n";
    if (plan.parts_bought != 54) s += drag(22, plan.parts_bought);
    if (plan.material != 54) s += drag(20, plan.material);
    if (plan.wing_setting != 54) s += drag(18, plan.wing_setting);
    if (plan.new_design_budget != 54) s += drag(17, plan.new_design_budget);
    if (plan.design_budget != 54) {
        const L::Box& redesign = L::kLatch[3];
        s += careful_click_box(redesign.x, redesign.y, redesign.w, redesign.h, 10) + drag(17, plan.design_budget);
    }
    return s + leaders_button_click(6) + "wait_picture 0x2E6694\nwait 20\n";
}

// --- the weekend -------------------------------------------------------------------------------------

// One drag of a load slider of the weekend panel bar (car 0 or 1) from the
// load it shows to another, in steps the knob follows.
inline std::string careful_load_script(int32_t car, int32_t from, int32_t to) {
    namespace PBL = panel_bar_layout;
    const int32_t left = PBL::kLoadLeft + PBL::kCar2Shift * car, y = PBL::kLoadY + PBL::kLoadKnobH / 2;
    int32_t x = left + from + 6;
    std::string s = "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 2\ndown\nwait 4\n";
    while (x != left + to + 6) {
        x += std::clamp(left + to + 6 - x, -6, 6);
        s += "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3\n";
    }
    return s + "up\nwait 6\n";
}

// Both cars' loads from `from` to `to`.
inline std::string careful_loads_script(int32_t from, int32_t to) {
    return careful_load_script(0, from, to) + careful_load_script(1, from, to);
}

// Race day's tactics at the pit wall from the weekend hub, as a careful
// player sets them once the qualifying has specified the tyres: for each car
// in turn the stop count brought to the plan's (down to one, then up) and
// the automatic tactics planned with it; OK, and automatic refuelling for
// the first stint answered yes. Back at the hub.
inline std::string careful_race_tactics_script(int32_t stops) {
    std::string s = "click 419 216\nwait_picture 0x1CF7CEC\nwait 30\n";
    for (const int32_t x : {129, 153}) {
        s += careful_click(x, 406, 10);
        for (int32_t k = 0; k < 3; ++k) s += careful_click(287, 406, 6);
        for (int32_t k = 1; k < stops; ++k) s += careful_click(266, 406, 6);
        s += careful_click(353, 407, 10);
    }
    return s + "click 471 376\nwait 40\nclick 376 230\nwait_picture 0x6FFD28\nwait 40\n";
}

// On race day's "GARAGE" screen before the start: the panel bar's set-up,
// its tyres, and on the tyre sets screen set 2 (fresh: the qualifying ran on
// set 1, the planned stops take the sets from 9 down) fitted to each car;
// "Close" leads back to the garage.
inline std::string careful_fresh_tyres_script() {
    namespace T = tyre_layout;
    const int32_t set_x = T::kSetButtonX + T::kSetButtonSize / 2, set_y = T::row_y(2) + T::kSetButtonSize / 2;
    std::string s = "click 320 427\nwait_picture 0x1271867\nwait 40\n" +
                    careful_setup_click(setup_layout::kTyrePanel, 60);
    for (const T::Box& tab : T::kTabs)
        s += careful_click_box(tab.x, tab.y, tab.w, tab.h, 20) + careful_click(set_x, set_y, 20);
    return s + careful_click_box(T::kCloseButton.x, T::kCloseButton.y, T::kCloseButton.w, T::kCloseButton.h, 0) +
           "wait_picture 0xDB01C8\nwait 20\n";
}

// A careful player's weekend from the trip's arrival to the race result, as
// weekend_script() plays it, but for the qualifying and the race: the
// "Switch to Qualifying ?" question is answered no and the qualifying
// started from the overview's button, for its start checks weigh the cars
// (an underweight car's warning is answered, and its weights filled); its
// "GARAGE" screen puts both driving loads at the plan's qualifying load
// before the cars go out. On race day the race tactics are set at the pit
// wall from the hub, the fresh tyres and the race load on the "GARAGE"
// screen the overview's garage button opens (left with the right button,
// back to the overview), before the overview's start button.
inline std::string careful_weekend_script(const CarefulPlan& plan, int results_wait = 400000) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    const std::string to_overview_question = "wait_picture 0x8D8F8B 20000\n" + right + "wait_picture 0x8ECF95\n";
    const std::string to_hub = right + "wait_picture 0x6FFD28\nwait 40\n";
    // A car called to the inspection in a session: its checks run their
    // course and a click goes on.
    std::string s = "on_picture 0x3900000 400 320 240\nwait_picture 0x6FFD28 20000\nwait 60\n" +
                    std::string(kHubToOverview) + overview_start_line(1);
    for (int session = 1; session <= 5; ++session) {
        if (session == 4)
            s += std::string(kHubToOverview) + "on_picture 0x26F754 40 376 230\n" + overview_start_line(4) +
                 "wait_picture 0xDB01C8\nwait 200\non_picture 0x26F754 off\n" +
                 careful_loads_script(0, plan.qualifying_load) + qualifying_runs_script();
        else
            s += "wait_picture 0xDB01C8\n";
        s += kGarageFastest;
        // The overview after the qualifying tells, in a box, when the field
        // was filled up to fifteen: the box clicked away (it takes the
        // clicks of a moment after its answer) before the warm-up starts.
        if (session == 4)
            s += "wait_picture 0x761B3B 20000\n" + right + "on_picture 0x26F754 10 376 230\nwait_picture 0x8ECF95\nwait 70\n" +
                 "on_picture 0x26F754 off\n" + overview_start_line(5);
        else if (session == 3 || session == 5)
            s += to_overview_question + kAnswerNo + to_hub;
        else
            s += to_overview_question + kAnswerYes;
    }
    s += "on_picture 0x3900000 off\n" + careful_race_tactics_script(plan.race_stops);
    s += std::string(kHubToOverview) + "click 378 411\nwait_picture 0xDB01C8\nwait 40\n";
    if (plan.fresh_start_tyres) s += careful_fresh_tyres_script();
    s += careful_loads_script(plan.qualifying_load, plan.race_load) + right + "wait_picture 0x8ECF95\nwait 40\n" +
         "on_picture 0x26F754 40 376 230\n" + overview_start_line(6) + "wait_picture 0xD81D26\n";
    return s + "on_picture 0x3900000 400 320 240\n" + kRaceAtFastest + "wait_picture 0x761B3B " +
           std::to_string(results_wait) + "\non_picture 0x3900000 off\non_picture 0x26F754 off\n" + kRaceFastestAgainOff +
           right;
}

// Test days from the development site's hub: on the test-drive screen's
// TEST DRIVE view the technical director takes the cars alone to the team's
// own test track for a day (the drivers come back fitter), "Book", which
// closes the screen; opened again, its date lets the days pass, one a press,
// until he is back with the cars (his letter answered) and a few more; back
// at the site, from where the ramp opens again.
inline std::string careful_test_days_script() {
    namespace T = test_drive_layout;
    const auto zone = [](int32_t id, int32_t wait) {
        const T::Zone& z = T::kZones[id];
        return careful_click((z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2, wait);
    };
    const std::string to_test_drive = "click 272 421\nwait_picture 0xD59E67\nwait 40\n";
    // The cars leave as for a trip, and its checks may refuse them (a spare
    // car the technical director loaded unassembled): the refusal answered,
    // no test this time, the screen closed.
    std::string s = "on_picture 0x26F754 40 376 230\n" + to_test_drive + zone(24, 30) + zone(3, 80) + zone(31, 80);
    s += "if_picture 0xD59E67\n" + zone(1, 40) + "end\nwait_picture 0x2E6694\nwait 40\n";
    s += to_test_drive;
    // The date's day, as the long date stands centred in its box.
    for (int32_t d = 0; d < 6; ++d) s += careful_click(T::kDateX + (T::kDateWidth - 86) / 2 + 11, T::kDateY + 4, 20);
    return s + "on_picture 0x26F754 off\n" + zone(1, 40) + "wait_picture 0x2E6694\nwait 40\n";
}

// One trip of the careful player from the development site's hub: the
// set-up's compound (and on the first trip of the game its suspension and
// gears), the trip as the ordinary player makes it (the technical director
// loads the cars and the tyres of that compound; `months` month steps and
// then the days up to the trip), the weekend, the race's notices at the site.
inline std::string careful_trip_script(const CarefulPlan& plan, int32_t race, int32_t months, bool first) {
    std::string s = kCarefulSiteToSetup + careful_setup_script(plan, plan.compound, first) + kCarefulSetupToSite;
    if (plan.test_every > 0 && months == 0 && race % plan.test_every == 0) s += careful_test_days_script();
    s += "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n";
    for (int32_t m = 0; m < months; ++m) s += "click 470 27\nwait 20\n";
    s += "click 412 286\nwait_picture 0x14BDC83\nwait 30\n";
    for (int32_t d = 0; d < (months > 0 ? 40 : 25); ++d) s += "click 548 418\nwait 8\n";
    s += "click 372 417\nwait 30\n" + careful_weekend_script(plan, 900000);
    return s + "wait 100\nclick 20 140\nwait 30\nclick 20 140\nwait 30\nclick 20 140\nwait 100\n";
}

// Races first .. last from the development site; the first of them waits a
// month (from January) before the days are let pass.
inline std::string careful_trips_script(const CarefulPlan& plan, int32_t first, int32_t last, bool first_of_game) {
    std::string s;
    for (int32_t race = first; race <= last; ++race)
        s += careful_trip_script(plan, race, race == 1 ? 1 : 0, first_of_game && race == first);
    return s;
}

// --- the engine maker for the next season -------------------------------------------------------------

// The engine contract the careful player signs once the season is over: of
// the engine makers free when the running contract has ended (the
// contract screen's list by name), the one whose engine has the most power
// (the lighter on equal power) among those whose answer lets them be
// selected and whose offer the free areas can carry (worth more than 0.9
// times its threshold, an answer that signs).
struct CarefulEngineDeal {
    int32_t supplier = 0, position = 0, answer = 0, engine = 0;
    std::vector<int32_t> areas;
};
inline int32_t careful_engine_of_supplier(int32_t supplier) {
    constexpr int32_t kMakers[][2] = {{21, 1}, {23, 2}, {29, 4}, {42, 5}, {32, 6}, {52, 8}, {57, 9}, {77, 10}};
    for (const auto& m : kMakers)
        if (m[0] == supplier) return m[1];
    return 0;
}
// An engine's pull as the contract gives it: its power, on the curve the
// supplier's technology picks (answer 1 the best, 4 the plain one: the
// power and top-speed factors of the engine's four curves).
inline double careful_engine_score(int32_t engine, int32_t answer) {
    constexpr double kCurve[4] = {1.0, 0.99 * 0.985, 1.015, 1.02 * 1.01};
    return g_engines[engine].power * kCurve[std::clamp(4 - answer, 0, 3)];
}
inline CarefulEngineDeal choose_careful_engine_deal() {
    CarefulEngineDeal best;
    const TeamRecord* team = current_team_record();
    if (team == nullptr) return best;
    const int32_t running = team->contract_slots[1];
    const int32_t state = is_sponsor_index(running) ? g_sponsors[running].contract_state : 0;
    if (is_sponsor_index(running)) g_sponsors[running].contract_state = 0;
    std::vector<bool> taken(sponsor_layout::kAreas + 1, false);
    for (int32_t a = 1; a <= sponsor_layout::kAreas; ++a)
        taken[a] = advert_area_state(a) != 0 && advert_area_sponsor(a) != running;
    int32_t rows[kSponsorListSize];
    const int32_t n = list_sponsor_records(supplier_list_type(1), kSortByName, rows, 0);
    for (int32_t i = 0; i < n; ++i) {
        const SponsorRecord& r = g_sponsors[rows[i]];
        const int32_t engine = careful_engine_of_supplier(rows[i]);
        if (r.mood >= 5 || engine == 0) continue;
        const SupplierTerms terms = compute_supplier_terms(r.level, 1, r.mood);
        std::vector<bool> left = taken;
        const int64_t threshold = sponsor_offer_threshold(terms.offer_amount, r.mood);
        std::vector<int32_t> areas = choose_offer_areas(left, threshold * 9 / 10);
        if (areas.empty()) continue;
        const double score = careful_engine_score(engine, r.mood);
        const bool better = best.supplier == 0 || score > careful_engine_score(best.engine, best.answer) ||
                            (score == careful_engine_score(best.engine, best.answer) &&
                             g_engines[engine].weight < g_engines[best.engine].weight);
        if (better) best = {rows[i], i, r.mood, engine, areas};
    }
    if (is_sponsor_index(running)) g_sponsors[running].contract_state = state;
    return best;
}

// At the headquarters: the supplier contracts, engines; the running contract
// ended, the chosen maker shown and selected, its offer with the chosen
// areas negotiated and accepted, the contract signed; back at the hub.
inline std::string careful_engine_supplier_script(const CarefulEngineDeal& deal) {
    namespace SL = sponsor_layout;
    std::string s = "click 48 350\nwait_picture 0x73913A\nwait 30\nclick 258 100\nwait 20\nclick 345 372\nwait 20\n";
    for (int32_t k = 0; k < deal.position; ++k) s += "click 220 87\nwait 20\n";
    s += "click 164 186\nwait 20\nclick 164 372\nwait_picture 0x144F24C\nwait 60\n";
    for (int32_t a : deal.areas) {
        const SL::Box b = SL::kAreaBoxes[a];
        s += careful_click_box(b.x, b.y, b.w, b.h);
    }
    return s + careful_click_rect(SL::kOfferNegotiate, 30) + careful_click_rect(SL::kOfferAccept, 60) +
           "click 490 372\nwait 30\n" + careful_click_rect(SL::kRoomLeave, 0) + "wait_picture 0x4ED5DB\nwait 30\n";
}

// --- the career's stages ------------------------------------------------------------------------------

// The stages of a careful career, each a run of the game program that ends
// with the game saved (slot = the stage):
// 1. January 1997: the sponsors at the headquarters, the set-up, a look at
//    the bench; saved at the site;
// 2. the bench set, races 1..17 (both drivers kept in August), the new
//    regulations (the designs that break them erased), saved at the
//    headquarters, fifty days on into December at the site, saved there;
// 3. at the headquarters the engine contract for the next season; at the
//    site thirty days on into January (the technical director buys the new
//    engines), the chief mechanic's delegation switched off and on (he
//    builds them in at once), a look at the bench; saved at the site;
// 4. the bench set, the races of the second season (to `last_race`); after
//    the last, the new regulations, saved at the headquarters.
constexpr int32_t kCarefulStages = 4;

struct CarefulCareer {
    int32_t team = 0;
    CarefulPlan plan;
    int32_t last_race = 17;   // of the second season
    int64_t clock = 0;        // the runs' clock (0: the ordinary player's)
    int32_t start_strength = 0;   // the team's strength in the new game
    int32_t stage = 0;        // stages played
    int code = -1;            // the last stage's exit code
    std::string trace;        // every stage's trace
    std::string failed;       // why a stage could not be set up
    CarefulBench bench;
    CarefulEngineDeal deal;
};

constexpr const char* kCarefulSiteHub = "0x2E6694";
constexpr const char* kCarefulHeadquartersHub = "0x4ED5DB";

// The program's arguments for stage 1..4: the ordinary player's, whose
// clocks seed the dice; another clock plays another career.
inline std::string careful_stage_arguments(const CarefulCareer& c, int32_t stage) {
    if (c.clock == 0) return stage == 1 ? ordinary_season_arguments(c.team) : ordinary_second_season_arguments();
    return "NOVIDEO --clock " + std::to_string(c.clock + (stage == 1 ? 0 : 1000 * stage)) +
           " --max-ticks 100000000" + (stage == 1 ? " --quick-start " + std::to_string(c.team) : "");
}

// The script of the career's next stage; the world of this process is set
// up for it (stage 1: a new game; stage 3: the stage before's save loaded
// from the game folder `root`, which the platform's root becomes). Empty
// when the stage cannot be played (the reason in c.failed).
inline std::string careful_stage_script(CarefulCareer& c, const std::filesystem::path& root) {
    const int32_t stage = c.stage + 1;
    std::string s;
    switch (stage) {
    case 1:
        start_one_player_world(c.team);
        c.start_strength = g_teams[c.team].strength;
        s = "wait_picture 0x4ED5DB\nwait 30\n" + court_sponsors_script(choose_careful_sponsors(c.plan.sponsor_period), true) +
            kOrdinaryHeadquartersToSite + kCarefulSiteToSetup + careful_setup_script(c.plan, c.plan.compound, true) +
            careful_setup_to_bench_script() + kCarefulBenchToSite + save_game_script(true, 1, "January 1997");
        break;
    case 2: {
        int32_t logo = 0;
        while (logo < kChampionshipTeams - 1 && g_team_list[logo + 1] != c.team) ++logo;
        s = load_from_start_menu_script(1, kCarefulSiteHub) + careful_bench_tune_script(c.bench) +
            careful_leaders_script(c.plan) + careful_trips_script(c.plan, 1, 11, false) + keep_drivers_script(logo, 2) +
            careful_trips_script(c.plan, 12, 17, false) + kOrdinaryNewRegulations +
            save_game_script(false, 2, "Season 1997") + kOrdinaryHeadquartersToSite + ordinary_days_script(5) +
            save_game_script(true, 3, "December 1997");
        break;
    }
    case 3:
        plat::set_root(root.string());
        if (load_game(3, 1) != 1) {
            c.failed = "the December save does not load";
            return "";
        }
        c.deal = choose_careful_engine_deal();
        if (c.deal.supplier == 0) {
            c.failed = "no engine maker signs";
            return "";
        }
        s = load_from_start_menu_script(3, kCarefulSiteHub) + kOrdinarySiteToHeadquarters +
            careful_engine_supplier_script(c.deal) + kOrdinaryHeadquartersToSite + ordinary_days_script(3) +
            switch_leaders_script({4, 4}) + careful_bench_look_script() + save_game_script(true, 4, "January 1998");
        break;
    case 4:
        s = load_from_start_menu_script(4, kCarefulSiteHub) + careful_bench_tune_script(c.bench) +
            careful_trips_script(c.plan, 1, c.last_race, false);
        if (c.last_race == 17) s += kOrdinaryNewRegulations + save_game_script(false, 5, "Season 1998");
        break;
    default: return "";
    }
    return s + "quit\n";
}

// After a stage's run: its trace kept, the bench's look read.
inline void note_careful_stage(CarefulCareer& c, int code, const std::string& trace) {
    ++c.stage;
    c.code = code;
    c.trace += trace;
    if (c.stage == 1 || c.stage == 3) c.bench = read_careful_bench(trace);
}

// Whether the career goes on: the stage before ended well and nothing
// stopped it.
inline bool careful_career_goes_on(const CarefulCareer& c) {
    return c.stage < kCarefulStages && c.failed.empty() && (c.stage == 0 || c.code == 0) &&
           c.trace.find(" finance career ended by debt") == std::string::npos;
}

// What the careers' runs need of their runner: a stage's script run by the
// game program on career i's folder with the arguments; the exit code and
// the trace.
struct CarefulRun {
    int code = -1;
    std::string trace;
};
using CarefulRunner =
    std::function<CarefulRun(size_t career, int32_t stage, const std::string& script, const std::string& arguments)>;

// The careers side by side, stage after stage up to `stages`: each stage's
// script made in this process (which owns the world, so one at a time), the
// runs in threads. roots[i] is career i's game folder, its SAVE folder with
// the intro mark. `world` (when given) is called with true before a stage's
// scripts are made and with false after: a test starts its headless
// platform only for that, as a started platform's watchdog takes the long
// waits on the runs for a loop that never pumps.
inline void play_careful_careers(std::vector<CarefulCareer>& careers, const std::vector<std::filesystem::path>& roots,
                                 int32_t stages, const CarefulRunner& run,
                                 const std::function<void(bool)>& world = {}) {
    for (const std::filesystem::path& root : roots) write_ordinary_intro_mark(root / "SAVE");
    for (int32_t stage = 1; stage <= stages; ++stage) {
        std::vector<std::string> scripts(careers.size());
        if (world) world(true);
        for (size_t i = 0; i < careers.size(); ++i)
            if (careful_career_goes_on(careers[i]) && careers[i].stage == stage - 1)
                scripts[i] = careful_stage_script(careers[i], roots[i]);
        if (world) world(false);
        std::vector<CarefulRun> runs(careers.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < careers.size(); ++i)
            if (!scripts[i].empty())
                threads.emplace_back([&, i, stage] {
                    runs[i] = run(i, stage, scripts[i], careful_stage_arguments(careers[i], stage));
                });
        for (std::thread& t : threads) t.join();
        for (size_t i = 0; i < careers.size(); ++i)
            if (!scripts[i].empty()) note_careful_stage(careers[i], runs[i].code, runs[i].trace);
    }
}

// A careful career as its traces tell it: the ordinary reading (money at
// each month's end, points and qualifying gap per season) and the team's
// strength after each season's last race.
struct CarefulReading {
    OrdinaryCareer career;
    std::vector<std::pair<int32_t, int32_t>> season_strength;   // year, strength after its last race
    int32_t strength = 0;                                      // after the last race read
};
inline CarefulReading read_careful_career(const CarefulCareer& c) {
    CarefulReading r;
    r.career = read_ordinary_career(c.trace, c.team);
    std::istringstream in(c.trace);
    std::string line;
    int32_t year = 0, races = 0;
    const std::string strength = "team-strength team " + std::to_string(c.team) + " strength ";
    while (std::getline(in, line)) {
        char month[16];
        long long money = 0;
        const size_t at = line.find(' ');
        if (at == std::string::npos) continue;
        const std::string rest = line.substr(at + 1);
        if (std::sscanf(rest.c_str(), "books %15s money %lld", month, &money) == 2 && month[2] == '.') {
            year = std::atoi(month + 3);
        } else if (rest.rfind(strength, 0) == 0) {
            r.strength = std::atoi(rest.c_str() + strength.size());
            if (++races % 17 == 0) r.season_strength.emplace_back(year, r.strength);
        }
    }
    return r;
}

// How the career ended, in words: it lasted the stages it was given, the
// bank ended it, a stage could not be set up, or a script stopped (and
// where).
inline std::string careful_career_end(const CarefulCareer& c, const CarefulReading& r, int32_t stages) {
    if (r.career.career_ended) return "the bank ended the career";
    if (!c.failed.empty()) return "stopped before stage " + std::to_string(c.stage + 1) + ": " + c.failed;
    if (c.code != 0) return "stage " + std::to_string(c.stage) + " stopped (code " + std::to_string(c.code) + ") at: " + r.career.last_line;
    return c.stage >= stages ? "lasted" : "stopped after stage " + std::to_string(c.stage);
}
