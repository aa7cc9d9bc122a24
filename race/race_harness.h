// A headless race session: the session reset a weekend makes, then the
// caller's part of every step exactly as the session screens do it (the
// clocks, the time left, the step, the human cars' pit-stop check with an
// automatic stop, the standings). Used by the tests and the benchmark; the
// world's tables and the game folder's root must be in place.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

struct HarnessSession {
    int32_t track = 1;         // race number 1..17
    uint32_t seed = 1;         // the game's generator at the reset
    SessionKind session_kind = SessionKind::Race;
    int32_t race_laps = 0;     // 0: the track's own
    int32_t human_team = 0;    // a team whose two cars player 1 runs; 0 none
    int32_t rubber_band = 50;  // the computer teams' handicap, a new game's
    // false: the cars keep the wings they have. Only for a start that reads
    // the track and seats the cars before a second, full one: the search is
    // most of a start's time, and the full start searches again anyway.
    bool search_wings = true;
};

// Loads the track, prepares the cars as a weekend does (wing search,
// weekend preparation, session reset, the scene's overtaking zones), places
// them on the grid (race) or in their boxes (practice) and plans stops and
// runs.
void start_harness_session(const HarnessSession& session);
// The race as it is played: the harness's weekend preparation (the human
// cars' default plans), the computer cars' qualifying laps for the grid, the
// player's cars refuelled as automatic refuelling does, then the race
// session screen's start (begin_live_race: init_session's grid and shown
// cars, the live race's cars). Every car of a team starts.
void start_played_race(const HarnessSession& session);
// One step with the caller's part; false once the session is over.
bool run_harness_step();
// Steps until the session is over or max_steps are done; returns the steps.
int64_t run_harness_session(int64_t max_steps);
