// Where the race session screen's panels, read-outs and buttons lie; shared
// by the screen and by the content tool that draws its picture to them.
// Rectangles are x, y, width, height.
#pragma once
#include <cstdint>

struct SessionBox {
    int32_t x, y, w, h;
    constexpr bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The speed slider: the knob's left edge runs from the slowest to the
// fastest place; the knob is 27 x 30 at y 4.
constexpr int32_t kSpeedSlowestX = 159, kSpeedFastestX = 413;
constexpr int32_t kSpeedKnobY = 4, kSpeedKnobWidth = 27, kSpeedKnobHeight = 30;
constexpr SessionBox kSpeedGroove = {kSpeedSlowestX, 4, kSpeedFastestX - kSpeedSlowestX + kSpeedKnobWidth, 30};

// Texts at the top left: the date and the session's name.
constexpr SessionBox kDateBox = {35, 6, 85, 8};
constexpr SessionBox kSessionNameBox = {15, 23, 125, 8};

// The gauge panel: each car's start number, tyre and fuel gauges.
constexpr SessionBox kGaugePanel = {483, 10, 127, 98};
constexpr int32_t kCarNumberX = 491, kCarNumberY[2] = {24, 56};
// The gauges stand right of their names ("Tyres", "Fuel"), which the
// picture carries, so no bar covers a name; the gauge renderer's own
// captions (written where a bar lies under x 527) are not asked for here.
constexpr int32_t kGaugeX = 564, kGaugeY[4] = {27, 41, 59, 73};
constexpr int32_t kGaugeWidth = 42, kGaugeHeight = 9;
constexpr int32_t kGaugeNameX = 533;
// With several players a legend covers the panel: a row a player slot, the
// cars' start numbers at x 492 and 546 and beside each its tyre gauge over
// its fuel gauge.
constexpr SessionBox kGaugeLegend = {487, 17, 122, 76};
// The panel's caption stands at its foot, under the legend's place: whole
// with one player and with several.
constexpr int32_t kGaugeCaptionY = kGaugeLegend.y + kGaugeLegend.h + 1;
constexpr int32_t kLegendRowPitch = 18, kLegendNumberX[2] = {492, 546}, kLegendNumberY = 22;
constexpr int32_t kSmallGaugeX[2] = {509, 563}, kSmallGaugeY = 23, kSmallFuelGaugeDy = 8;
constexpr int32_t kSmallGaugeWidth = 34, kSmallGaugeHeight = 6;

// The pit straight seen from the pit wall, and the finish-line strip in it.
constexpr SessionBox kStraight = {0, 35, 640, 219};
constexpr SessionBox kFinishStrip = {0, 202, 640, 36};

// The caption line and the two clocks.
constexpr SessionBox kCaptionBox = {35, 272, 182, 7};
constexpr SessionBox kTimeOfDayBox = {284, 272, 63, 7};
constexpr SessionBox kElapsedBox = {475, 272, 63, 7};

// The three monitors of the pit wall.
constexpr SessionBox kWeatherPanel = {65, 289, 125, 91};
constexpr SessionBox kTrackStateBox = {67, 301, 122, 77};
constexpr SessionBox kTimingPanel = {255, 286, 128, 94};
constexpr SessionBox kTimingList = {249, 289, 135, 96};
constexpr SessionBox kMapPanel = {449, 287, 126, 94};
constexpr SessionBox kMapBox = {438, 289, 146, 99};
constexpr SessionBox kViewBox = {448, 289, 128, 91};
constexpr int32_t kMapOutlineX = 449, kMapOutlineY = 289;

// Read-outs of the weather monitor.
constexpr SessionBox kAirBox = {75, 311, 50, 8};
constexpr SessionBox kTrackTempBox = {75, 349, 50, 8};
constexpr SessionBox kHumidityBox = {143, 311, 44, 8};
constexpr SessionBox kSurfaceBox = {143, 349, 44, 8};
// The timing monitor's weather line on its clocks' board, while a session runs.
constexpr SessionBox kMonitorWeatherLine = {170, 5, 220, 9};
// The captions over the read-outs' two rows, and the day's curves under
// each read-out: air, track, humidity, rain.
constexpr int32_t kWeatherCaptionY[2] = {302, 340};
constexpr SessionBox kWeatherCurves[4] = {{75, 320, 50, 17}, {75, 358, 50, 18}, {143, 320, 44, 17}, {143, 358, 44, 18}};

// The timing list's buttons and scroll bar; the film's place.
constexpr SessionBox kListUp = {394, 326, 11, 11};
constexpr SessionBox kListDown = {394, 371, 11, 11};
constexpr SessionBox kListBar = {394, 339, 11, 30};
// The scroll bar's thumb runs in the bar's well, 3 pixels in.
constexpr int32_t kListThumbX = kListBar.x + 3, kListThumbWidth = 5;
constexpr int32_t kFilmX = 64, kFilmY = 288;

// The toggles right of the map: map, 3D view, leader's dot (race only).
constexpr SessionBox kMapToggle = {585, 283, 20, 17};
constexpr SessionBox kViewToggle = {585, 304, 20, 17};
constexpr SessionBox kLeaderToggle = {585, 365, 20, 17};

// The driver strip along the bottom.
constexpr int32_t kDriverStripY = 413;
// Picks of a car for the 3D view: the timing list's rows (over the
// position column, rows 10 pixels apart, 8 high) and, with one player, the
// two drivers' photos.
constexpr int32_t kRowPickX1 = 260, kRowPickX2 = 272, kRowPickY = 289, kRowPickHeight = 10, kRowPickLast = 7;
constexpr SessionBox kPhotoPicks[2] = {{0, 420, 33, 60}, {354, 420, 32, 60}};
