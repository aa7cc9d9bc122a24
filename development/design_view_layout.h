// Where the design office's design view puts its pieces: the screen
// (development/design_view.cpp) and the resource builder's art
// (tools/rscbuild/design_view_art.cpp) share these.
#pragma once
#include <cstdint>

namespace design_view_layout {

struct Box {
    int32_t x, y, w, h;
};

// The panel laid over the overview, wide enough to hide the overview's
// right-hand column and its buttons' captions (to x 624) whole.
constexpr Box kPanel{4, 7, 632, 430};

// Buttons and pictures (top-left corners and sizes).
constexpr Box kBackRight{487, 409, 104, 22};
constexpr Box kBackLeft{378, 409, 104, 22};
constexpr Box kModeTab[2] = {{201, 48, 84, 13}, {287, 48, 84, 13}};
constexpr int32_t kModeTabLampHeight = 4;   // the lit strip the select button draws
constexpr Box kModeLabels{408, 40, 194, 158};
constexpr Box kModePanel{105, 80, 58, 88};
constexpr Box kOrder{499, 155, 82, 22};
constexpr Box kErase{107, 144, 50, 20};
constexpr Box kPickerTab[2] = {{302, 201, 60, 34}, {302, 275, 60, 34}};
constexpr Box kCar{56, 224, 240, 100};
constexpr Box kClassPart{53, 47, 40, 24};   // the class's part, frame = part kind
constexpr int32_t kRepeatSize = 18;
constexpr int32_t kPlusX = 104, kMinusX = 142;
constexpr int32_t kDimensionRowY[3] = {80, 113, 145};
constexpr int32_t kDragX1 = 125, kDragX2 = 141;
constexpr int32_t kDragY1[3] = {82, 115, 147};
constexpr int32_t kDragY2[3] = {98, 131, 163};
// The left column: the dimensions' labels, their boxes (32 pixels apart)
// and the volume, wide enough for a ground plate's "2975 mm" and its
// "Step height" in the interface font.
constexpr int32_t kLeftLabelX = 46;
constexpr Box kDimensionBox{47, 85, 55, 12};
constexpr int32_t kDimensionRowStep = 32;
constexpr Box kVolumeBar{49, 179, 44, 8};
constexpr int32_t kKnobWidth = 10, kKnobHeight = 14;
constexpr int32_t kSliderX = 239, kSliderSteps = 160;
constexpr int32_t kSliderY[4] = {75, 109, 145, 179};
// A slider's groove inside its dark frame: x kGrooveX1..kGrooveX2 (it ends
// before the result's plate, whose frame is at x 404), rows kGrooveTop..
// kGrooveTop + kGrooveRows - 1 below the top of its knob's row.
constexpr int32_t kGrooveX1 = kSliderX - 1, kGrooveX2 = 400, kGrooveTop = 5, kGrooveRows = 4;
constexpr Box kTankCover{235, 140, 180, 22};
// The name box spans the result panel; a typed name takes at most
// kNameEntryWidth pixels of the interface font (an automatic name,
// "NA001-97", is 45), so that with its version behind it ("-1") the name
// stays whole wherever the other screens show a design's or a part's name.
constexpr Box kNameBox{412, 179, 186, 18};
constexpr int32_t kNameTextX = kNameBox.x + 3, kNameTextY = kNameBox.y + 4;
constexpr int32_t kNameEntryWidth = 50;
constexpr int32_t kNameLabelY = 160;
constexpr Box kBaseModel{110, 86, 50, 51};
constexpr Box kBaseNext{578, 48, 12, 14};
constexpr Box kBasePrev{412, 48, 12, 14};
constexpr Box kBaseScroll{427, 51, 146, 7};
constexpr Box kPendingScroll{56, 344, 6, 37};
// The selected pending design's name, long enough for the 23 characters of
// a design's name (up to the progress bar's column).
constexpr Box kPendingName{136, 353, 266, 9};
constexpr int32_t kPendingPrevX = 53, kPendingPrevY = 331, kPendingNextY = 382;
constexpr Box kCancel{486, 366, 82, 22};
constexpr Box kExperienceBar{421, 145, 150, 8};
constexpr Box kProgressBar{414, 342, 150, 8};
constexpr Box kSheetButton{266, 338, 60, 12};
constexpr Box kPhoto{413, 271, 50, 50};
// The date in font B: "02.02.1997" is 86 pixels wide.
constexpr Box kDate{493, 22, 92, 9};
constexpr Box kQualitySymbols{0, 0, 54, 10};   // a row of 1..5 symbols, frame = quality

// The class parts on the car drawing: the picture's place and the hover
// buttons' hotspots (two for the front wing, the sides and the ground plate).
struct CarClass {
    int32_t x, y;      // the part picture's and hover button's top-left
    int32_t w, h;      // its size
    Box spot[2];       // hotspots; the second has w 0 when there is none
};
constexpr int32_t kClasses = 9;
// Class 0 nose, 1 front wing, 2 monocoque, 3 sides, 4 hood, 5 ground
// plate, 6 rear, 7 fuel tank, 8 rear wing.
constexpr CarClass kCarClass[kClasses] = {
    {259, 270, 38, 11, {{259, 270, 38, 11}, {0, 0, 0, 0}}},
    {244, 256, 50, 39, {{276, 256, 18, 13}, {276, 282, 18, 13}}},
    {167, 254, 92, 36, {{184, 261, 75, 29}, {0, 0, 0, 0}}},
    {122, 235, 66, 70, {{122, 246, 66, 13}, {122, 292, 66, 13}}},
    {144, 247, 40, 38, {{164, 266, 20, 19}, {0, 0, 0, 0}}},
    {100, 287, 110, 24, {{104, 305, 53, 6}, {157, 305, 53, 6}}},
    {80, 234, 40, 55, {{80, 263, 40, 25}, {0, 0, 0, 0}}},
    {147, 255, 16, 27, {{147, 268, 16, 14}, {0, 0, 0, 0}}},
    {56, 224, 14, 84, {{56, 243, 14, 65}, {0, 0, 0, 0}}},
};

} // namespace design_view_layout
