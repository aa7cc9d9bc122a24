// The race weekend as main state 2 runs it.
//
// Standing in until the race weekend's screens are built: the weekend loads
// its track (a bad track file ends the program there), takes the week's
// calendar events off, runs the wing search, prepares the cars, rolls the
// weather, runs training, qualifying (the computer cars' laps) and warm-up
// without screens, lines the cars up, moves the clock past the race and
// hands one result per race to the evaluation: the script's in tests, the
// race through the session step when g_live_race_step_cap is set, else the
// off-screen race of a race nobody watches. A test drive runs nothing.
#pragma once
#include <cstdint>

// Set to end the running session (the hot-seat time-up and the options
// screen's quit set it).
extern int32_t g_session_over;

// Runs the weekend from its first sub-state (main passes 100) until it ends;
// when main state 2 is still set at its end, the game goes on at the
// development site.
void run_race_weekend(int32_t first_state);
// 1 while a weekend screen shows the players' colour blocks in its palette.
extern int32_t g_player_colours_shown;

// A scripted result the stand-in books instead of racing: race entries in
// finishing order with their fate (tests). Retired cars are put behind
// every finisher whatever the script says.
struct PlaceholderFinish {
    int32_t entry;
    int32_t fate;   // 0 finished, 1 retired, 2 disqualified
};
constexpr int kPlaceholderEntries = 30;
extern PlaceholderFinish g_scripted_result[kPlaceholderEntries];
extern int32_t g_scripted_result_count;

// Builds the race's result order from the script and evaluates it (mode 0
// live, 1 off-screen). The evaluation moves the race number on, and the
// weekend takes its race-day event off first, so the off-screen race of the
// same week cannot book it again.
void run_placeholder_race(int32_t mode);
// Steps a race of the stand-in weekend may run through the session step
// (enough for the two hours a race may last); 0 books the off-screen race
// instead, as for a race nobody watches (tests that need many cheap
// seasons).
extern int32_t g_live_race_step_cap;
