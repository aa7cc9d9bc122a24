// Where the staff screen puts its tabs, grade rows, offer controls, totals
// and buttons: the screen places hotspots and figures from these and the
// resource builder draws the picture to them.
#pragma once
#include <cstdint>

namespace staff_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

constexpr Rect kLeave = {431, 401, 532, 422};
constexpr Rect kBalance = {110, 401, 211, 422};
constexpr Rect kMorale = {328, 401, 429, 422};
constexpr Rect kReload = {378, 304, 448, 325};
constexpr Rect kConfirm = {452, 304, 522, 325};

// The section tabs 1..5 across the board's top.
constexpr int32_t kTabTop = 45, kTabBottom = 77, kTabLeft = 111, kTabWidth = 84;
constexpr Rect tab(int32_t section) {
    return {kTabLeft + (section - 1) * kTabWidth, kTabTop, kTabLeft + section * kTabWidth - 3, kTabBottom};
}
// Grade rows: row k = 0..4 holds grade 5 - k.
constexpr Rect grade_row(int32_t k) { return {111, 90 + 34 * k, 532, 120 + 34 * k}; }
constexpr int32_t row_of_grade(int32_t grade) { return 5 - grade; }
constexpr int32_t kRowTextDy = 8;           // figures' top below the row's top
constexpr int32_t kGradeSymbolsX = 118;
constexpr int32_t kSupplyBarX = 244, kSupplyBarWidth = 100;
constexpr int32_t kWageRight = 438;         // the grade's wage ends here (starts near 355)
constexpr int32_t kCountBarX = 446, kCountBarWidth = 80;
constexpr int32_t kBarHeight = 13;
// The column heads above the rows.
constexpr int32_t kHeadY = 78;

// The offer of the selected grade.
constexpr int32_t kOfferSymbolsX = 118, kOfferSymbolsY = 265;
constexpr int32_t kOfferWageRight = 322, kOfferPremiumRight = 480, kOfferY = 271;
constexpr int32_t kHireRight = 184, kDismissRight = 302, kCountsY = 311;
constexpr int32_t kOfferLabelY = 258, kCountLabelY = 296;
// The repeat buttons: wage +/-, premium +/-, hire +/-, dismiss +/- (ids 14..21).
constexpr int32_t kStepButtonSize = 18;
struct Point {
    int32_t x, y;
};
constexpr Point kStepButtons[8] = {{329, 267}, {349, 267}, {487, 267}, {507, 267},
                                   {191, 307}, {211, 307}, {309, 307}, {329, 307}};

// The section's totals.
constexpr int32_t kTotalsLabelY = 343;
constexpr int32_t kAverageSymbolsX = 118, kAverageSymbolsY = 360;
constexpr int32_t kSalariesRight = 330, kHeadCountRight = 420, kTotalsY = 366;
// The staff of the five sections as shares of the team's whole staff.
constexpr Rect kChart = {438, 358, 530, 380};   // the largest share fills the height
constexpr int32_t kChartColumnStep = 19, kChartColumnWidth = 13;
constexpr int32_t kChartLegendY = 382;

constexpr int32_t kDateX = 437, kDateY = 23, kDateWidth = 88;
constexpr int32_t kSymbolSize = 13;   // a grade symbol; symbols stand 14 apart

} // namespace staff_layout
