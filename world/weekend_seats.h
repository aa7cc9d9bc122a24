// What a player who joins the game needs of a race weekend or test run that
// runs meanwhile: the weekend keeps its own count and list of the players,
// which it gives back when it ends. race/ fills the slots at start-up; call
// them through ask_service (world/service_calls.h), which answers 0 (no
// weekend runs) for an empty slot with the trace line
// `slot weekend-seat.<name> not installed`.
#pragma once
#include <cstdint>

// Where the weekend put a newcomer.
enum WeekendSeat : int32_t {
    kNoWeekendRuns = 0,
    // He stays at home as a player who did not travel: out of the weekend's
    // turns and sessions (his entry of g_player_team 0 while it runs, as
    // theirs), his cars out of its race, his team given back to the list of
    // players when it ends.
    kSeatedAtHomeDuringRaceWeekend = 1,
    // He is counted among the players the test run gives back when it ends.
    kSeatedDuringTestRun = 2,
};

struct WeekendSeatServices {
    // The team the running race weekend keeps aside for player id while he
    // takes no part in it; 0 for none, and when no race weekend runs.
    int32_t (*kept_team)(int32_t id);
    // Player id joins with the team (asked with the active player's record
    // live, before the newcomer is set up): the weekend that runs takes him
    // as the answer says.
    int32_t (*seat_newcomer)(int32_t id, int32_t team);
};
extern WeekendSeatServices g_weekend_seat_services;
