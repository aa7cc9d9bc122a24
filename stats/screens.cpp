/*
 * Registers the statistics screens with the hub. The newspaper and the season history install
 * themselves. Each of the three telemetry screens gets a runner and a click handler, both keyed by
 * its HubScreen value.
 */
#include "stats/screens.h"

#include "stats/history_screen.h"
#include "stats/newspaper_screen.h"
#include "stats/telemetry_choice_screen.h"
#include "stats/telemetry_details_screen.h"
#include "stats/telemetry_graph_screen.h"
#include "screens/screen_runners.h"

void install_stats_screens() {
    install_newspaper_screen();
    install_season_history_screen();
    install_screen_runner(HubScreen::telemetry_choice, run_telemetry_choice_screen);
    install_screen_click(HubScreen::telemetry_choice, on_telemetry_files_click);
    install_screen_runner(HubScreen::telemetry_graph, run_telemetry_graph_screen);
    install_screen_click(HubScreen::telemetry_graph, on_telemetry_graph_click);
    install_screen_runner(HubScreen::telemetry_details, run_telemetry_details_screen);
    install_screen_click(HubScreen::telemetry_details, on_telemetry_details_click);
}
