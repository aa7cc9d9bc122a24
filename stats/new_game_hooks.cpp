#include "stats/new_game_hooks.h"

#include "platform/trace.h"
#include "world/new_game_services.h"

namespace {

// Standing in until the press is built.
void make_press_headline() { plat::trace("new-game", "make_press_headline (stand-in)"); }

} // namespace

void install_stats_new_game_hooks() {
    g_new_game_services.make_press_headline = make_press_headline;
}
