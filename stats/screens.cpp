#include "stats/screens.h"

#include <initializer_list>

#include "stats/history_screen.h"
#include "stats/newspaper_screen.h"
#include "stats/telemetry_choice_screen.h"
#include "screens/screen_runners.h"

void install_stats_screens() {
    install_newspaper_screen();
    install_season_history_screen();
    install_screen_runner(HubScreen::telemetry_choice, run_telemetry_choice_screen);
    install_screen_click(HubScreen::telemetry_choice, on_telemetry_files_click);
    for (HubScreen s : {HubScreen::telemetry_graph, HubScreen::telemetry_details})
        install_screen_runner(s, run_placeholder_screen);
}
