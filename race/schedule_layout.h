// Where the schedule and weather screen puts its boards, its four graphs
// and its clocks: the screen places its elements by these, the resource
// builder draws the picture to them and the help files name them.
#pragma once
#include <cstdint>

namespace schedule_layout {

struct Box {
    int32_t x, y, w, h;
};
// The weather board, the graphs' board and the track's data sheet: the
// boards in a column to the right graphs' dark outline (x 322) and their own
// rim, the sheet beside them with a gap of the screen's ground.
constexpr Box kWeatherBoard = {60, 30, 267, 168};
constexpr Box kGraphBoard = {60, 200, 267, 194};
constexpr Box kTrackSheet = {331, 28, 305, 372};
// The graphs: air temperature, track temperature, humidity, rain.
constexpr Box kGraphs[4] = {{79, 212, 121, 58}, {199, 212, 123, 58}, {79, 324, 121, 61}, {199, 324, 123, 61}};
// Each graph names what it draws in a band along the inside of its frame's
// top, with its curve's colour as a swatch; the curve keeps below the band.
constexpr int32_t kGraphTitleH = 12;
constexpr const char* kGraphTitles[4] = {"Air temperature", "Track temperature", "Humidity", "Rain"};
// On the sheet: the track's map (250 x 165) in its well, the name's two
// lines centred under the map, the facts' columns (label, value, the
// podium's and the features' indented lines) and their rows. The special
// features take the sheet's width and wrap onto rows of their own: the four
// of the record's sixty characters each fit two rows.
constexpr int32_t kMapWidth = 250, kMapHeight = 165;
constexpr int32_t kMapX = kTrackSheet.x + (kTrackSheet.w - kMapWidth) / 2, kMapY = 35;
constexpr int32_t kSheetNameX = kMapX + 4, kSheetNameWidth = kMapWidth - 8;
constexpr int32_t kSheetTextX = kTrackSheet.x + 8, kSheetValueX = kSheetTextX + 142, kSheetIndentX = kSheetTextX + 15;
constexpr int32_t kSheetRight = kTrackSheet.x + kTrackSheet.w - 6;
constexpr int32_t kSheetNameY[2] = {204, 214}, kSheetRuleY = 224, kSheetLengthY = 229, kSheetDistanceY = 240;
constexpr int32_t kSheetLastRaceY = 253, kSheetPodiumY[3] = {264, 274, 284};
constexpr int32_t kSheetFeaturesY = 297, kFeatureRowY = 308, kFeatureRowStep = 10, kFeatureRows = 8;
static_assert(kFeatureRowY + kFeatureRows * kFeatureRowStep <= kTrackSheet.y + kTrackSheet.h - 2,
              "the features' rows on the sheet");
static_assert(kGraphBoard.x + kGraphBoard.w < kTrackSheet.x && kTrackSheet.x + kTrackSheet.w <= 640);
static_assert(kGraphs[1].x + kGraphs[1].w + 1 < kGraphBoard.x + kGraphBoard.w - 2, "the graph's outline inside the board's rim");
static_assert(kMapX + kMapWidth + 2 <= kTrackSheet.x + kTrackSheet.w - 1, "the map inside the sheet's rim");
// The compass's middle and the wind's arrow pictures, one an axis (NE-SW,
// SE-NW, E-W, N-S), each centred on it; the straight ones end short of the
// compass's letters.
constexpr int32_t kCompassX = 146, kCompassY = 114;
constexpr int32_t kWindArrowW[4] = {58, 58, 78, 11}, kWindArrowH[4] = {58, 58, 11, 78};
// The clocks: time of day and session time.
constexpr int32_t kClockX[2] = {94, 486}, kClockY = 5, kClockWidth = 63;
// The session's name and time: before the session in the wells of the
// strip that covers the panel bar; while it runs (the panel bar in the
// strip's place) on the top rail between the clocks.
constexpr int32_t kStripTextX = 293, kStripTextY[2] = {427, 453}, kStripTextWidth = 140;
constexpr int32_t kRailTextX[2] = {176, 282}, kRailTextWidth = 100;

// The strip's words, true on the schedule and on the timing monitor (the
// next session on one, the last on the other; either screen goes on at the
// right button): the labels right-aligned before the wells, the way on at
// the right; their rows in the strip (it lies at y 414), sizes in pixels.
constexpr int32_t kStripTop = 414;
constexpr const char* kStripNameLabel = "Session :";
constexpr const char* kStripTimeLabel = "Time :";
constexpr int32_t kStripLabelX = 120, kStripLabelWidth = 160, kStripLabelRow[2] = {10, 36}, kStripLabelSize = 13;
constexpr const char* kStripWayOn = "Right button: go on";
constexpr int32_t kStripWayOnX = 490, kStripWayOnWidth = 146, kStripWayOnRow = 22, kStripWayOnSize = 11;

} // namespace schedule_layout
