// Words of the race weekend's flow between its sessions: who plays the
// next session, what the hub opens by itself, and the session end's marks.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

#include "world/calendar.h"   // kWeekendSessions

// The weekend's session steps (g_weekend_session) of the qualifying and the race.
constexpr int32_t kQualifyingSession = 4, kRaceSession = 6;

extern int32_t& g_human_player_count;     // human players taking part in the weekend
extern int32_t& g_hub_auto_request;       // screen code the hub opens by itself; 0 none
extern int32_t& g_switch_player_pending;  // the next hub entry hands the turn on
extern int32_t& g_new_turn;               // the next hub entry shows the turn screen
extern int32_t& g_session_prompt;         // the overview asks for the next session
extern int32_t& g_test_session_flag;      // the running session is a test run's
extern int32_t& g_race_started;
extern int32_t& g_session_started;        // a session of the day has been started
extern int32_t& g_turn_end_fade;          // the turn ended inside a session: fade at the hub

// The weekend's flow words between its hub and its screens.
extern int32_t& g_weekend_active;         // 1 from the weekend's entry to its exit
extern int32_t& g_weekend_hub_done;       // the hub's done flag
extern int32_t& g_hub_follow_request;     // follow-on code of the hub's last runner
extern int32_t& g_weekend_day_start;      // the next hub entry runs the clock to the next weekend day
extern WeekendState& g_return_screen;     // sub-state of the screen that opened the current one
extern WeekendState& g_weekend_return_state;  // sub-state the pit and participants screens return to
extern int32_t& g_palette_replaced;       // a sub-screen replaced the palette: the hub reloads its own
extern int32_t& g_telemetry_fresh;        // the next telemetry screen is entered from outside
extern int32_t& g_workshop_code;          // screen code of the weekend workshop (104 or 105)
extern int32_t& g_garage_session_request; // the "GARAGE" screen starts its session on entry
extern int32_t& g_weekend_saved_players;  // the player count on entry (the race number: world/weekend_state.h)

// The weekend overview and the session start (per player: the skip flags and
// the lock live in the player's block).
extern int32_t (&g_session_skip)[kWeekendSessions + 1]; // index = session 1..6; the player sits it out
extern int32_t& g_overview_locked;       // the turn time ran out: the overview's buttons do nothing
extern int32_t& g_skip_session_pending;   // the start confirmation met a skipped session
extern int32_t& g_too_few_qualified;      // the qualifying results reinstated cars
extern int32_t& g_timing_list_top;        // first row (1..16) of the overview's standings
extern int32_t& g_overview_open;          // 1 while the overview runs
extern int32_t& g_session_runs_made;      // the computer cars' runs of the coming session are made

// The file's words back to their start-up values.
void reset_weekend_words_record();
