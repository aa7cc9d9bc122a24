// Hot seat: the turn words of several players at one machine and the
// global checks every screen loop runs at the end of its frame.
#pragma once
#include <cstdint>

extern int32_t& g_hot_seat;                // 1 while more than one player plays
extern int32_t& g_turn_signal;             // 1 = the active player's time is up, or a change below
constexpr int32_t kTurnSignalNewYear = 9000;  // change of player at the new year
constexpr int32_t kTurnSignalRaceDay = 9999;  // change of player on race day
extern int32_t& g_turn_time_minutes;       // playing time of a turn
extern int32_t& g_weekend_turn_minutes_a;  // of a turn in a race weekend's sessions
extern int32_t& g_weekend_turn_minutes_b;  // of a turn during a test drive
extern int32_t& g_weekend_session;         // the race weekend's session step (4 and 6 hide the turn bar)
extern int32_t& g_time_up_handled;         // the end of this turn's playing time was acted on
extern int32_t& g_turn_time_up;            // hub runners return without opening their screen

// The race weekend's part of a turn's end (its next step, the session's
// end); the race folder fills it. Empty: traced and skipped.

// Rule-change notice, end of the hot-seat turn, change of player.
void check_global_events();

// The active player's transporter has left for the race: his turn ends.
// With several players the player is packed; unless he held the last turn
// position the next player is unpacked and his turn starts at his location
// (returns 0); after the last position a new turn order is dealt, its first
// player unpacked and the race weekend starts (returns 1, as with one player).
int32_t end_turn_at_departure();

// 1 when the active player moves the shared world in this clock advance:
// always with one player left; with several, when every other player's
// saved date lies on a later day (the player furthest behind moves it).
int32_t players_in_step();

// 1 when every other player's saved date lies in the active player's year
// or later (always with one player left): the last to cross 1 January has
// seen every player begin the new season.
int32_t others_in_this_year();

// The file's words back to their start-up values.
void reset_hot_seat_words();
