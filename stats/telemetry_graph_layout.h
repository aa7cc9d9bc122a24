// The telemetry comparison screen's places: the screen draws to them and
// the resource builder's picture is drawn to them.
#pragma once
#include <cstdint>

#include "stats/telemetry_drawing.h"

namespace telemetry_graph_layout {

using Rect = TelemetryRect;

constexpr Rect kDetails = {60, 95, 82, 144};        // the tab to the details screen
constexpr Rect kRecordings = {487, 375, 589, 396};  // to the recording choice
constexpr Rect kFoot[3] = {{174, 438, 276, 479}, {350, 438, 452, 479}, {526, 438, 628, 479}};
// Curve switches k = 0..3: A slot 0, A slot 1, B slot 0, B slot 1.
inline Rect curve_button(int32_t k) { return {48, 198 + 49 * k, 69, 219 + 49 * k}; }
// Per recording r = 0 (A) and 1 (B).
inline Rect erase_button(int32_t r) { return {88, 229 + 100 * r, 168, 251 + 100 * r}; }
inline Rect lap_back(int32_t r) { return {90, 253 + 100 * r, 103, 266 + 100 * r}; }
inline Rect lap_on(int32_t r) { return {317, 253 + 100 * r, 330, 266 + 100 * r}; }
inline Rect lap_slider(int32_t r) { return {106, 253 + 100 * r, 314, 266 + 100 * r}; }
// The slider's knob: as high as the slider.
constexpr int32_t kLapKnobWidth = 13, kLapKnobHeight = 14;
// The recording's panel, its date and time readouts, its names and its
// kind marks.
inline Rect panel(int32_t r) { return {40, 190 + 98 * r, 340, 272 + 100 * r}; }
inline int32_t date_y(int32_t r) { return 200 + 100 * r; }
constexpr int32_t kDateX = 74;
constexpr int32_t kDateWellX = 72, kDateWellWidth = 62;   // the date and the time of day
// The drivers' short names and their cars' weights, a name left of its
// weight with a gap between them.
constexpr int32_t kNamesX = 141, kWeightRight = 262, kNameGap = 5;
inline int32_t name_y(int32_t r, int32_t slot) { return 196 + 100 * r + 11 * slot; }
constexpr int32_t kLapMarkX = 178, kKindMarkX = 270;
inline int32_t lap_mark_y(int32_t r, int32_t k) { return 222 + 100 * r + 11 * k; }     // single lap, sequence
inline int32_t kind_mark_y(int32_t r, int32_t k) { return 198 + 100 * r + 11 * k; }    // test run, training, race
constexpr int32_t kLapCountX = 176;
inline int32_t lap_count_y(int32_t r) { return 244 + 100 * r; }

constexpr Rect kPositionBack = {540, 347, 561, 369}, kPositionOn = {565, 347, 586, 369};
constexpr Rect kPositionReadout = {540, 322, 586, 338};
constexpr Rect kSpeedGraph = {365, 174, 590, 284}, kForceGraph = {365, 65, 590, 131};
// The markers' grips at position 0; they move right with the position.
constexpr Rect kSpeedMarker = {363, 174, 372, 289}, kForceMarker = {363, 65, 372, 136};
constexpr Rect kMap = {87, 64, 241, 156};
constexpr int32_t kMapX = 87, kMapY = 64;
// The curves' readout rows in their monitor: colour key, name, speed and
// downforce; a short name as wide as the editors make one fits before the
// speed.
constexpr Rect kReadoutMonitor = {350, 312, 528, 368};
inline int32_t readout_y(int32_t k) { return 316 + 14 * k; }
constexpr int32_t kReadoutKeyX = 354, kReadoutNameX = 370, kReadoutSpeedX = 438, kReadoutForceX = 486;
// The track's name, length and race date above the graphs.
constexpr int32_t kTrackInfoX = 40, kTrackInfoY = 14;
constexpr Rect kTrackLabel = {46, 380, 134, 391};

} // namespace telemetry_graph_layout
