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
constexpr Rect kRowArrows[4] = {{112, 98, 127, 111}, {112, 215, 127, 228}, {330, 98, 345, 111}, {330, 215, 345, 228}};
constexpr Rect kVolumeBar = {193, 240, 372, 250};
constexpr Rect kTyresLink = {384, 260, 440, 275};
constexpr Rect kCarsLink = {384, 279, 440, 294};
constexpr Rect kCarsPicture = {443, 263, 539, 291};
constexpr Rect kInterior = {438, 297, 534, 318};
constexpr Rect kExterior = {438, 324, 534, 345};
constexpr Rect kWarnings = {108, 300, 425, 396};   // the car picture's panel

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
