/*
 * Shared steps of the telemetry viewer's screens: a builder starts with open_telemetry_screen, a
 * closer ends with close_telemetry_screen, and run_telemetry_screen hands each screen's plan to
 * the hub runner.
 */
#include "stats/telemetry_screens.h"

#include <algorithm>

#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/sprite_sets.h"
#include "engine/game_link.h"
#include "engine/screen_codes.h"
#include "engine/screen_element.h"
#include "engine/screen_loop_words.h"
#include "platform/trace.h"
#include "stats/telemetry_drawing.h"
#include "world/hub_words.h"

void open_telemetry_screen(int32_t element_count, int32_t elements, int32_t hotspots) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_telemetry_font();
    // Every element up to the larger count is made inert first, so the next loop's ids win for the
    // first `hotspots`; in the other order the hotspots would end up inert.
    for (int32_t i = 1; i <= std::max(element_count, elements); ++i) make_click_area(g_screen_elements[i], kInert);
    for (int32_t id = 1; id <= hotspots; ++id) make_click_area(g_screen_elements[id], id);
}

void close_telemetry_screen() {
    free_telemetry_font();
    free_all_screen_element_frames();
}

void move_to_telemetry_screen(int32_t screen) {
    g_telemetry_screen = screen;
    g_next_screen = kTelemetryScreen;
    g_screen_done = 1;
}

int32_t run_telemetry_screen(HubScreen screen, void (*build)(uint32_t, int32_t), void (*close)(uint32_t),
                             void (*frame_step)(), int32_t elements, int32_t hotspots, const char* name,
                             uint32_t picture, int32_t code) {
    HubScreenPlan plan = make_hub_screen_plan(screen, build, close, frame_step);
    // Set after make_hub_screen_plan, so these counts replace whatever it filled in.
    plan.element_count = elements;
    plan.hotspot_count = hotspots;
    plat::trace("screen", "%d telemetry %s 0x%X", code, name, picture);
    return run_hub_screen(plan, picture, code);
}
