// The new-game set-up screens the start menu runs for each player (player
// screen, team choice, own team, replacement of a championship team) and
// the objectives and multi-player settings after them.
//
// Standing in until those screens are built: each takes its default at once
// (player screen: the first team group; team choice: the first championship
// team from team 3 on that no earlier player took; objectives and
// multi-player settings: confirmed as they are), traced as a stand-in.
#pragma once
#include <cstdint>

// Clears every choice of the set-up of a new game (each visit of the main menu).
void reset_game_setup();
// The player screen of player 1..4: 1..3 a team group, 4 own team, -1 back.
int32_t run_player_screen(int32_t player);
// Team choice of the player in a group: 1 when a team was taken, else a
// start-menu screen code.
int32_t run_team_choice_screen(int32_t player, int32_t group);
int32_t run_own_team_screen(int32_t player);
void store_start_lineup();
// The championship team a player's team replaces: 0 when cancelled.
int32_t run_replace_team_screen(int32_t player);
// 0 when confirmed, 1 for back.
int32_t run_objectives_screen();
// 0 when confirmed, -1 for back (when going back is allowed).
int32_t run_multiplayer_settings_screen(int32_t back_allowed);
void store_multiplayer_settings();
void commit_objectives();

// A running game: mode 1 adds a human player (returns the new player's team,
// 0 when cancelled); mode 2 shows the multi-player settings (returns 0).
int32_t change_players_in_game(int32_t mode);
