#include "stats/screens.h"

#include <initializer_list>

#include "stats/newspaper_screen.h"
#include "world/screen_runners.h"

void install_stats_screens() {
    install_newspaper_screen();
    for (HubScreen s : {HubScreen::season_history, HubScreen::telemetry_graph, HubScreen::telemetry_details,
                        HubScreen::telemetry_choice})
        install_screen_runner(s, run_placeholder_screen);
}
