// The telemetry viewer's state, shared by its screens: the recordings A and
// B (numbers of the player's working recordings of the viewer's track, -1
// none), the chosen laps, the four curve switches and the lap position.
#pragma once
#include <cstdint>

struct TelemetryViewer {
    int32_t file_a = -1, file_b = -1;
    int32_t track = 0;            // 0 none chosen
    int32_t lap_a = 0, lap_b = 0;
    int32_t curves[4] = {};       // shown curves: A slot 0, A slot 1, B slot 0, B slot 1
    int32_t position = 0;         // 0..225
    int32_t return_screen = 0;    // where the choice goes back to: 0 comparison, 1 details
    int32_t list_first = 0;       // the choice screen's first row, kept between visits
};
extern TelemetryViewer g_viewer;

// Back to a fresh program (tests).
void reset_telemetry_viewer();
