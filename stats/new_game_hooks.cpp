#include "stats/new_game_hooks.h"

#include "stats/press_headlines.h"
#include "world/new_game_services.h"

void install_stats_new_game_hooks() {
    g_new_game_services.make_press_headline = make_press_headline;
}
