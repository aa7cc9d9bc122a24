// The human players: their teams and the hot-seat turn order.
#pragma once
#include <cstdint>

constexpr int kMaxPlayers = 4;

extern int32_t& g_player_count;                   // human players 1..4
extern int32_t& g_players_left;                   // players still in the game
extern int32_t (&g_player_team)[kMaxPlayers + 1];   // team of player id 1..4, 0 none
extern int32_t (&g_turn_order)[kMaxPlayers + 1];    // player ids at turn positions 1..4, 0 empty
extern int32_t& g_turn_position;                  // 1..players
extern int32_t& g_current_team;                   // the team of the player whose turn it is

// 1 when the team is run by one of the four player ids.
int32_t is_human_team(int32_t team);
// The player id (1..4) that runs the team, 0 for a computer team (or team 0).
int32_t player_of_team(int32_t team);

// Deals a new hot-seat turn order whenever a round of turns begins anew:
// the players with a team in id order, then 14..42 swaps of neighbours when
// several play. Also makes the race weekend roll its weather and prepare the
// computer cars again for the next turn.
void shuffle_player_order();

// The file's words back to their start-up values.
void reset_players_record();
