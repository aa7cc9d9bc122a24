// What the telemetry viewer's three screens (comparison, details,
// recordings) share besides their drawing: how each opens, hands over to
// another of them, lets go of what it loaded and runs on the hub runner.
#pragma once
#include <cstdint>

#include "screens/hub_runner.h"


// The start of each screen's builder: the busy cursor, no status panel, font
// D, every element up to the larger of the two counts an inert click area,
// then the first `hotspots` click areas answering by their own ids.
void open_telemetry_screen(int32_t element_count, int32_t elements, int32_t hotspots);
// The end of each screen's closer: font D and every element's frames freed.
void close_telemetry_screen();
// Ends the running screen for another of the viewer's (its number as in
// g_telemetry_screen); the hub runs that one next, under the one code of
// every viewer screen (kTelemetryScreen).
void move_to_telemetry_screen(int32_t screen);
// Runs a viewer screen on the hub runner with its element and hotspot counts,
// traced as "telemetry <name>".
int32_t run_telemetry_screen(HubScreen screen, void (*build)(uint32_t, int32_t), void (*close)(uint32_t),
                             void (*frame_step)(), int32_t elements, int32_t hotspots, const char* name,
                             uint32_t picture, int32_t code);
