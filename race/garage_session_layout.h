// Places of the "GARAGE" session screen: the picture the resource builder
// draws and the screen's texts, map and hotspots share them.
#pragma once
#include <cstdint>

namespace garage_layout {

struct Rect {
    int32_t x, y, w, h;
    constexpr bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The weather board at the left: four read-outs in two columns and the sky
// line under them.
constexpr Rect kWeatherBoard = {12, 28, 176, 150};
constexpr int32_t kReadOutX[2] = {20, 98}, kReadOutY[2] = {52, 101};
constexpr int32_t kReadOutW = 76;
constexpr Rect kSkyWell = {20, 150, 160, 20};
// The day's curves under the read-outs: air, track, humidity, rain.
constexpr Rect kWeatherCurves[4] = {{22, 85, 72, 14}, {22, 134, 72, 14}, {100, 85, 72, 14}, {100, 134, 72, 14}};

// The title board: the session's name across the top, the date, the time
// of day and the session's time in three wells under it.
constexpr Rect kTitleBoard = {196, 28, 280, 52};
constexpr Rect kTitleWell = {204, 32, 264, 16};
constexpr int32_t kClockLabelY = 50, kClockWellY = 61, kClockWellH = 15;
constexpr int32_t kClockWellX[3] = {204, 294, 384}, kClockWellW = 84;

// The timing monitor under it: ten rows, place and name, best lap.
constexpr Rect kTimingBoard = {196, 84, 280, 122};
constexpr Rect kTimingWell = {202, 100, 268, 104};
constexpr int32_t kTimingRows = 10, kTimingRowH = 10;
constexpr int32_t kTimingNameX = 208, kTimingNameW = 170, kTimingTimeX = 400, kTimingTimeW = 64;

// The track monitor at the right: the map outline at its fixed place and
// the dots' legend under it.
constexpr Rect kTrackBoard = {484, 28, 148, 176};
constexpr int32_t kMapX = 492, kMapY = 49;
constexpr int32_t kMapW = 128, kMapH = 96;
constexpr Rect kMapWell = {488, 46, 136, 102};
constexpr int32_t kLegendY = 160;

// The cars in their boxes, each a picture of its own drawn only while the
// car stands there: car 1, car 2 (frame 1 of the car pictures) and the
// spare car behind them (frame 2).
constexpr Rect kCarPictures[3] = {{28, 234, 212, 80}, {388, 234, 212, 80}, {238, 214, 142, 60}};
// The drawn buttons and objects the screen takes clicks on by place (and
// the walk through the screens clicks): the information buttons (race
// information, schedule, 3D garage, timing monitor), the exit door, and the
// cars (car 1, car 2, the spare car), whose click opens the car in the
// weekend's workshop.
constexpr Rect kInfoButtons[4] = {{12, 368, 104, 30}, {122, 368, 104, 30}, {232, 368, 104, 30}, {342, 368, 104, 30}};
constexpr Rect kExitDoor = {540, 340, 88, 60};
constexpr Rect kCars[3] = {{30, 196, 216, 138}, {398, 196, 216, 138}, {250, 184, 132, 116}};
// The speed slider under the cars: the race screen's knob (27 x 30) on a
// groove from the slowest place (its left edge at 159) to the fastest (413).
constexpr int32_t kSpeedKnobRow = 337;
constexpr Rect kSpeedGroove = {159, kSpeedKnobRow, 413 - 159 + 27, 30};

}  // namespace garage_layout
