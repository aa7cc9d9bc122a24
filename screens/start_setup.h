// The new-game set-up screens the start menu runs for each player (player
// screen, team choice, own team, replacement of a championship team) and
// the objectives and multi-player settings after them; adding a player to
// a running game and changing its multi-player settings.
#pragma once
#include <cstdint>

#include "world/multiplayer_settings.h"
#include "world/objectives.h"
#include "world/start_lineup.h"
#include "screens/start_menu_kit.h"

// Clears every choice of the set-up of a new game (each visit of the main menu).
void reset_game_setup();
// The player 1..4 takes the team: his team, the current team, and taken.
void take_team(int32_t player, int32_t team);
// The player screen of player 1..4: 1..3 a team group, 4 own team, -1 back.
int32_t run_player_screen(int32_t player);
// Team choice of the player in group 2..4: 1 when a team was taken (then
// g_current_team, g_player_team and g_team_taken hold it), 0 for back.
int32_t run_team_choice_screen(int32_t player, int32_t group);
// The own team of the player: 1 when confirmed, 0 for back.
int32_t run_own_team_screen(int32_t player);
// The championship team a player's team replaces: 1 when the team races
// (it did already, or a computer team was replaced), 0 when cancelled (the
// team is then free again).
int32_t run_replace_team_screen(int32_t player);
// 0 when confirmed, 1 for back.
int32_t run_objectives_screen();

// Mode 1 new game (every player's class card works), 2 a player was added
// (only the last player's), 3 settings changed in a game (none). 0 when
// confirmed, -1 for back (when going back is allowed).
int32_t run_multiplayer_settings_screen(int32_t back_allowed, int32_t mode = 1);
void store_multiplayer_settings();
// During a game: the settings screen for n players without back, then the
// settings stored and the players' teams' test days left held at most at
// the new allowance.
void apply_multiplayer_settings(int32_t players, int32_t mode);

// A running game: mode 1 adds a human player (returns the new player's team,
// 0 when cancelled); mode 2 shows the multi-player settings (returns 0).
int32_t change_players_in_game(int32_t mode);
