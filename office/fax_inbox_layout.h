// Where the fax inbox puts its buttons, list rows, letter window and the
// appointment picker: the screen places hotspots and texts from these and
// the resource builder draws the picture to them.
#pragma once
#include <cstdint>

namespace fax_inbox_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

constexpr Rect kExit = {432, 402, 533, 423};
constexpr Rect kErase = {108, 242, 205, 263};
constexpr Rect kAppointment = {108, 366, 205, 387};
constexpr Rect kAnswers[3] = {{108, 129, 205, 150}, {108, 153, 205, 174}, {108, 177, 205, 198}};
constexpr Rect kKeep = {108, 216, 205, 237};
constexpr Rect kDayUp = {166, 314, 182, 330}, kDayDown = {186, 314, 202, 330};
constexpr Rect kMonthUp = {166, 342, 182, 358}, kMonthDown = {186, 342, 202, 358};
constexpr Rect kListNewer = {231, 57, 247, 73}, kListOlder = {251, 57, 267, 73};
// The text's arrows stand beside the sheet, which is wide enough for the letters' longest lines.
constexpr Rect kTextUp = {616, 62, 633, 79}, kTextDown = {616, 359, 633, 376};
// List row k (0 the bottom, 5 the top: the newest letters stand at the top).
constexpr Rect list_row(int32_t k) { return {230, 334 - 49 * k, 270, 380 - 49 * k}; }
constexpr int32_t kListRows = 6;
// The letter's sheet and its text window.
constexpr Rect kSheet = {278, 56, 612, 382};
constexpr int32_t kAppointmentDayX = 114, kAppointmentDayY = 319;
constexpr int32_t kAppointmentMonthX = 114, kAppointmentMonthY = 347;
constexpr int32_t kDateX = 437, kDateY = 18, kDateWidth = 88;
constexpr int32_t kButtonWidth = 98, kButtonHeight = 22;

} // namespace fax_inbox_layout
