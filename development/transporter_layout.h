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
// A row's name and figures in their box: a click shows the part's data sheet.
constexpr Rect row_text_box(int32_t r) {
    return {kRowTextX[r] - 4, kRowTextY[r] - 6, kRowTextX[r] + 118, kRowTextY[r] + 34};
}
constexpr Rect kRowArrows[4] = {{112, 98, 127, 111}, {112, 215, 127, 228}, {330, 98, 345, 111}, {330, 215, 345, 228}};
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
// in the drawing's own pixels; the ground plate and the sides have two.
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
    {57, 7, 1, {75, 62, 120, 108}},   {58, 8, 0, {418, 88, 492, 121}},  {59, 9, 1, {320, 45, 394, 95}},
    {60, 10, 1, {395, 52, 425, 87}},  {61, 11, 2, {150, 28, 290, 61}},  {62, 12, 2, {400, 46, 477, 87}},
    {63, 13, 2, {135, 98, 249, 112}}, {64, 13, 2, {250, 100, 417, 114}}, {65, 14, 2, {25, 45, 149, 77}},
    {66, 15, 2, {295, 10, 430, 45}},  {67, 16, 2, {205, 62, 329, 97}},  {68, 16, 2, {330, 62, 399, 97}},
};
// A zone on the screen.
constexpr Rect car_zone_rect(const CarZone& z) {
    auto x = [](int32_t v) { return kCarSideX + v * kCarSideWidth / kCarDrawingWidth; };
    auto y = [](int32_t v) { return kCarSideGround - (kCarDrawingHeight - v) * kCarSideWidth / kCarDrawingWidth; };
    return {x(z.drawing.x1), y(z.drawing.y1), x(z.drawing.x2), y(z.drawing.y2)};
}

// --- the transporter view (tyres) ------------------------------------------------------
// Rows: compounds A..D and rain; columns: the store's count, then per car a
// minus button, the count and a plus button.
constexpr int32_t kTyreRowTop = 112;
constexpr int32_t kTyreRowPitch = 34;
constexpr int32_t kTyreRowHeight = 26;
constexpr int32_t kStoreCountX = 200;
constexpr int32_t kCarColumnX[2] = {270, 430};   // each: minus at x, count at x + 40, plus at x + 100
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
constexpr Rect kInteriorParts = {300, 336, 420, 357};
constexpr Rect kExteriorParts = {300, 362, 420, 383};

// --- the per-car loading view --------------------------------------------------------
constexpr int32_t kCarColumnLeft[3] = {20, 225, 430};
constexpr int32_t kCarColumnWidth = 190;
constexpr int32_t kSlotTop = 110;
constexpr int32_t kSlotPitch = 16;
inline Rect load_toggle(int32_t car) {
    const int32_t x = kCarColumnLeft[car - 1] + 20;
    return {x, 356, x + kCarColumnWidth - 41, 380};
}
constexpr Rect kCarViewBack = {216, 407, 317, 428};
// The per-car view's date sits apart from the other screens' date: a trip
// that falls due there closes the view.
constexpr int32_t kCarViewDateX = 536;
constexpr int32_t kCarViewDateY = 414;

} // namespace transporter_layout
