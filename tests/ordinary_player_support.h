// An ordinary player's seasons through the screens, as a headless script of
// the game program: a quick-started game with the new game's settings and
// delegation, the two best sponsor offers of January signed at the
// headquarters, and every race's trip made from the transporter ramp (the
// technical director loads it) and raced as weekend_script() does (on race
// day the pit wall's automatic tactics for both cars and automatic
// refuelling); nothing else. The tests' careers and `./bench.sh economy` play it.
//
//     // the platform started over the generated game folder (HeadlessPlatform(true)):
//     const std::string script = ordinary_season_script(team, 17);
//     Program p;   // its game folder
//     p.run(script, ordinary_season_arguments(team), "season");
//
// A second season goes on from the end of the first: ordinary_trips_script(1,
// 17) again (its trips need no sponsors signed anew while the contracts run).
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "office/advert_areas.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "season_script_support.h"
#include "weekend_script_support.h"
#include "world/contracts.h"
#include "world_game_support.h"

// The teams of the ordinary careers: a top team, a midfield team and a
// back-marker of the championship.
constexpr int32_t kOrdinaryTopTeam = 3;
constexpr int32_t kOrdinaryMidfieldTeam = 5;
constexpr int32_t kOrdinaryBackMarkerTeam = 9;

// A sponsor the ordinary player signs: where the contacts (sorted by class)
// show it, and the areas of the car it gets.
struct OrdinarySponsor {
    int32_t sponsor = 0;
    int32_t amount = 0;   // its yearly offer
    int32_t scroll = 0;   // clicks on the list's down arrow
    int32_t row = 0;      // 0..2
    std::vector<int32_t> areas;
    int32_t period = 1;   // seasons of the contract (1..3)
};

// The two best offers the contacts list shows in January, for the current
// team of the world as it stands (a new game's): the highest yearly offers of
// sponsors that talk (mood below 5), one main sponsor at most; each gets the
// free areas of most value until they are worth more than 1.2 times the
// offer's threshold, so that one round of talks gives the best answer.
inline std::vector<OrdinarySponsor> choose_ordinary_sponsors() {
    std::vector<OrdinarySponsor> chosen;
    std::vector<bool> taken(sponsor_layout::kAreas + 1, false);
    for (int32_t a = 1; a <= sponsor_layout::kAreas; ++a) taken[a] = advert_area_state(a) != 0;
    const int32_t level = advert_area_level();
    std::vector<int32_t> signed_here;
    bool main_taken = false;
    for (int32_t round = 0; round < 2; ++round) {
        int32_t list[kSponsorListSize];
        const int32_t n = list_sponsor_records(kListSponsors, kSortByClass, list, 0);
        int32_t best = -1, best_amount = 0;
        for (int32_t i = 0; i < n; ++i) {
            const SponsorRecord& s = g_sponsors[list[i]];
            if (s.mood >= 5 || (main_taken && s.kind == kSponsorKindMainSponsor)) continue;
            const int32_t amount = sponsor_offer_amount(s.level, s.mood);
            if (amount > best_amount) best = i, best_amount = amount;
        }
        if (best < 0) break;
        OrdinarySponsor o;
        o.sponsor = list[best];
        o.amount = best_amount;
        o.scroll = std::max(0, best - 2);
        o.row = best - o.scroll;
        const SponsorRecord& s = g_sponsors[o.sponsor];
        const int64_t wanted = sponsor_offer_threshold(best_amount, s.mood) * 6 / 5;
        std::vector<int32_t> areas;
        for (int32_t a = 1; a <= sponsor_layout::kAreas; ++a)
            if (!taken[a]) areas.push_back(a);
        std::stable_sort(areas.begin(), areas.end(),
                         [](int32_t a, int32_t b) { return advert_area_class(a) > advert_area_class(b); });
        int64_t value = 0;
        for (int32_t a : areas) {
            if (value > wanted) break;
            o.areas.push_back(a);
            taken[a] = true;
            value += advert_class_value(level, advert_area_class(a));
        }
        main_taken = main_taken || s.kind == kSponsorKindMainSponsor;
        // Signed, it leaves the list of free sponsors.
        g_sponsors[o.sponsor].contract_state = 1;
        signed_here.push_back(o.sponsor);
        chosen.push_back(o);
    }
    for (int32_t s : signed_here) g_sponsors[s].contract_state = 0;
    return chosen;
}

inline std::string ordinary_click(int32_t x, int32_t y, int32_t wait = 10) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(wait) + "\n";
}

// From the headquarters' hub to the sponsors' contacts (sorted by class when
// asked); each sponsor courted in its row, its areas offered, one round of
// talks and the contract signed; back to the hub. Back from an offer the
// contacts keep the first row they showed: the arrows go from there to the
// next sponsor's row.
inline std::string court_sponsors_script(const std::vector<OrdinarySponsor>& sponsors, bool sort_by_class) {
    namespace L = sponsor_layout;
    const auto mid = [](const L::Rect& r, int32_t wait = 10) {
        return ordinary_click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, wait);
    };
    std::string s = "click 180 380\nwait_picture 0x356405\nwait 30\nclick 390 249\nwait 10\nclick 438 282\n"
                    "wait_picture 0x137CD1F\nwait 30\n";
    if (sort_by_class)
        s += ordinary_click(L::kContactsSortX[kSortByClass - 1] + L::kSortW / 2, L::kContactsSortY + L::kSortH / 2);
    int32_t first = 0;   // the list's first row shown
    for (const OrdinarySponsor& sp : sponsors) {
        for (; first < sp.scroll; ++first) s += mid(L::kContactsDown);
        for (; first > sp.scroll; --first) s += mid(L::kContactsUp);
        s += ordinary_click(159, L::kContactRowY[sp.row] + 25, 30) + mid(L::kContactsOffer, 0) +
             "wait_picture 0x13CE504\nwait 40\n";
        for (int32_t a : sp.areas) {
            const L::Box b = L::kAreaBoxes[a];
            s += ordinary_click(b.x + b.w / 2, b.y + b.h / 2);
        }
        for (int32_t p = 1; p < sp.period; ++p) s += mid(L::kOfferPeriodUp);
        s += mid(L::kOfferNegotiate, 30) + mid(L::kOfferAccept, 0) + "wait_picture 0x137CD1F\nwait 30\n";
    }
    return s + mid(L::kRoomLeave, 0) + "wait_picture 0x4ED5DB\nwait 30\n";
}

// One trip from the development site's hub: the ramp, the loading requester
// (the technical director loads the cars, tyres and spares as it opens),
// `months` month steps of its date, the cars' view whose day steps let time
// pass until the trip falls due (then it closes; the steps left land on no
// button), the depart button; then the weekend (the notice of a field
// widened to fifteen answered as it comes) and the race's notices at the
// site.
inline std::string ordinary_trip_script(int32_t months = 0) {
    std::string s = "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n";
    for (int32_t m = 0; m < months; ++m) s += "click 470 27\nwait 20\n";
    s += "click 412 286\nwait_picture 0x14BDC83\nwait 30\n";
    for (int32_t d = 0; d < 25; ++d) s += "click 548 418\nwait 8\n";
    s += "click 372 417\nwait 30\n" + weekend_script(900000, true);
    return s + "wait 100\nclick 20 140\nwait 30\nclick 20 140\nwait 30\nclick 20 140\nwait 100\n";
}

// Races first .. last from the development site; the first race of a season
// waits `first_months` months (from 2 January at a new game; 1 after
// ordinary_year_end_script()) before the days are let pass.
inline std::string ordinary_trips_script(int32_t first, int32_t last, int32_t first_months = 2) {
    std::string s;
    for (int32_t race = first; race <= last; ++race) s += ordinary_trip_script(race == 1 ? first_months : 0);
    return s;
}

// At the site: rounds of ten days let pass from the ramp's loading
// requester (the letters that arrive meanwhile leave it open).
inline std::string ordinary_days_script(int32_t rounds) {
    std::string s;
    for (int32_t round = 0; round < rounds; ++round) {
        s += "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait 60\n";
        for (int32_t d = 0; d < 10; ++d) s += "click 448 27\nwait 20\n";
        s += "click 266 417\nwait 60\nclick 479 422\nwait_picture 0x2E6694\nwait 30\n";
    }
    return s;
}
// The season's end at the headquarters: the notice of the new regulations
// answered; on their screen the designs (and with them the parts) that
// break them erased, the warning answered, the screen left.
constexpr const char* kOrdinaryNewRegulations =
    "wait_picture 0x117C2DA 20000\nwait 40\nclick 265 229\nwait 40\nclick 208 371\nwait 40\nclick 376 230\nwait 40\n"
    "click 487 442\nwait_picture 0x4ED5DB\nwait 30\n";
// After the season's last race: the new regulations at the headquarters;
// then at the site seven rounds of days from early November into January
// (the year's books closed, the next season begun); the script ends at the
// site.
inline std::string ordinary_year_end_script() {
    return std::string(kOrdinaryNewRegulations) + "click 400 458\nwait_picture 0x2E6694\nwait 50\n" +
           ordinary_days_script(7);
}

// The ordinary player's game folder has seen the long intro once: its SAVE
// folder holds the intro mark, and the start plays the short intro, which
// seeds the dice from the clock of --clock. The tests and the benchmark write
// it alike, so the same script plays the same career in both.
inline void write_ordinary_intro_mark(const std::filesystem::path& save_folder) {
    std::ofstream(save_folder / "INTRO.INF", std::ios::binary) << '\1';
}

// The program's arguments for the ordinary player's quick-started game, its
// dice thrown from `clock`.
inline std::string ordinary_season_arguments(int32_t team, int32_t clock = 1000) {
    // A season is months of game time, far beyond a headless run's default limit.
    return "NOVIDEO --clock " + std::to_string(clock) + " --max-ticks 100000000 --quick-start " + std::to_string(team);
}

// The whole script of a first season of `races` races with team `team`
// (the headquarters, the sponsors, the gate to the site, the trips). It sets
// the world of this process up as the quick start does (to choose the
// sponsors): the headless platform must be started over the generated game
// folder, and the world's tables are the new game's afterwards.
inline std::string ordinary_season_opening_script(int32_t team) {
    start_one_player_world(team);
    return "wait_picture 0x4ED5DB\nwait 30\n" + court_sponsors_script(choose_ordinary_sponsors(), true) +
           "click 400 458\nwait_picture 0x2E6694\nwait 50\n";
}
inline std::string ordinary_season_script(int32_t team, int32_t races = 17) {
    return ordinary_season_opening_script(team) + ordinary_trips_script(1, races);
}

// What the trace tells of an ordinary career (the trace's "books",
// "results" and "finance" lines).
struct OrdinaryCareer {
    std::vector<std::string> months;       // "MM.YYYY" of each month that ended
    std::vector<int64_t> month_money;      // the team's money at each month's end
    int32_t races = 0;                     // races whose results were booked
    int32_t starts = 0;                    // the player's cars that qualified
    int32_t finished = 0;                  // of those, not out at the end
    int32_t points = 0;
    std::map<int32_t, int32_t> poles;      // team -> pole positions
    bool career_ended = false;
    std::string last_line;                 // the trace's last line (where a script stopped)
    // Per season (the year of the books last closed before its races): the
    // points and the player's cars' best qualifying laps against the pole.
    struct Season {
        int32_t year = 0, points = 0, laps = 0;
        double gap_percent_sum = 0.0;
        double qualifying_gap() const { return laps > 0 ? gap_percent_sum / laps : 0.0; }
    };
    std::vector<Season> seasons;
};

inline OrdinaryCareer read_ordinary_career(const std::string& trace, int32_t team) {
    OrdinaryCareer c;
    std::istringstream in(trace);
    std::string line;
    std::map<int32_t, int32_t> pole_of_race;
    int32_t year = 0, pole_time = 0;
    const auto season = [&c, &year]() -> OrdinaryCareer::Season& {
        if (c.seasons.empty() || c.seasons.back().year != year) c.seasons.push_back({year});
        return c.seasons.back();
    };
    while (std::getline(in, line)) {
        if (!line.empty()) c.last_line = line;
        const size_t at = line.find(' ');
        if (at == std::string::npos) continue;
        const std::string rest = line.substr(at + 1);
        char month[16];
        long long money = 0;
        int t = 0, car = 0, place = 0, out = 0, qualified = 0, retired = 0, points = 0, race = 0, driver = 0, time = 0;
        int grid = 0, best = 0;
        if (std::sscanf(rest.c_str(), "books %15s money %lld", month, &money) == 2 && month[2] == '.') {
            c.months.push_back(month);
            c.month_money.push_back(money);
            year = std::atoi(month + 3);
        } else if (std::sscanf(rest.c_str(), "results team %d car %d grid %d best %d", &t, &car, &grid, &best) == 4) {
            if (t == team && best > 0 && pole_time > 0) {
                season().gap_percent_sum += (best - pole_time) * 100.0 / pole_time;
                ++season().laps;
            }
        } else if (std::sscanf(rest.c_str(), "results team %d car %d place %d out %d qualified %d retired %d points %d", &t,
                               &car, &place, &out, &qualified, &retired, &points) == 7 && t == team) {
            c.starts += qualified != 0;
            c.finished += qualified != 0 && out == 0;
            c.points += points;
            season().points += points;
        } else if (rest.rfind("results team " + std::to_string(team) + " prize ", 0) == 0) {
            ++c.races;
        } else if (std::sscanf(rest.c_str(), "results pole race %d team %d driver %d time %d", &race, &t, &driver,
                               &time) >= 2) {
            pole_of_race[year * 100 + race] = t;   // a weekend may note its pole twice
            pole_time = time;
        } else if (rest == "finance career ended by debt") {
            c.career_ended = true;
        }
    }
    for (const auto& [r, t] : pole_of_race) ++c.poles[t];
    return c;
}

// The program's arguments for a run that starts on the start menu (a saved
// game loaded there).
inline std::string ordinary_second_season_arguments() { return "NOVIDEO --clock 2000 --max-ticks 100000000"; }

// Two seasons of the ordinary player, in three runs of the program (the
// second season's sponsors are chosen, as in the first, from the world as
// January shows it: the game saved then, loaded here). The race seats'
// contracts end with the year, so the player keeps a team for the next:
// 1. the first season; in August (after race 11) both race drivers signed
//    for the seasons ahead (the team's logo among the first seven of the
//    driver market's strip); at the season's end (late October) the new
//    regulations, the game saved at the headquarters into slot 1; at the
//    site fifty days into December,
//    where the engine supplier's letter has announced the contract's end;
//    at the headquarters the contract ended and a new engine supplier
//    signed; at the site thirty days into January (the books closed, the
//    season begun), the game saved there into slot 2;
// 2. (slot 2 loaded in this process: ordinary_second_season_script)
// 3. slot 2 from the start menu, at the headquarters the two best sponsor
//    offers of January, races 1..9, the game saved at the site into slot
//    3, races 10..17, the new regulations and the game saved at the
//    headquarters into slot 4 (the tests race fewer and save earlier).
constexpr const char* kOrdinarySiteToHeadquarters = "click 220 460\nwait_picture 0x4ED5DB\nwait 60\n";
constexpr const char* kOrdinaryHeadquartersToSite = "click 400 458\nwait_picture 0x2E6694\nwait 50\n";
// From the headquarters after the season's end: fifty days into December at
// the site, the engine supplier at the headquarters, thirty days into
// January at the site.
inline std::string ordinary_new_year_script() {
    return kOrdinaryHeadquartersToSite + ordinary_days_script(5) + kOrdinarySiteToHeadquarters +
           sign_engine_supplier_script() + kOrdinaryHeadquartersToSite + ordinary_days_script(3);
}
inline std::string ordinary_first_season_script(int32_t team) {
    const std::string opening = ordinary_season_opening_script(team);
    int32_t logo = 0;
    while (logo < kChampionshipTeams - 1 && g_team_list[logo + 1] != team) ++logo;
    return opening + ordinary_trips_script(1, 11) + keep_drivers_script(logo, 2) + ordinary_trips_script(12, 17) +
           kOrdinaryNewRegulations + save_game_script(false, 1, "Season 1997") + ordinary_new_year_script() +
           save_game_script(true, 2, "January 1998") + "quit\n";
}
// The world of this process must be the game of slot 2 (loaded). The
// season up to race `last`, the game saved into slot 3 after race `saved`
// (at most `last`), named "Race N".
inline std::string ordinary_second_season_script(int32_t last = 17, int32_t saved = 9) {
    std::string s = load_from_start_menu_script(2, "0x2E6694") + kOrdinarySiteToHeadquarters +
                    court_sponsors_script(choose_ordinary_sponsors(), true) + kOrdinaryHeadquartersToSite +
                    ordinary_trips_script(1, saved, 1) +
                    save_game_script(true, 3, "Race " + std::to_string(saved)) + ordinary_trips_script(saved + 1, last);
    if (last == 17) s += kOrdinaryNewRegulations + save_game_script(false, 4, "Season 1998");
    return s + "quit\n";
}
