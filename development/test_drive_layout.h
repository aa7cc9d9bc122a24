// Where the test-drive screen puts its pieces: the screen and the resource
// builder's art (tools/rscbuild/test_drive_art.cpp) share these numbers.
#pragma once
#include <cstdint>

namespace test_drive_layout {

struct Zone {
    int32_t x1, y1, x2, y2;   // inclusive
};

// The hot zones by id (7..23 are the track cards, 28 and 29 the date's).
constexpr Zone kZones[33] = {
    {},
    {488, 405, 594, 426}, {379, 405, 486, 426},   // 1, 2 close
    {497, 315, 579, 326}, {497, 331, 579, 343},   // 3 technical director, 4 the team goes
    {497, 361, 579, 372}, {497, 377, 579, 389},   // 5 to the assembly hall, 6 to the ramp
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {49, 47, 226, 79},    {263, 47, 440, 79},     // 24 TEST DRIVE, 25 RACE
    {550, 186, 566, 202}, {570, 186, 586, 202},   // 26 days up, 27 down
    {}, {},
    {491, 277, 586, 296}, {491, 277, 586, 296},   // 30 go, 31 book (one place)
    {49, 408, 65, 424},                           // 32 realistic training grounds
};
// Track t's card: five to a row.
constexpr int32_t kCardWidth = 84, kCardHeight = 76;
constexpr int32_t card_x(int32_t track) { return 50 + 84 * ((track - 1) % 5); }
constexpr int32_t card_y(int32_t track) { return 93 + 76 * ((track - 1) / 5); }
// The track's name on its card's strip, clear of the strip's ends.
constexpr int32_t kCardNameWidth = kCardWidth - 10;
constexpr int32_t kDateX = 489, kDateY = 18, kDateWidth = 88;
constexpr int32_t kPanelX = 480, kPanelY = 90, kPanelWidth = 150, kPanelHeight = 180;
// Under "Next race:" the next race's track and its race day; below them the
// view's box with its figures and the view's picture in its corner.
constexpr int32_t kNextRaceLabelY = 92;
constexpr int32_t kNextRaceX = 493, kNextRaceY = 104, kNextRaceWidth = 120, kNextRaceHeight = 52;
constexpr int32_t kRaceDayY = 158;
constexpr Zone kInfoBox = {486, 170, 627, 269};
constexpr int32_t kViewPictureX = 576, kViewPictureY = 218, kViewPictureSize = 48;

}  // namespace test_drive_layout
