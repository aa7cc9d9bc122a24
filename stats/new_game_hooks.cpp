/*
 * Hands the press headline maker to the statistics services at start-up.
 */
#include "stats/new_game_hooks.h"

#include "stats/press_headlines.h"
#include "world/new_game_services.h"
#include "world/stats_services.h"

void install_stats_new_game_hooks() {
    g_stats_services.make_press_headline = make_press_headline;
}
