// Where the team morale screen puts its section rows, gauges, leader
// buttons and photos: the screen places hotspots and figures from these and
// the resource builder draws the picture to them.
#pragma once
#include <cstdint>

namespace morale_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

constexpr Rect kLeave = {431, 401, 532, 422};
constexpr Rect kBalance = {110, 401, 211, 422};
constexpr Rect kStaff = {328, 401, 429, 422};

// Row k = 0..4 (sections 1..5) starts at y = 68 k + 55.
constexpr int32_t row_y(int32_t k) { return 68 * k + 55; }
constexpr Rect kRowCard = {104, 0, 536, 64};   // y relative to the row
constexpr int32_t kPhotoX = 110, kPhotoDy = 4, kPhotoSize = 50;
// A leader's name and title (for job j at y 68 j - 6 and 68 j + 8).
constexpr int32_t kNameX = 175;
constexpr int32_t name_y(int32_t job) { return 68 * job - 6; }
constexpr int32_t title_y(int32_t job) { return 68 * job + 8; }
constexpr int32_t kSectionDy = 44;           // the section's name under the title
// Motivation symbols, happiness and pressure gauges (labels above them).
constexpr int32_t kMoodX = 312, kPressureX = 441;
constexpr int32_t kSymbolsDy = 11, kHappinessDy = 28, kGaugeDy = 11;
constexpr int32_t kHappinessWidth = 84, kPressureWidth = 89, kGaugeHeight = 9;
constexpr int32_t kFaceX = 400, kFaceDy = 30, kFaceSize = 24;
constexpr Rect leader_button(int32_t k) { return {441, 89 + 68 * k, 530, 110 + 68 * k}; }

constexpr int32_t kDateX = 437, kDateY = 23, kDateWidth = 88;

} // namespace morale_layout
