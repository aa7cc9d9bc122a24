// The telemetry details screen's places: the screen draws to them and the
// resource builder's picture is drawn to them.
#pragma once
#include <cstdint>

#include "stats/telemetry_drawing.h"

namespace telemetry_details_layout {

using Rect = TelemetryRect;

constexpr Rect kComparison = {60, 45, 82, 93};      // the tab back to the comparison
constexpr Rect kRecordings = {487, 375, 589, 396};  // to the recording choice
constexpr Rect kFoot[3] = {{174, 438, 276, 479}, {350, 438, 452, 479}, {526, 438, 628, 479}};
// The four cars: A slot 0, A slot 1, B slot 0, B slot 1.
constexpr Rect kDriverRows[4] = {{507, 252, 587, 274}, {507, 279, 587, 301}, {507, 313, 587, 335},
                                 {507, 340, 587, 362}};
constexpr Rect kCarKeys[4] = {{478, 253, 499, 274}, {478, 280, 499, 301}, {478, 313, 499, 334},
                              {478, 341, 499, 362}};
// The car's parts by hotspot 14..25 and their design classes.
constexpr Rect kClassAreas[12] = {
    {557, 116, 586, 130},   // 0 nose
    {542, 100, 574, 116}, {545, 131, 579, 163},   // 1 front wing
    {469, 103, 559, 131},   // 2 monocoque
    {446, 80, 476, 99},   {426, 116, 469, 150},   // 3 sides
    {445, 92, 465, 118},    // 4 hood
    {398, 132, 413, 145}, {472, 130, 517, 140},   // 5 ground plate
    {379, 78, 445, 129},    // 6 rear
    {445, 99, 461, 113},    // 7 fuel tank
    {355, 68, 394, 122},    // 8 rear wing
};
constexpr int32_t kClassOfArea[12] = {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 8};
constexpr Rect kCarPicture = {350, 62, 592, 166};
constexpr Rect kDataSheetKey = {402, 216, 423, 237};

// The design panel under the car: names, the part's model picture, the wing.
constexpr Rect kDesignPanel = {350, 172, 592, 246};
constexpr int32_t kDesignTextX = 356, kDesignCarY = 176, kDesignNameY = 187;
constexpr int32_t kModelX = 356, kModelY = 194;   // 50 x 51
constexpr Rect kWingPanel = {432, 198, 586, 242};
// The data sheet while it is open, over the times.
constexpr Rect kDataSheet = {92, 56, 340, 236};

// The times: three blocks (intermediate 1, intermediate 2, lap), a line per car.
constexpr int32_t kBlockX = 92, kBlockTop = 46, kBlockHeight = 66, kLineHeight = 11;
constexpr int32_t kColumnTime = 204, kColumnSpeed = 244, kColumnBest = 294, kColumnBestSpeed = 336;   // right ends

// The recordings' dates and the legend of their cars.
constexpr int32_t kLegendX = 92;
inline int32_t legend_y(int32_t r) { return 262 + 56 * r; }
constexpr Rect kTrackLabel = {46, 380, 134, 391};

} // namespace telemetry_details_layout
