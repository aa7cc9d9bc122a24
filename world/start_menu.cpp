#include "world/start_menu.h"

#include "platform/trace.h"

// A stub until the start menu is built: the turn card is only traced.
void run_player_turn_screen(int32_t player) { plat::trace("turn-card", "%d", player); }
