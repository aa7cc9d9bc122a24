#include "world/save_games.h"

#include "platform/trace.h"

int32_t save_game(int32_t slot, const char*) {
    plat::trace("save-game", "%d (stand-in: nothing written)", slot);
    return 0;
}

int32_t load_game(int32_t slot, int32_t from_start_menu) {
    plat::trace("load-game", "%d %d (stand-in)", slot, from_start_menu);
    return 0;
}
