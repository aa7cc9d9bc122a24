#include "world/new_game.h"

void init_new_game_globals() {}

void start_new_season(int32_t) {}

void start_player_team() {}
