// What the driver and engineer markets share: the person list a market
// browses and its filling and sorting, the cards' word tables, the seat
// tests on the current team, the refusals before a negotiation opens and
// the release against a compensation.
#pragma once
#include <cstdint>

constexpr int32_t kPersonRows = 100;
// DriverRecord or EngineerRecord indices in display order, ended by 0.
extern int32_t (&g_person_rows)[kPersonRows];
extern int32_t& g_driver_row_count;
extern int32_t& g_engineer_row_count;

// The last arguments of the fills.
constexpr int32_t kAllTeams = 255;   // the fills' team: every team's people
struct DriverFilter {
    int32_t team;       // 255 all teams, 0 drivers without a team
    int32_t kind;       // 1 established, 3 all, other values newcomers
    int32_t contract;   // 3 all, 4 free only, 19 not free, other values none
    int32_t sort;       // 5 surname, 6 career points, 7 salary, other values index order
};
struct EngineerFilter {
    int32_t team;       // 255 all teams
    int32_t job;        // 3 all jobs, v: job v - 13
    int32_t free;       // 3 all, 4 free only, other values none
};
extern DriverFilter& g_driver_filter;
extern EngineerFilter& g_engineer_filter;

// Fill g_person_rows and return the count. A single team's drivers come in
// race-seat order (car number), the others after them in index order.
// Sorts swap only strictly misordered neighbours, so equal keys keep their order.
int32_t fill_driver_rows(int32_t team, int32_t kind, int32_t contract, int32_t sort);
int32_t fill_engineer_rows(int32_t team, int32_t job, int32_t free);
// The first list position whose driver's surname equals text (case aside); -1 for none.
int32_t find_row_by_surname(const char* text);

// Word tables of the cards (index 0 a single space); out-of-range values show the space.
const char* nationality_word(int32_t n);
const char* character_word(int32_t n);
const char* job_title(int32_t job);
const char* section_word(int32_t job);
constexpr int32_t kNationalities = 23;

// Seat tests on the current team.
bool has_driver_vacancy_now();
bool has_driver_vacancy_next_season();
int32_t find_team_driver_slot(int32_t driver);   // 1..5, 0 when not ours
int32_t find_test_slot(int32_t driver);          // 2..4 for slots 3..5; driver 0: the first empty one

// Why a negotiation does not open, in the markets' order of checks.
enum class MarketRefusal {
    none,              // open the room
    test_run,          // the team's drivers (or its technical director) are away on a test run
    not_interested,    // refusal mark
    nobody,            // empty position
    contract,          // more than 12 contract months left
    retiring,
    signed_with_us,    // already our next-season entry
    all_filled,        // drivers: no vacancy now and none next season
    no_next_season,    // drivers: under contract, a vacancy now but none next season
    signed_elsewhere,  // signed by a team for next season
    test_driver,       // drivers: under contract as a test driver of his team
    no_section_vacancy,// engineers: the job is filled beyond 12 months or promised
};
// The checks of the driver market for driver d (0 = empty position); sets
// g_replaced_seat and g_next_season_warned as the market does.
MarketRefusal check_driver_negotiation(int32_t d);
MarketRefusal check_engineer_negotiation(int32_t e);
// The refusal's three box lines for the person.
struct MarketRefusalLines {
    char line[3][64];
};
void market_refusal_lines(MarketRefusal r, bool driver, int32_t person, MarketRefusalLines& out);
// Shows the refusal's box for the person (traced); nothing for none.
void show_market_refusal(MarketRefusal r, bool driver, int32_t person);

// The compensation a release costs: salary / 26 x months left, cut to
// thousands; 150,000 when that is 0.
int32_t compute_release_compensation(int32_t salary, int32_t months);
// Asks for the compensation; accepted, the person leaves the current team
// and the money goes to ledger entry 23; declined, his motivation is
// divided by 6. Returns 1 when he was released.
int32_t release_driver_for_compensation(int32_t d);
int32_t release_engineer_for_compensation(int32_t e);

// True while the current team's cars are away on a test run.
bool test_run_in_progress();

void reset_person_lists();

// The file's words back to their start-up values.
void reset_person_lists_record();
