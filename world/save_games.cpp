#include "world/save_games.h"

#include "platform/trace.h"

void load_game(int32_t slot) { plat::trace("load-game", "%d (stand-in)", slot); }
