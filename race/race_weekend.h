// The race weekend as main state 2 runs it, and the weekend without screens.
//
// run_race_weekend is the weekend's state machine: its hub, its sub-states
// (one screen each), hot seat inside the weekend and the test run's car
// slots. The "GARAGE" screen (race/garage_session_screen.h) runs training,
// qualifying and warm-up through the session halves below; the race session
// screen (race/race_session_screen.h) runs the race.
//
// run_unseen_weekend is the whole weekend without screens, for tests that
// book many races: it loads its track, takes the week's calendar events
// off, runs the wing search, prepares the cars, rolls the weather, runs
// training, qualifying (the computer cars' laps) and warm-up, lines the
// cars up, moves the clock past the race and hands one result per race to
// the evaluation: the script's in tests, the race through the session step
// when g_live_race_step_cap is set, else the off-screen race of a race
// nobody watches. A test drive runs nothing.
#pragma once
#include <cstdint>

#include "race/race_session.h"
#include "world/weekend_state.h"

#include "engine/game_date.h"

// g_session_over (race/race_session.h) ends the running session: the
// hot-seat time-up and the options screen's quit set it.

// Runs the weekend from its first sub-state (main passes 100) until it ends;
// when main state 2 is still set at its end, the game goes on at the
// development site.
void run_race_weekend(WeekendState first_state);
// Fills the slots through which a player who joins while a weekend runs
// is seated (world/weekend_seats.h).
void install_weekend_seats();
// The whole weekend without screens (above), from the same first sub-state.
void run_unseen_weekend(WeekendState first_state);
// The end of a session (1..5) a screen showed: end_session, which moves the
// weekend on, and after the qualifying its order kept for the race's grid.
void finish_weekend_session();
// The race session screen's race after init_session: each car's first lap
// figures with the fuel it starts on (the players' cars keep their race
// entries' plans and their set-ups' fuel) and the race's time; after the
// last step end_session, the result order (finishers first) and the race
// day's evening.
void prepare_live_race_cars();
void close_live_race();
// The race begins as the race session screen begins it: the cars that
// qualified (every car of a team when no qualifying was booked) take the
// grid of the kept order through init_session, with their actors shown,
// and the live race's cars are prepared.
void begin_live_race();
// The qualifying order kept for the race's grid back into g_result_order
// (nothing when no qualifying was kept).
void restore_kept_grid();
// The qualifying's final order (after the results) kept as the race's grid.
void keep_grid_from_result_order();
// A new weekend keeps no grid of the last one.
void forget_unseen_grid();
// The days pass on the clock up to the target, so that every daily, monthly
// and yearly update runs as on any other day; an event its handler leaves
// pending is taken off (traced).
void run_clock_until(const GameDate& target);
// The same inside the weekend, whose clock is held between its steps; the
// session start the events announce is taken as begun.
void run_weekend_clock_until(const GameDate& target);
// 0:00 of the race's week plus the hours given.
GameDate race_week_time(int32_t hours);
// 1 while a weekend screen shows the players' colour blocks in its palette.
extern int32_t& g_player_colours_shown;

// A scripted result the unseen weekend books instead of racing: race
// entries in finishing order with their fate (tests). Retired cars are put behind
// every finisher whatever the script says.
struct ScriptedFinish {
    int32_t entry;
    int32_t fate;   // 0 finished, 1 retired, 2 disqualified
};
constexpr int kScriptedFinishes = 30;
extern ScriptedFinish (&g_scripted_result)[kScriptedFinishes];
extern int32_t& g_scripted_result_count;

// Builds the race's result order from the script and evaluates it (mode 0
// live, 1 off-screen). The evaluation moves the race number on, and the
// weekend takes its race-day event off first, so the off-screen race of the
// same week cannot book it again.
void run_scripted_race(int32_t mode);
// Steps a race of the unseen weekend may run through the session step
// (enough for the two hours a race may last); 0 books the off-screen race
// instead, as for a race nobody watches (tests that need many cheap
// seasons).
extern int32_t& g_live_race_step_cap;

// The file's own words back to their start-up values.
void reset_race_weekend_words();

// The file's words back to their start-up values.
void reset_race_weekend_record();
