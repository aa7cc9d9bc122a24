// Where the schedule and weather screen puts its boards, its four graphs
// and its clocks: the screen places its elements by these, the resource
// builder draws the picture to them and the help files name them.
#pragma once
#include <cstdint>

namespace schedule_layout {

struct Box {
    int32_t x, y, w, h;
};
// The weather board, the graphs' board and the track's data sheet.
constexpr Box kWeatherBoard = {60, 30, 258, 168};
constexpr Box kGraphBoard = {60, 200, 276, 194};
constexpr Box kTrackSheet = {320, 28, 256, 372};
// The graphs: air temperature, track temperature, humidity, rain.
constexpr Box kGraphs[4] = {{79, 212, 121, 58}, {199, 212, 123, 58}, {79, 324, 121, 61}, {199, 324, 123, 61}};
// The clocks: time of day and session time.
constexpr int32_t kClockX[2] = {94, 486}, kClockY = 5, kClockWidth = 63;

} // namespace schedule_layout
