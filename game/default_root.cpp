// The build's game folder reaches this file alone, so that the programs'
// other files compile the same in every checkout and a compiler cache shared
// between checkouts serves them.
#include "game/default_root.h"

#ifndef KORVANTA_DEFAULT_ROOT
#define KORVANTA_DEFAULT_ROOT "."
#endif

const char* default_game_root() { return KORVANTA_DEFAULT_ROOT; }
