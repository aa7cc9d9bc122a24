// The start menu and the hot-seat turn card.
#pragma once
#include <cstdint>

#include "screens/start_menu_kit.h"

// Choices the start menu leaves for the state loop.
extern int32_t& g_new_game_lineup;   // a player founded an own team: apply the start line-up
extern int32_t& g_load_requested;    // a saved game was chosen: load g_start_load_slot
extern int32_t& g_start_load_slot;   // 1..10
// The number of human players chosen with the main menu's slider (1..4).
extern SliderSetting g_player_count_setting;

// The start-menu screen to run next, and the last result of the main menu
// or a player screen (an entry code, -1 for back).
extern int32_t& g_start_menu_screen;
extern int32_t& g_start_menu_choice;
enum StartMenuScreen : int32_t {
    kStartMenuDone = 0,
    kStartMainMenu = 1,
    kStartLoadScreen = 6,
    kStartCredits = 7,
    kStartObjectives = 8,
    kStartNewGameSetup = 9,
    kStartIntro = 10,
    kStartEditors = 11,
};

// The start menu, from the first start or a new game to the first location;
// returns the number of human players (also in g_player_count). Sets
// g_quit_requested when the player leaves the program.
int32_t run_start_menu();

// The start menu's choice of a game of one player with the team (also
// the current team).
void choose_one_player_game(int32_t team);
// The main menu: returns the chosen entry code 1 new game, 11 intro film,
// 2 credits, 3 load game, 12 data editors or 4 quit.
int32_t run_main_menu_screen();
// The load screen: 0 when a slot was chosen (g_start_load_slot,
// g_load_requested), 1 for back.
int32_t run_load_game_screen();
// The card of player 1..4 before his set-up; returns 0 after the click.
int32_t run_show_player_screen(int32_t player);
// Play the film, then show the menu picture again; return 1.
int32_t show_credits_movie();
int32_t show_intro_movie();
// Variant 1 the menu palette, 2 the films' palette, into the current
// palette; every variant writes the current palette to the display at once.
void load_start_menu_palette(int32_t variant);

// The turn card of the player whose turn begins (shown through play_movie
// with film id 999).
void run_player_turn_screen(int32_t player);

// The file's words back to their start-up values.
void reset_start_menu_record();
