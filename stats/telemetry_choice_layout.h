// The telemetry recording choice screen's places: the screen draws to them
// and the resource builder's picture is drawn to them.
#pragma once
#include <cstdint>

#include "stats/telemetry_drawing.h"

namespace telemetry_choice_layout {

using Rect = TelemetryRect;

constexpr int32_t kRows = 7;
// Row i: its panel from (56, 47 + 33i); erase, A and B buttons beside it.
inline Rect row(int32_t i) { return {56, 47 + 33 * i, 416, 76 + 33 * i}; }
inline Rect erase(int32_t i) { return {423, 52 + 33 * i, 499, 73 + 33 * i}; }
inline Rect choose_a(int32_t i) { return {506, 54 + 33 * i, 544, 70 + 33 * i}; }
inline Rect choose_b(int32_t i) { return {553, 54 + 33 * i, 591, 70 + 33 * i}; }
constexpr Rect kPageUp = {40, 44, 54, 58}, kPageDown = {40, 265, 54, 279};
// The list's scroll bar between the two page keys: its thumb's place is the
// first row shown, a pixel a recording.
constexpr Rect kSlider = {40, 61, 54, 263};
constexpr int32_t kSliderWidth = kSlider.x2 - kSlider.x1 + 1, kSliderHeight = kSlider.y2 - kSlider.y1 + 1;

// Track buttons 1..17: five columns, four rows, 89 x 12.
constexpr int32_t kTrackColumns[5] = {49, 161, 274, 387, 500};
constexpr int32_t kTrackRowsY[4] = {303, 320, 337, 354};
inline Rect track_button(int32_t t) {
    const int32_t k = t - 1;
    return {kTrackColumns[k % 5], kTrackRowsY[k / 5], kTrackColumns[k % 5] + 88, kTrackRowsY[k / 5] + 11};
}
constexpr Rect kViewerTrack = {46, 380, 134, 391};

constexpr Rect kCancel = {380, 375, 481, 396}, kOk = {487, 375, 589, 396};

} // namespace telemetry_choice_layout
