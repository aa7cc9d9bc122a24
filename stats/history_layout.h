// The season history screen's places: the screen draws to them and the
// resource builder's picture is drawn to them.
#pragma once
#include <cstdint>

namespace history_layout {

struct Rect {
    int32_t x1, y1, x2, y2;
};

// The printout: continuous paper in the middle of the desk; the statistics
// list's grid starts 5 right and 3 down of its element.
constexpr Rect kPaper = {102, 50, 538, 386};
constexpr int32_t kListX = 105, kListY = 56, kListRow = 9;   // the printouts' row pitch

// The header: the season plate with its arrows, and the date.
constexpr Rect kSeasonBack = {214, 12, 244, 38}, kSeasonPlate = {248, 12, 392, 38}, kSeasonForward = {396, 12, 426, 38};
constexpr int32_t kDateX = 530, kDateY = 20, kDateWidth = 88;

// The team list at the left: ten rows of logo and short name, two arrows.
constexpr int32_t kTeamRows = 10;
constexpr int32_t kRowX1 = 8, kRowX2 = 96, kRowTop = 56, kRowHeight = 31;
inline Rect team_row(int32_t k) { return {kRowX1, kRowTop + kRowHeight * k, kRowX2, kRowTop + kRowHeight * k + 29}; }
constexpr Rect kListUp = {8, 370, 50, 386}, kListDown = {54, 370, 96, 386};

// The right: the printout's scroll arrows and the jumps to other rooms.
constexpr Rect kScrollUp = {552, 56, 628, 84}, kScrollDown = {552, 350, 628, 378};
constexpr Rect kEngineers = {548, 110, 632, 134}, kDrivers = {548, 142, 632, 166}, kNotebook = {548, 174, 632, 198};

// The bottom: sections, the section's pages, leave.
constexpr Rect kSections[3] = {{102, 394, 212, 426}, {216, 394, 326, 426}, {330, 394, 440, 426}};
constexpr int32_t kPageButtons = 6;
inline Rect page_button(int32_t k) { return {102 + 73 * k, 436, 102 + 73 * k + 68, 460}; }
constexpr Rect kLeave = {548, 436, 632, 460};

} // namespace history_layout
