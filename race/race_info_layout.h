// Places of the race information screen (the team's laptop at the track):
// the picture the resource builder draws and the screen share them.
#pragma once
#include <cstdint>

namespace race_info_layout {

struct Box {
    int32_t x, y, w, h;
    bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The laptop's display inside its lid.
constexpr Box kDisplay = {52, 30, 536, 346};
// Brake balance sliders of the two cars: the knob's left edge runs from
// kKnobMinX (balance 0) to kKnobMinX + 94; the grooves, and the track boxes
// the knob and its lines down to the groove's ends are drawn in.
constexpr int32_t kKnobMinX = 73, kKnobW = 6, kKnobH = 23, kBalanceMax = 94;
constexpr Box kSlider[2] = {{73, 63, 101, 23}, {73, 89, 101, 23}};
constexpr int32_t kSliderBoxH = 26;
// Start number and tyre compound of each car: the compounds A..D and rain
// along a scale, the fitted one's marker under its letter.
constexpr Box kNumber[2] = {{184, 66, 20, 17}, {184, 92, 20, 17}};
constexpr Box kCompound[2] = {{208, 66, 96, 17}, {208, 92, 96, 17}};
constexpr int32_t kCompoundSpan = 88, kCompoundMarkerDy = 10, kMarkerW = 5, kMarkerH = 6;
// The lap traces: engine (left) and speed (right), 226 samples wide.
constexpr Box kEngineTrace = {89, 139, 226, 67};
constexpr Box kSpeedTrace = {348, 180, 226, 110};
// The engine panel: the maker's badge, the labels and values, the level
// gauge, the wear bar and the condition's scale (new at its left).
constexpr Box kEngineLogo = {64, 243, 52, 52};
constexpr int32_t kEngineLabelX = 120, kEngineValueX = 180, kEngineValueW = 50, kEngineRowY = 246, kEngineRowStep = 11;
// The figures' rows under the name take the room up to the level gauge: a
// revolutions text of its record's seven characters fits there whole.
constexpr int32_t kEngineFigureW = 62;
constexpr Box kLevelGauge = {250, 257, 8, 60};
static_assert(kEngineValueX + kEngineFigureW < kLevelGauge.x, "the engine's figures clear of the level gauge");
constexpr Box kWearBar = {118, 326, 96, 7};
constexpr int32_t kConditionSpan = 76;
constexpr Box kCondition = {218, 323, kConditionSpan + kMarkerW, 11};
// The car switch: its upper half lit while car 1's engine is shown, its
// lower half while car 2's; the lit half takes the click and switches.
constexpr Box kSwitch[2] = {{304, 246, 14, 42}, {304, 288, 14, 45}};
// The track and the race's texts.
constexpr Box kTrackPicture = {328, 66, 154, 92};
// The right column's panels, from the track picture's well to two pixels
// inside the display; the texts right of the picture's well (its bevel two
// pixels out) to the track panel's frame: the race's date line, the
// longest, fits with a pixel clear of both.
constexpr int32_t kRightPanelW = 260;
constexpr int32_t kTrackTextX = 484, kTrackTextW = 100;
// The recording controls.
constexpr Box kRecordButton = {422, 313, 62, 24};
constexpr Box kLapsMore = {518, 316, 18, 19};
constexpr Box kLapsDrag = {537, 316, 19, 19};
constexpr Box kLapsLess = {557, 316, 18, 19};
// The recording's state: in the right of the speed window's title bar, clear of its title.
constexpr int32_t kStatusX = 468, kStatusY = 168, kStatusW = 110;
// Drivers and weights, the date and the clocks.
constexpr int32_t kDriverY = 349;
constexpr int32_t kDriverX[2] = {66, 196}, kWeightX[2] = {150, 280};
constexpr int32_t kDateX = 371, kClockX = 443, kElapsedX = 512, kClockY = 349;

static_assert(kCondition.x + kCondition.w <= kSwitch[0].x - 2, "the condition's scale clear of the car switch");

} // namespace race_info_layout
