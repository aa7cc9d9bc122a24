// The statistics' globals back to their start-up values.
#include "stats/stats_state_reset.h"

#include "stats/history_screen.h"
#include "stats/newspaper_screen.h"
#include "stats/press_headlines.h"
#include "stats/season_history.h"
#include "stats/telemetry_details_screen.h"
#include "stats/telemetry_graph.h"
#include "stats/telemetry_recorder.h"
#include "stats/telemetry_viewer.h"
#include "stats/printouts.h"
#include "stats/telemetry_choice_screen.h"
#include "stats/telemetry_graph_screen.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_details_class{g_details_class};
// Each StartValue keeps the value its global held when the program loaded, so put_back can restore
// a start-up value that is not zero, which reset_to_zero would lose.
const StartValue s_history_view{g_history_view};
const StartValue s_viewer{g_viewer};

} // namespace

// Each file's own reset runs first, then the shared globals: the three kept in StartValues go back
// to their load-time values and the rest go to zero.
void reset_stats_state() {
    reset_history_screen_words();
    reset_newspaper_screen_words();
    reset_press_headlines_words();
    reset_printouts_words();
    reset_telemetry_choice_screen_words();
    reset_telemetry_details_screen_words();
    reset_telemetry_graph_screen_words();
    reset_season_history_screen();
    reset_telemetry_details();
    reset_telemetry_viewer();
    reset_telemetry_recorder();
    reset_press_headlines();
    reset_viewer_recordings();
    // This runs after reset_telemetry_viewer has already set g_viewer to a default
    // TelemetryViewer, so the put_back of s_viewer decides its final value.
    s_details_class.put_back();
    s_history_view.put_back();
    s_viewer.put_back();
    reset_to_zero(g_details_car);
    // Cleared here as well, so a damaged-file notice from one game does not carry into the next.
    reset_to_zero(g_history_damaged);
    reset_to_zero(g_press_layout);
    reset_to_zero(g_press_reason);
    reset_to_zero(g_press_subject);
    reset_to_zero(g_viewer_recordings);
}
