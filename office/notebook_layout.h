// Where the notebook puts its tabs, page selectors, buttons, the written
// page and the appointment picker: the screen places hotspots and texts
// from these and the resource builder draws the picture to them.
#pragma once
#include <cstdint>

namespace notebook_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

// The open book: the index page on the left, the written page on the
// right; the rings at the spine, the four tabs along the written page's
// inner edge, clear of its text.
constexpr Rect kBook = {92, 40, 552, 396};
constexpr int32_t kSpineX = 229;
// The written page's text box: 31 lines of 9 pixels.
constexpr int32_t kTextLeft = 286, kTextTop = 77, kTextRight = 520;
constexpr int32_t kTextLines = 31, kLinePitch = 9;
constexpr int32_t kTextBottom = kTextTop + kTextLines * kLinePitch - 1;
// Tab t (1..4) at the written page's inner edge; tab 4 at the top.
constexpr int32_t kTabWidth = 46, kTabHeight = 60;
constexpr Rect tab(int32_t t) { return {238, 70 + 67 * (4 - t), 238 + kTabWidth - 1, 70 + 67 * (4 - t) + kTabHeight - 1}; }
// Tab 2's three groups, then the page slips 1..17 in three columns.
constexpr int32_t kSlipWidth = 35, kSlipHeight = 20;
constexpr Rect group(int32_t g) { return {115 + 37 * (g - 1), 78, 115 + 37 * (g - 1) + kSlipWidth - 1, 78 + kSlipHeight - 1}; }
constexpr Rect slip(int32_t page) {
    return {115 + 37 * ((page - 1) % 3), 104 + 26 * ((page - 1) / 3), 115 + 37 * ((page - 1) % 3) + kSlipWidth - 1,
            104 + 26 * ((page - 1) / 3) + kSlipHeight - 1};
}
// The appointment picker on the index page.
constexpr Rect kDayUp = {170, 313, 186, 329}, kDayDown = {190, 313, 206, 329};
constexpr Rect kMonthUp = {170, 338, 186, 354}, kMonthDown = {190, 338, 206, 354};
constexpr int32_t kDayX = 119, kDayY = 320, kMonthX = 119, kMonthY = 345;
constexpr Rect kAppointment = {114, 362, 215, 383};
constexpr Rect kErase = {440, 362, 541, 383};
// Below the book.
constexpr Rect kTestDrive = {110, 401, 211, 422};
constexpr Rect kLeave = {328, 401, 429, 422};
constexpr Rect kSaveLeave = {431, 401, 532, 422};
// Today's date: its day and its month let time pass.
constexpr Rect kDateDay = {437, 14, 458, 29}, kDateMonth = {462, 14, 483, 29};

} // namespace notebook_layout
