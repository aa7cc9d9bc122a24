// Where the factory and its production-order screen put their pieces: the
// screens and the resource builder's art (tools/rscbuild/factory_art.cpp)
// share these.
#pragma once
#include <cstdint>

namespace factory_layout {

// The production hall: the milling machine's clip, the two background
// animations, the buttons and the click area over the machines.
constexpr int32_t kClipX = 304, kClipY = 0, kClipWidth = 176, kClipHeight = 351;
constexpr int32_t kAnim1X = 37, kAnim1Y = 337, kAnim1Width = 54, kAnim1Height = 38, kAnim1Frames = 21;
constexpr int32_t kAnim2X = 48, kAnim2Y = 248, kAnim2Width = 24, kAnim2Height = 24, kAnim2Frames = 2;
constexpr int32_t kBackX = 429, kOrdersX = 534, kButtonY = 412, kButtonWidth = 102, kButtonHeight = 21;
constexpr int32_t kMachinesLeft = 245, kMachinesTop = 72, kMachinesRight = 599, kMachinesBottom = 332;

// The production-order screen: the car seen from above with the twelve
// areas of the design classes (hotspots 1..12) on the left.
constexpr int32_t kCarX = 10, kCarY = 44, kCarWidth = 174, kCarHeight = 384;
struct Area {
    int32_t x, y, w, h, design_class;
};
constexpr Area kClassAreas[12] = {
    {70, 48, 30, 62, 0},     // nose
    {18, 58, 50, 26, 1},     // front wing, left
    {102, 58, 50, 26, 1},    // front wing, right
    {64, 112, 42, 152, 2},   // monocoque
    {30, 164, 32, 92, 3},    // sides, left
    {108, 164, 32, 92, 3},   // sides, right
    {66, 266, 38, 38, 4},    // hood
    {16, 168, 12, 96, 5},    // ground plate, left edge
    {142, 168, 12, 96, 5},   // ground plate, right edge
    {62, 306, 46, 44, 6},    // rear
    {70, 214, 30, 40, 7},    // fuel tank, inside the monocoque
    {28, 360, 114, 30, 8},   // rear wing
};
// The title band: page tabs and the leave button.
constexpr int32_t kTabY = 6, kTabHeight = 28, kTab1X = 300, kTab2X = 416, kTabWidth = 112;
constexpr int32_t kLeaveX = 540, kLeaveWidth = 88;
// The second way back to the factory, under the car.
constexpr int32_t kLeave2X = 30, kLeave2Y = 396, kLeave2Width = 110, kLeave2Height = 20;
// The date on its plate: the day moves the clock a day on, the month a month.
constexpr int32_t kDateX = 208, kDateY = 17, kDateWidth = 86, kDatePlateX = 203, kDatePlateY = 9,
                  kDatePlateWidth = 94, kDatePlateHeight = 22;
// The panel on the right.
constexpr int32_t kPanelX = 196, kPanelY = 42, kPanelWidth = 436, kPanelHeight = 388;
constexpr int32_t kLabelX = 210, kValueX = 330;
constexpr int32_t kClassNameY = 48;
// Page 1: the design with its arrows, grade and mark, the model picture.
constexpr int32_t kDesignY = 72, kGradeY = 94;
constexpr int32_t kDesignNameWidth = 160;   // up to the arrows
constexpr int32_t kArrowX = 500, kArrowUpY = 68, kArrowDownY = 92, kArrowWidth = 24, kArrowHeight = 20;
constexpr int32_t kMarkX = 330, kMarkY = 116, kMarkSize = 12;
// The design list's scroll bar beside its arrows (a row a pixel).
constexpr int32_t kDesignScrollX = 527, kDesignScrollY = 68, kDesignScrollWidth = 8, kDesignScrollHeight = 44;
constexpr int32_t kModelX = 556, kModelY = 68, kModelWidth = 50, kModelHeight = 51;
// The data-sheet buttons (design on page 1, part on page 2) and where the
// sheet opens.
constexpr int32_t kSheetButtonWidth = 84, kSheetButtonHeight = 16;
constexpr int32_t kDesignSheetX = 540, kDesignSheetY = 43, kPartSheetX = 540, kPartSheetY = 43;
constexpr int32_t kSheetPopupX = 400, kSheetPopupY = 92;
// Resources: the knob's x runs 392..467 over a slot.
constexpr int32_t kResourceY = 150, kKnobWidth = 20, kKnobHeight = 26, kSlotLeft = 392, kSlotRight = 487;
// Material: five symbols (hotspots 24..28).
constexpr int32_t kMaterialY = 192, kMaterialX = 392, kMaterialStep = 40, kMaterialSize = 32;
// Quantity with its minus and plus buttons.
constexpr int32_t kQuantityY = 240, kQuantityX = 392, kQuantityWidth = 34;
constexpr int32_t kMinusX = 432, kPlusX = 462, kSmallButton = 26;
// The result: days, quality, cost.
constexpr int32_t kResultY = 280, kResultStep = 22;
constexpr int32_t kOrderX = 476, kOrderY = 282, kOrderWidth = 144, kOrderHeight = 40;
// Page 2: the orders of the class with quality, days and progress.
constexpr int32_t kListHeaderY = 72, kListY = 92, kListRowHeight = 22, kListRows = 8;
constexpr int32_t kListNameX = 210, kListNameWidth = 176, kListQualityX = 392, kListDaysX = 464, kProgressX = 506, kProgressWidth = 84,
                  kProgressHeight = 10;
constexpr int32_t kListArrowX = 600, kListUpY = 92, kListDownY = 248;
// The order list's scroll bar between its arrows.
constexpr int32_t kOrderScrollX = 606, kOrderScrollY = 114, kOrderScrollWidth = 12, kOrderScrollHeight = 132;
constexpr int32_t kListRowLeft = kListNameX - 6, kListRowWidth = kListArrowX - 4 - kListRowLeft;
constexpr int32_t kCancelX = 476, kCancelY = 282;
// The selected order's part: its picture in a well left of the notes.
constexpr int32_t kOrderPictureX = 212, kOrderPictureY = 274, kOrderPictureSize = 50;
constexpr int32_t kOrderNotesX = kOrderPictureX + kOrderPictureSize + 10;
// Under "Individually developed" beside it, the selected order's mark.
constexpr int32_t kOrderMarkX = kOrderNotesX, kOrderMarkY = kOrderPictureY + 20;
// Totals on both pages, and the development engineer.
constexpr int32_t kTotalsY = 346, kTotalsStep = 24, kTotalsValueX = 350;
constexpr int32_t kEngineerX = 476, kEngineerY = 346;

}  // namespace factory_layout
