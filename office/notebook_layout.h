// Where the notebook puts its tabs, page selectors, buttons, the written
// page and the appointment picker: the screen places hotspots and texts
// from these and the resource builder draws the picture to them.
#pragma once
#include <cstdint>

namespace notebook_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

// The open book: the index page on the left, the written page on the right.
constexpr Rect kBook = {92, 40, 552, 396};
constexpr int32_t kSpineX = 280;
// The written page's text box: 31 lines of 9 pixels.
constexpr int32_t kTextLeft = 292, kTextTop = 72, kTextRight = 530;
constexpr int32_t kTextLines = 31, kLinePitch = 9;
constexpr int32_t kTextBottom = kTextTop + kTextLines * kLinePitch - 1;
// Tab t (1..4) stands out of the right page's edge; tab 4 at the top.
constexpr Rect tab(int32_t t) { return {553, 70 + 67 * (4 - t), 600, 70 + 67 * (4 - t) + 59}; }
constexpr int32_t kTabWidth = 48, kTabHeight = 60;
// Tab 2's three groups, then the page slips 1..17 in three columns.
constexpr Rect group(int32_t g) { return {108 + 56 * (g - 1), 74, 108 + 56 * (g - 1) + 49, 93}; }
constexpr Rect slip(int32_t page) {
    return {108 + 56 * ((page - 1) % 3), 102 + 26 * ((page - 1) / 3), 108 + 56 * ((page - 1) % 3) + 49,
            102 + 26 * ((page - 1) / 3) + 19};
}
constexpr int32_t kSlipWidth = 50, kSlipHeight = 20;
// The appointment picker on the index page.
constexpr Rect kDayUp = {166, 314, 182, 330}, kDayDown = {186, 314, 202, 330};
constexpr Rect kMonthUp = {166, 342, 182, 358}, kMonthDown = {186, 342, 202, 358};
constexpr int32_t kDayX = 114, kDayY = 319, kMonthX = 114, kMonthY = 347;
constexpr Rect kAppointment = {110, 366, 211, 387};
constexpr Rect kErase = {428, 362, 529, 383};
// Below the book.
constexpr Rect kTestDrive = {110, 404, 211, 425};
constexpr Rect kLeave = {328, 404, 429, 425};
constexpr Rect kSaveLeave = {436, 404, 537, 425};
// Today's date: its day and its month let time pass.
constexpr Rect kDateDay = {437, 14, 458, 29}, kDateMonth = {462, 14, 483, 29};

} // namespace notebook_layout
