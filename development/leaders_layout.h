// Where the section leaders' screen puts its pieces: the screen and the
// resource builder's art (tools/rscbuild/leaders_art.cpp) share these. The
// sliders' knob ranges are the settings' own (0..109 and 0..120 knob steps,
// the fuel-tank knob at heights 298..366).
#pragma once
#include <cstdint>

namespace leaders_layout {

struct Box {
    int32_t x, y, w, h;
};

// The five panels: chief designer, chief aerodynamicist, development
// engineer, technical director, chief mechanic (by job 1..5).
constexpr Box kPanels[6] = {{0, 0, 0, 0},        {6, 6, 312, 382},     {324, 6, 310, 170}, {6, 394, 312, 84},
                            {324, 326, 310, 88}, {324, 182, 310, 138}};
constexpr const char* kJobTitles[6] = {"", "Chief-Designer", "Development Engineer", "Chief-Aerodynamic",
                                       "Chief-Mechanic", "Technical Director"};
// In each panel: the title plate, the leader's line (name, quality stars,
// the delegation switch) and the cover that hides the rest without a leader.
constexpr int32_t kPlateDx = 8, kPlateDy = 4, kPlateW = 170, kPlateH = 17;
constexpr int32_t kNameDx = 10, kNameDy = 29;
constexpr int32_t kStarsDx = 150, kStarsDy = 29, kStarsW = 54, kStarsH = 10;
constexpr int32_t kToggleW = 64, kToggleH = 18, kToggleDy = 3;   // right-aligned, 6 in, beside the plate
constexpr int32_t kCoverDy = 22;
inline Box toggle_box(int32_t job) {
    const Box& p = kPanels[job];
    return {p.x + p.w - kToggleW - 6, p.y + kToggleDy, kToggleW, kToggleH};
}
// The cover reaches the panel's outline on three sides: the labels along
// the panel's foot hide under it whole.
inline Box cover_box(int32_t job) {
    const Box& p = kPanels[job];
    return {p.x + 1, p.y + kCoverDy, p.w - 2, p.h - kCoverDy - 1};
}

// Horizontal sliders: knob range (left x of the knob) and the knob's top.
constexpr int32_t kKnobW = 10, kKnobH = 16;
struct Slider {
    int32_t id;
    int32_t min_x, max_x, y;
    const char* label;
};
constexpr Slider kSliders[7] = {
    {17, 71, 180, 84, "Budget"},     {18, 71, 180, 446, "Wings"},   {20, 345, 454, 62, "Material"},
    {21, 345, 454, 92, "Resources"}, {22, 345, 454, 240, "Parts bought"}, {23, 342, 462, 122, "Quantity"},
    {24, 342, 462, 278, "Stock"},
};

// Triangle car and aim selectors (ids 25..29): corner 3 at the top, 1 bottom
// left, 2 bottom right; the knob's stored place is its top-left corner in
// the triangle's box, (22, 22) its centre.
constexpr int32_t kTriangleW = 53, kTriangleH = 41, kPuck = 9;
struct Selector {
    int32_t id, x, y;
};
constexpr Selector kSelectors[5] = {{25, 204, 150}, {26, 226, 434}, {27, 530, 62}, {28, 530, 368}, {29, 530, 236}};
// The triangle's corners inside its box.
constexpr int32_t kCornerX[4] = {0, 2, 50, 26}, kCornerY[4] = {0, 38, 38, 2};

// The design panel: latching pairs, the car seen from above with the
// twelve class areas (ids 31..42), the class name, the fuel-tank slider.
constexpr Box kLatch[4] = {{14, 56, 72, 18}, {88, 56, 72, 18}, {164, 56, 72, 18}, {238, 56, 72, 18}};
constexpr const char* kLatchLabels[4] = {"All classes", "Per class", "New designs", "Redesign"};
constexpr int32_t kCarX = 16, kCarY = 110, kCarW = 122, kCarH = 268;
struct Area {
    int32_t x, y, w, h, design_class;
};
constexpr Area kClassAreas[12] = {
    {58, 113, 21, 43, 0}, {22, 120, 35, 18, 1}, {80, 120, 35, 18, 1}, {54, 158, 29, 106, 2},
    {30, 194, 22, 64, 3}, {85, 194, 22, 64, 3}, {55, 265, 27, 27, 4}, {20, 197, 8, 67, 5},
    {108, 197, 8, 67, 5}, {52, 293, 32, 31, 6}, {58, 229, 21, 28, 7}, {29, 331, 80, 21, 8},
};
constexpr int32_t kClassNameX = 204, kClassNameY = 108;
constexpr int32_t kFuelX = 262, kFuelTop = 298, kFuelBottom = 366, kFuelKnobW = 22, kFuelKnobH = 8;
constexpr int32_t kFuelValueY = 376;

// Gauges of the production and purchasing stock, the technical director's
// marker under the parts-bought slider, the cars' average part quality.
constexpr Box kProductionGauge{390, 152, 180, 8};
constexpr Box kPurchasingGauge{390, 306, 180, 8};
constexpr int32_t kMarkerY = 257, kMarkerW = 7, kMarkerH = 6;
constexpr int32_t kQualityX = 400, kQualityY = 378, kQualityStep = 11;

// The way out: drawn buttons (ids 1 headquarters, 3 ramp, 4 assembly hall,
// 5 set-up, 6 back) and the date (ids 47, 48).
struct Button {
    int32_t id;
    Box box;
    const char* label;
};
constexpr Button kButtons[5] = {
    {1, {326, 422, 100, 22}, "Headquarters"}, {3, {432, 422, 62, 22}, "Ramp"},
    {4, {500, 422, 132, 22}, "Assembly hall"}, {5, {326, 450, 100, 22}, "Car set-up"},
    {6, {432, 450, 62, 22}, "Back"},
};
constexpr int32_t kDateX = 506, kDateY = 458, kDateW = 120;

} // namespace leaders_layout
