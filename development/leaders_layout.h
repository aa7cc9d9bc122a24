// Where the section leaders' screen puts its pieces: the screen and the
// resource builder's art (tools/rscbuild/leaders_art.cpp) share these. The
// sliders' knob ranges are the settings' own (0..109 and 0..120 knob steps,
// the fuel-tank knob at heights 298..366). Everything stands above the
// hot-seat turn bar's place at the screen's foot (y 458).
#pragma once
#include <cstdint>

#include "engine/global_sprites.h"

namespace leaders_layout {

struct Box {
    int32_t x, y, w, h;
};

// The five panels by job 1..5: chief designer, development engineer,
// chief aerodynamicist, chief mechanic, technical director. The designer
// and the aerodynamicist on the left; on the right the engineer, the
// director, the mechanic and the way out.
constexpr Box kPanels[6] = {{0, 0, 0, 0},        {6, 6, 312, 334},     {324, 6, 310, 156}, {6, 346, 312, 108},
                            {324, 304, 310, 90}, {324, 168, 310, 130}};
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
// The label stands left of the groove at x 14 (its ends' words under it),
// or on a line above the groove with the ends' words.
struct Slider {
    int32_t id;
    int32_t min_x, max_x, y;
    const char* label;
    bool label_left;
};
constexpr Slider kSliders[7] = {
    {17, 156, 265, 124, "Budget", false},    {18, 71, 180, 404, "Wings", true},
    {20, 345, 454, 60, "Material", false},   {21, 345, 454, 90, "Resources", false},
    {22, 345, 454, 222, "Parts bought", false}, {23, 342, 462, 120, "Quantity", false},
    {24, 342, 462, 260, "Stock", false},
};
// The budget's value right of its groove.
constexpr int32_t kBudgetTextDx = kKnobW + 6;

// Triangle car and aim selectors (ids 25..29): corner 3 at the top, 1 bottom
// left, 2 bottom right; the knob's stored place is its top-left corner in
// the triangle's box, (22, 22) its centre.
constexpr int32_t kTriangleW = 53, kTriangleH = 41, kPuck = 9;
struct Selector {
    int32_t id, x, y;
};
constexpr Selector kSelectors[5] = {{25, 178, 176}, {26, 226, 398}, {27, 530, 62}, {28, 530, 346}, {29, 530, 218}};
// The triangle's corners inside its box.
constexpr int32_t kCornerX[4] = {0, 2, 50, 26}, kCornerY[4] = {0, 38, 38, 2};

// The design panel: the car seen from above with the twelve class areas
// (ids 31..42) down its left; right of it the latching pairs, the class
// name, the budget, the aims' selector and the fuel-tank slider.
constexpr Box kLatch[4] = {{156, 52, 72, 18}, {234, 52, 72, 18}, {156, 74, 72, 18}, {234, 74, 72, 18}};
constexpr const char* kLatchLabels[4] = {"All classes", "Per class", "New designs", "Redesign"};
constexpr int32_t kCarX = 16, kCarY = 56, kCarW = 122, kCarH = 268;
struct Area {
    int32_t x, y, w, h, design_class;
};
constexpr Area kClassAreas[12] = {
    {58, 59, 21, 43, 0}, {22, 66, 35, 18, 1},  {80, 66, 35, 18, 1},  {54, 104, 29, 106, 2},
    {30, 140, 22, 64, 3}, {85, 140, 22, 64, 3}, {55, 211, 27, 27, 4}, {20, 143, 8, 67, 5},
    {108, 143, 8, 67, 5}, {52, 239, 32, 31, 6}, {58, 175, 21, 28, 7}, {29, 277, 80, 21, 8},
};
constexpr int32_t kClassNameX = 156, kClassNameY = 98, kClassNameW = 150;
// The aims' corner words under the selector's plate, left under corner 1
// and right-aligned under corner 2.
constexpr int32_t kCornerWordsDy = 46, kCornerWordsW = 60;
constexpr int32_t kCornerLeftDx = -24, kCornerRightDx = 77;   // the left word's left edge, the right word's right edge
// The fuel-tank knob's heights (the setting's values) and where its column
// stands: height kFuelTop is the knob at y kFuelY.
constexpr int32_t kFuelX = 280, kFuelY = 240, kFuelTop = 298, kFuelBottom = 366, kFuelKnobW = 22, kFuelKnobH = 8;
constexpr int32_t fuel_knob_y(int32_t height) { return kFuelY + height - kFuelTop; }
constexpr int32_t fuel_knob_height(int32_t y) { return kFuelTop + y - kFuelY; }

// Gauges of the production and purchasing stock, the technical director's
// marker under the parts-bought slider, the cars' average part quality.
constexpr Box kProductionGauge{390, 146, 180, 8};
constexpr Box kPurchasingGauge{390, 284, 180, 8};
constexpr int32_t kMarkerY = 239, kMarkerW = 7, kMarkerH = 6;
constexpr int32_t kQualityX = 400, kQualityY = 356, kQualityStep = 11;

// The way out, on a plate under the mechanic's panel: drawn buttons (ids 1
// headquarters, 3 ramp, 4 assembly hall, 5 set-up, 6 back) and the date
// (ids 47, 48).
constexpr Box kWayOut{324, 400, 310, 54};
struct Button {
    int32_t id;
    Box box;
    const char* label;
};
constexpr Button kButtons[5] = {
    {1, {326, 404, 100, 22}, "Headquarters"}, {3, {432, 404, 62, 22}, "Ramp"},
    {4, {500, 404, 132, 22}, "Assembly hall"}, {5, {326, 428, 100, 22}, "Car set-up"},
    {6, {432, 428, 62, 22}, "Back"},
};
// The buttons by id, for the scripts that leave the screen.
constexpr const Box& button_box(int32_t id) {
    for (const Button& b : kButtons)
        if (b.id == id) return b.box;
    return kButtons[4].box;
}
constexpr int32_t kDateX = 506, kDateY = 435, kDateW = 120;

constexpr bool above_turn_bar(const Box& b) { return b.y >= 0 && b.y + b.h <= kTurnBarY; }
static_assert(above_turn_bar(kPanels[1]) && above_turn_bar(kPanels[2]) && above_turn_bar(kPanels[3]) &&
                  above_turn_bar(kPanels[4]) && above_turn_bar(kPanels[5]) && above_turn_bar(kWayOut),
              "a panel reaches the turn bar");

} // namespace leaders_layout
