// Script pieces of a player's seasons, for the tests that play them through
// the screens from a quick start (the trip from the ramp is
// program_run_support.h's depart_script): the sponsors signed at the
// headquarters, the section leaders' delegation, tyres bought in the parts
// store; and what the new year asks of a player: drivers, an engine
// supplier and sponsors for the seasons to come, and a save from a hub.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// A click and the ticks to wait after it.
std::string season_click(int x, int y, int wait = 10);

// The notices after a race (films and pictures), each clicked away beside
// every hot zone of the screen that follows.
constexpr const char* kCloseRaceNotices = "wait 100\nclick 20 140\nwait 30\nclick 20 140\nwait 30\nclick 20 140\n";

// From the headquarters' sponsors door to the contacts; each signing courts a
// contact row (after scrolling the list down), offers the areas of the car by
// their boxes, negotiates one round and accepts; then back to the hub.
struct SeasonSponsor {
    int scroll, row;
    std::vector<int> areas;
};
std::string sign_sponsors_script(const std::vector<SeasonSponsor>& sponsors);

// The project's recipe season opens a quick-started game at the
// headquarters: five sponsors signed (their money carries the team through
// the year's costs and its credit rating), to the development site, the
// leaders' spending switched off but the technical director's, a set of
// each compound bought in the parts store, and the first trip.
std::string recipe_season_opening_script();
// The recipe season through the screens: the opening, then each race's
// weekend, its notices closed, a set of each compound bought and the next
// trip, up to `races` races; the program quits after the last one's notices.
// It runs with --clock 1000 and the intro mark in the SAVE folder
// (kRecipeSeasonArguments). Rain that starts in a race puts it at the
// slowest speed, where its two hours take up to 720,000 ticks (the script
// waits for them): a season with two such races passes a headless run's
// default limit of three hours, so the run gets a limit of its own.
std::string recipe_season_script(int races = 17);
constexpr const char* kRecipeSeasonArguments = "NOVIDEO --clock 1000 --max-ticks 100000000 --quick-start 9";

// The section leaders' building from the development site: the delegation
// of each job given switched over, back to the site.
std::string switch_leaders_script(std::initializer_list<int> jobs);
// A click on the middle of the section leaders' button `id` (1 the
// headquarters, 3 the ramp, 4 the assembly hall, 5 the set-up, 6 back).
std::string leaders_button_click(int id);

// The parts store's counter: "+" on the given compounds, "Buy tyres" (the
// order stays as it is for the next visit), back to the site.
std::string buy_tyres_script(std::initializer_list<int> more);
// In the parts store, the counter's "+" of compound 1..5 held until it has
// counted ten sets (one at the press, nine more as it repeats).
std::string tyre_counter_ten_more(int compound);

// The season's end at the headquarters: the rule notice's box and the new
// regulations closed.
std::string close_new_regulations_script();

// Options opened from the hub on show (the headquarters or the development
// site), the game saved into slot 1..5 under the name, back to the hub.
std::string save_game_script(bool at_site, int slot, const std::string& name);

// At the development site in the summer, before the computer teams sign
// their drivers for the next season in October: the team's own first
// driver is signed for two more seasons, from the driver market the status
// panel's light opens (which leaves to the headquarters); back at the site.
std::string keep_first_driver_script();
// The same for the team whose logo is the strip's logo-th (0..6: its place
// in the championship list), its first or both race drivers.
std::string keep_drivers_script(int logo, int drivers);
// The new year as a player meets it at the headquarters after the season's
// end: in November a free driver is signed for the next two seasons in the
// seat of the second (who leaves); on the date's month step to
// December, when the engine supplier's letter says the contract ends with
// the year, the contract is ended and another engine supplier signed for the
// next two seasons; a month on, in January, the sponsors most willing sign
// for two seasons; back at the headquarters.
std::string new_year_script();
// Its pieces: the November driver; at the headquarters, once the letter
// announced the engine contract's end, the contract ended and a new engine
// supplier signed.
std::string new_driver_script();
std::string sign_engine_supplier_script();

// A saved game chosen on the start menu's load screen (slot 1..5); the
// script goes on when the hub it was saved at (its picture) shows.
std::string load_from_start_menu_script(int slot, const char* hub);
