// The pit box's option switches, the game's own: the race's stop played on
// the pit-stop screen, the films of the player's own pit stops, the pit
// crew working by itself. Every one is on at a new game, and save games
// keep them. The pit-stop screen and the crew working by itself are never
// both off.
#pragma once
#include <cstdint>

extern int32_t g_option_pit_screen, g_option_films, g_option_auto_crew;

// All three on: the program's start and a new game.
void reset_pit_options();
