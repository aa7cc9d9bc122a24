// The bookkeeping of the qualifying's and the race's results: the
// disqualified cars put back, the order and the grid, who qualified (the
// 107 % rule and the 15-driver minimum), the race's result record, the
// human teams' prize money, premiums and transport cost, the clock and the
// weekend's session. It runs once per session, however often the results
// screen is built.
#pragma once
#include <cstdint>

constexpr int32_t kResultRows = 24;
constexpr int32_t kResultTextSize = 24;
constexpr int32_t kQualifyingPrizeStep = 5000;
constexpr int32_t kRacePrizeStep = 15000;

// One row of the results table: the race entry at a place and its text.
struct ResultRow {
    int32_t entry;                      // -1 none
    char text[kResultTextSize];
};
extern ResultRow (&g_result_rows)[kResultRows];
extern int32_t& g_result_row_count;
// The weekend session whose results were booked (0 none this weekend).
extern int32_t& g_results_booked;
// Set by the race when its winner's lap was taken back because every other
// car was lapped: the results do not take it back once more.
extern int32_t& g_winner_lap_taken_back;

// Books the session's results (4 qualifying, 6 race: g_weekend_session
// minus one after the session's end) once; returns 1 when it booked now.
int32_t book_session_results(int32_t session);
// The prize of a 0-based place: (cars + 1 - place) steps, so that with 24
// cars the winner earns 25 steps and the last 2.
int32_t session_prize(int32_t position, int32_t step);

// The file's words back to their start-up values.
void reset_session_results_words();
