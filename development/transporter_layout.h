// Where the transporter ramp's and its three loading screens' buttons,
// rows and counters stand. The screens place their hotspots and texts from
// these, and the resource builder draws the pictures' buttons and panels
// to them.
#pragma once
#include <cstdint>

namespace transporter_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

// --- the ramp ---------------------------------------------------------------------
constexpr Rect kRampBack = {429, 412, 530, 432};
constexpr Rect kRampLoading = {534, 412, 635, 432};

// --- the frame the three loading screens share --------------------------------------
// The board the loading requester and the tyre view stand on, its bevel
// included: their controls and texts keep inside it.
constexpr Rect kBoard = {96, 6, 545, 401};
constexpr Rect kAssemblyHall = {110, 407, 211, 427};
constexpr Rect kClose = {216, 407, 317, 428};
constexpr Rect kDepart = {322, 407, 423, 428};
constexpr int32_t kDateX = 437;
constexpr int32_t kDateY = 23;
constexpr Rect kTrackBox = {434, 353, 537, 426};

// --- the departure loading requester ---------------------------------------------------
constexpr int32_t kTitleX = 103, kTitleY = 13;
constexpr Rect kThreshold[5] = {{269, 75, 283, 88}, {292, 75, 306, 88}, {315, 75, 328, 88},
                                {338, 75, 351, 88}, {361, 75, 374, 88}};
constexpr Rect kTabs[8] = {{108, 260, 164, 274}, {179, 260, 235, 274}, {250, 260, 306, 274}, {321, 260, 377, 274},
                           {108, 279, 164, 293}, {179, 279, 235, 293}, {250, 279, 306, 293}, {321, 279, 377, 293}};
constexpr Rect kUnloadAll = {170, 71, 250, 92};
constexpr Rect kLoadAll = {393, 71, 473, 92};
// Store rows 0, 1 then transporter rows 0, 1: the part's picture box (the
// click zone) and the row's name text.
constexpr Rect kRowZones[4] = {{133, 106, 182, 156}, {133, 168, 182, 218}, {351, 106, 400, 156}, {351, 168, 400, 218}};
constexpr int32_t kRowTextX[4] = {194, 194, 412, 412};
constexpr int32_t kRowTextY[4] = {120, 182, 120, 182};
constexpr int32_t kRowTextWidth = 114;   // inside the row's well
// A row's name and figures in their box: a click shows the part's data sheet.
constexpr Rect row_text_box(int32_t r) {
    return {kRowTextX[r] - 4, kRowTextY[r] - 6, kRowTextX[r] + 118, kRowTextY[r] + 34};
}
// A row's data sheet opens over the other column, covering its heading,
// rows and count whole, between the load buttons and the loading volume.
constexpr int32_t kSheetOverStoreX = 113, kSheetOverTransporterX = 331, kSheetY = 91;
constexpr Rect kRowArrows[4] = {{112, 98, 127, 111}, {112, 215, 127, 228}, {330, 98, 345, 111}, {330, 215, 345, 228}};
// The store's and the transporter's scroll bars between their arrows: the
// thumb, a pixel a row, sets the list's top row.
constexpr Rect kRowScroll[2] = {{113, 113, 126, 213}, {331, 113, 344, 213}};
constexpr Rect kVolumeBar = {193, 240, 372, 250};
constexpr Rect kTyresLink = {384, 260, 440, 275};
constexpr Rect kCarsLink = {384, 279, 440, 294};
constexpr Rect kCarsPicture = {443, 263, 539, 291};
constexpr Rect kInterior = {438, 297, 534, 318};
constexpr Rect kExterior = {438, 324, 534, 345};
constexpr Rect kWarnings = {108, 300, 425, 396};   // the car picture's panel
// The blinking warnings in the panel's top left, one a line: the
// transporter full, the tyres not fitted, fewer than three cars loaded.
constexpr int32_t kWarningX = 114, kWarningY = 303, kWarningStep = 12;
constexpr int32_t kWarningWidth = 160, kWarningHeight = 11;
// The parts' pictures of the four rows.
constexpr int32_t kRowPictureSize = 50;
// An engine's wear bar under its name.
constexpr int32_t kWearBarWidth = 100, kWearBarHeight = 6;

// The car in the panel: the team's car from the side (content/art/car_side.svg,
// kCarDrawingWidth x kCarDrawingHeight, nose to the left) drawn kCarSideWidth
// wide, its left end at kCarSideX, its wheels on kCarSideGround. Each part
// of it is a kind's zone (ids 51..68, as the help pages number them), given
// in the drawing's own pixels; the ground plate and the sides have two, the
// tyres are the whole rear wheel (where a later zone overlaps it, as the
// rear bodywork over its top, the later one takes the click).
constexpr int32_t kCarSideX = 126, kCarSideGround = 390, kCarSideWidth = 282;
constexpr int32_t kCarDrawingWidth = 560, kCarDrawingHeight = 122;
struct CarZone {
    int32_t id, kind;
    int32_t group;   // 1 interior, 2 exterior, 0 both (the tyres)
    Rect drawing;
};
constexpr int32_t kCarZoneCount = 18;
constexpr CarZone kCarZones[kCarZoneCount] = {
    {51, 1, 1, {205, 60, 245, 97}},   {52, 2, 2, {0, 78, 60, 112}},     {53, 3, 2, {478, 0, 559, 80}},
    {54, 4, 1, {166, 68, 204, 97}},   {55, 5, 1, {125, 62, 164, 98}},   {56, 6, 1, {280, 45, 319, 95}},
    {57, 7, 1, {75, 62, 120, 108}},   {58, 8, 0, {416, 46, 491, 121}},  {59, 9, 1, {320, 45, 394, 95}},
    {60, 10, 1, {395, 52, 425, 87}},  {61, 11, 2, {150, 28, 290, 61}},  {62, 12, 2, {400, 46, 477, 87}},
    {63, 13, 2, {135, 98, 249, 112}}, {64, 13, 2, {250, 100, 417, 114}}, {65, 14, 2, {25, 45, 149, 77}},
    {66, 15, 2, {295, 10, 430, 45}},  {67, 16, 2, {205, 62, 329, 97}},  {68, 16, 2, {330, 62, 399, 97}},
};
// A zone on the screen, of the car drawn width wide from left, its wheels
// on ground.
constexpr Rect car_zone_rect_at(const CarZone& z, int32_t left, int32_t ground, int32_t width) {
    auto x = [=](int32_t v) { return left + v * width / kCarDrawingWidth; };
    auto y = [=](int32_t v) { return ground - (kCarDrawingHeight - v) * width / kCarDrawingWidth; };
    return {x(z.drawing.x1), y(z.drawing.y1), x(z.drawing.x2), y(z.drawing.y2)};
}
constexpr Rect car_zone_rect(const CarZone& z) { return car_zone_rect_at(z, kCarSideX, kCarSideGround, kCarSideWidth); }

// --- the transporter view (tyres) ------------------------------------------------------
// Rows: compounds A..D and rain; columns: the store's count, then per car a
// minus button, the count and a plus button.
constexpr int32_t kTyreRowTop = 112;
constexpr int32_t kTyreRowPitch = 34;
constexpr int32_t kTyreRowHeight = 26;
constexpr int32_t kStoreCountX = 192;
// Each column: its heading and driver's name across it, the minus at x, the
// count at x + 40, the plus at x + 100. Both stand on the board.
constexpr int32_t kCarColumnX[2] = {254, 400};
constexpr int32_t kTyreColumnWidth = 134;
static_assert(kCarColumnX[1] + kTyreColumnWidth - 1 < kBoard.x2 - 8);
constexpr int32_t kTyreButtonWidth = 34;
constexpr int32_t kTyreCountWidth = 56;
inline Rect tyre_minus(int32_t car, int32_t row) {
    const int32_t x = kCarColumnX[car - 1], y = kTyreRowTop + kTyreRowPitch * row;
    return {x, y, x + kTyreButtonWidth - 1, y + kTyreRowHeight - 1};
}
inline Rect tyre_plus(int32_t car, int32_t row) {
    const int32_t x = kCarColumnX[car - 1] + 100, y = kTyreRowTop + kTyreRowPitch * row;
    return {x, y, x + kTyreButtonWidth - 1, y + kTyreRowHeight - 1};
}
constexpr int32_t kTyreNoteY = 282;
constexpr int32_t kCarStatusY = 298;
// The parts to load: the car from the side, a kind's zone (the loading
// requester's, ids 51..68) loads that kind; INTERIOR and EXTERIOR show
// their side's parts. The loading volume and the tyres' state beside it.
constexpr Rect kTyreCarPanel = {108, 326, 425, 398};
constexpr int32_t kTyreCarX = 116, kTyreCarGround = 394, kTyreCarWidth = 236;
constexpr Rect kTyreInterior = {356, 332, 419, 351};
constexpr Rect kTyreExterior = {356, 357, 419, 376};
constexpr int32_t kTyreFiguresX = 432, kTyreFiguresY = 329;
constexpr Rect tyre_car_zone_rect(const CarZone& z) { return car_zone_rect_at(z, kTyreCarX, kTyreCarGround, kTyreCarWidth); }

// --- the per-car loading view --------------------------------------------------------
// A column a car: its name, its INTERIOR and EXTERIOR buttons, the car from
// above with its part slots, its load toggle. Under the columns the panel
// of the current car's chosen slot.
constexpr int32_t kCarColumnLeft[3] = {20, 225, 430};
constexpr int32_t kCarColumnWidth = 190;
constexpr int32_t kCarColumnTop = 40, kCarColumnHeight = 301;
// The side buttons of a column: side 1 "INTERIOR", 2 "EXTERIOR".
constexpr Rect car_side_button(int32_t car, int32_t side) {
    const int32_t x = kCarColumnLeft[car - 1] + 8 + (side - 1) * 90;
    return {x, 60, x + 83, 78};
}
// The car from above: content/art/car_top.svg (300 x 300, nose up), the
// part of it from kTopDrawingX, kTopDrawingY on, kTopDrawingWidth x
// kTopDrawingHeight, drawn at 4/5 of its size.
constexpr int32_t kTopDrawingX = 90, kTopDrawingY = 10, kTopDrawingWidth = 120, kTopDrawingHeight = 280;
constexpr int32_t kTopScaleNumerator = 4, kTopScaleDenominator = 5;
constexpr int32_t kTopCarWidth = kTopDrawingWidth * kTopScaleNumerator / kTopScaleDenominator;
constexpr int32_t kTopCarHeight = kTopDrawingHeight * kTopScaleNumerator / kTopScaleDenominator;
constexpr int32_t kTopCarY = 84;
constexpr int32_t top_car_x(int32_t car) { return kCarColumnLeft[car - 1] + (kCarColumnWidth - kTopCarWidth) / 2; }
// The slots of a car, in the drawing's pixels: kinds 1..12, 13, 13, 14, 15,
// 16, 16 (the ground plate and the sides have two); side 1 interior, 2
// exterior, 0 never (the tyres). Car c's slot s is hot zone 13 + 18 (c - 1)
// + s - 1.
constexpr int32_t kCarSlots = 18;
constexpr int32_t kFirstSlotZone = 13;
struct TopSlot {
    int32_t kind, side;
    Rect drawing;
};
constexpr TopSlot kTopSlots[kCarSlots] = {
    {1, 1, {108, 118, 132, 178}},   // radiator: the left side pod's
    {2, 2, {96, 14, 204, 38}},      // front wing
    {3, 2, {100, 258, 200, 286}},   // rear wing
    {4, 1, {138, 58, 162, 84}},     // electronics
    {5, 1, {168, 36, 206, 86}},     // suspension: the right front wheel's
    {6, 1, {132, 146, 168, 178}},   // fuel tank
    {7, 1, {94, 36, 131, 86}},      // brakes: the left front wheel's
    {8, 0, {0, 0, 0, 0}},           // tyres
    {9, 1, {132, 180, 168, 226}},   // engine
    {10, 1, {140, 228, 160, 260}},  // gearbox
    {11, 2, {137, 88, 163, 146}},   // monocoque
    {12, 2, {138, 236, 162, 256}},  // rear
    {13, 2, {94, 100, 109, 236}},   // ground plate, left
    {13, 2, {191, 100, 206, 236}},  // ground plate, right
    {14, 2, {136, 40, 164, 87}},    // nose
    {15, 2, {137, 148, 163, 234}},  // hood
    {16, 2, {110, 114, 136, 216}},  // sides, left
    {16, 2, {164, 114, 190, 216}},  // sides, right
};
// A slot on the screen, in car's column.
constexpr Rect top_slot_rect(int32_t car, const TopSlot& t) {
    auto x = [car](int32_t v) { return top_car_x(car) + (v - kTopDrawingX) * kTopScaleNumerator / kTopScaleDenominator; };
    auto y = [](int32_t v) { return kTopCarY + (v - kTopDrawingY) * kTopScaleNumerator / kTopScaleDenominator; };
    return {x(t.drawing.x1), y(t.drawing.y1), x(t.drawing.x2), y(t.drawing.y2)};
}
constexpr Rect load_toggle(int32_t car) {
    const int32_t x = kCarColumnLeft[car - 1] + 20;
    return {x, 312, x + kCarColumnWidth - 41, 334};
}
// The chosen slot's panel: the kind's picture, the kind and the part's
// name and state, the part's picture, its data sheet button (hot zone 67).
constexpr Rect kPartPanel = {20, 345, 619, 402};
constexpr int32_t kPanelPictureY = 349, kPanelPictureSize = 50;
constexpr int32_t kKindPictureX = 28, kPanelTextX = 90, kPanelTextWidth = 290, kPartPictureX = 392;
constexpr Rect kPartSheet = {470, 363, 580, 384};
constexpr Rect kCarViewBack = {216, 407, 317, 428};
constexpr int32_t kCarViewVolumeX = 330, kCarViewVolumeY = 414;
// The per-car view's date sits apart from the other screens' date: a trip
// that falls due there closes the view.
constexpr int32_t kCarViewDateX = 536;
constexpr int32_t kCarViewDateY = 414;

} // namespace transporter_layout
