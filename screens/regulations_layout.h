// Where the regulation screens' buttons, tabs and flags stand: the screens
// place their elements and hotspots from these, and the resource builder
// draws the pictures' panels and the buttons' art to them.
#pragma once
#include <cstdint>

namespace regulations_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

constexpr Rect kOk = {431, 401, 532, 422};
// The new regulations put OK below their counts' panel, so that the counts
// have the panel's width.
constexpr Rect kNewRulesOk = {437, 432, 538, 453};
constexpr int32_t kCountX = 314;
constexpr int32_t kCountWidth = 220;
// The panel under the tabs (flags or design limits) and the new rules' panel.
constexpr Rect kTabPanel = {96, 84, 543, 393};
constexpr Rect kNewRulesPanel = {96, 52, 543, 351};
constexpr Rect kDesignTab = {104, 47, 254, 79};
constexpr Rect kFlagsTab = {322, 47, 472, 79};
constexpr Rect kEraseDesigns = {208, 371, 309, 392};
constexpr Rect kEraseModules = {208, 401, 309, 422};
constexpr int32_t kDateX = 437;
constexpr int32_t kDateY = 18;
constexpr int32_t kDateWidth = 88;   // the long form, "DD.MM.YYYY"

// The flags: a 78-pixel box per meaning, the flag above its lines.
constexpr int32_t kFlagBoxX[5] = {111, 194, 283, 368, 451};
constexpr int32_t kFlagBoxWidth = 78;
// The captions may spread over the gaps between the boxes and take up to
// four lines under the first row, three under the second.
constexpr int32_t kFlagCaptionWidth = 84;
constexpr int32_t kFlagCaptionLines = 4;
constexpr int32_t kFlagLineY[2] = {276, 361};
constexpr int32_t kFlagWidth = 64;
constexpr int32_t kFlagHeight = 40;
inline int32_t flag_x(int32_t i) { return kFlagBoxX[i % 5] + (kFlagBoxWidth - kFlagWidth) / 2; }
inline int32_t flag_y(int32_t i) { return i < 5 ? 234 : 318; }

// The limits of the design classes: three lines each, in two columns.
struct ClassPlace {
    int32_t design_class;
    int32_t x;
    int32_t index;   // the place in its column
};
constexpr ClassPlace kClassPlaces[8] = {{8, 175, 0}, {1, 175, 1}, {6, 175, 2}, {3, 175, 3}, {2, 175, 4},
                                        {0, 392, 0}, {4, 392, 1}, {5, 392, 2}};
// The first line of each place: on the design tab, on the new regulations.
constexpr int32_t kDesignTabFirstLines[5] = {110, 168, 225, 284, 342};
constexpr int32_t kNewRulesFirstLines[5] = {65, 123, 180, 239, 297};
constexpr const char* kClassNames[9] = {"Front",      "Front wing",    "Monocoque", "Side parts", "Top hood",
                                        "Floor", "Rear bodywork", "Fuel tank", "Rear wing"};

} // namespace regulations_layout
