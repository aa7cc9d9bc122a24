// Where the negotiation room's offer panels, digit buttons, reaction
// picture, photo and buttons stand: the room places its elements and
// hotspots from these and the resource builder draws the pictures to them.
// The room shares its picture with the agency, whose four areas are
// objects of the room.
#pragma once
#include <cstdint>

namespace negotiation_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

// Offer fields 8..13: salary, bonus per point, bonus per title, extra
// units, seat, years. A panel rests at its hotspot's corner and slides out
// to its far x while its field is open.
struct Panel {
    Rect home;
    int32_t far_x;
    const char* label;
};
constexpr int32_t kFirstField = 8;
constexpr int32_t kLastField = 13;
constexpr Panel kPanels[6] = {
    {{182, 241, 404, 275}, 2, "Salary per year"},
    {{182, 284, 404, 318}, 2, "Bonus per WC point"},
    {{182, 327, 404, 361}, 2, "Bonus per world title"},
    {{433, 241, 531, 276}, 539, "Extra units"},
    {{433, 327, 531, 362}, 539, "Seat"},
    {{182, 370, 275, 405}, 82, "Years"},
};
constexpr const Panel& panel(int32_t field) { return kPanels[field - kFirstField]; }
constexpr int32_t panel_width(int32_t field) { return panel(field).home.x2 - panel(field).home.x1 + 1; }
constexpr int32_t panel_height(int32_t field) { return panel(field).home.y2 - panel(field).home.y1 + 1; }

// An amount's five digit columns (10,000,000 down to 1,000) from the
// panel's x; its buttons lie above and below the panel.
constexpr int32_t kColumnX[5] = {6, 27, 56, 77, 98};
constexpr int32_t kDigitButton = 19;
constexpr int32_t kButtonAbove = -25;
constexpr int32_t kButtonBelow = 40;
constexpr int32_t kMiddleColumn = 2;   // the one column of extra units and seat
constexpr int32_t kConfirmFromRight = 96;
constexpr int32_t kConfirmWidth = 41;
constexpr int32_t kConfirmHeight = 19;
// The years' buttons have places of their own.
constexpr Rect kYearsUp = {92, 345, 111, 364};
constexpr Rect kYearsDown = {92, 410, 111, 429};
constexpr Rect kYearsConfirm = {129, 345, 170, 364};
constexpr Rect kYearsRestore = {129, 410, 170, 429};

constexpr Rect around(const Rect& a, const Rect& b) {
    return {a.x1 < b.x1 ? a.x1 : b.x1, a.y1 < b.y1 ? a.y1 : b.y1, a.x2 > b.x2 ? a.x2 : b.x2, a.y2 > b.y2 ? a.y2 : b.y2};
}
// An open field: its plaque slid out and the digit, confirm and restore
// buttons around it (the room's help for them stands only while it is open).
constexpr Rect open_field(int32_t field) {
    const Panel& p = panel(field);
    const int32_t w = p.home.x2 - p.home.x1 + 1, h = p.home.y2 - p.home.y1 + 1;
    const Rect plaque = {p.far_x, p.home.y1, p.far_x + w - 1, p.home.y1 + h - 1};
    if (field == kLastField) return around(around(plaque, kYearsUp), kYearsRestore);
    const int32_t first = field >= 11 ? kMiddleColumn : 0, last = field >= 11 ? kMiddleColumn : 4;
    const int32_t confirm_x = p.far_x + w - kConfirmFromRight;
    const Rect digits = {p.far_x + kColumnX[first], p.home.y1 + kButtonAbove, p.far_x + kColumnX[last] + kDigitButton - 1,
                         p.home.y1 + kButtonBelow + kDigitButton - 1};
    const Rect confirm = {confirm_x, p.home.y1 + kButtonAbove, confirm_x + kConfirmWidth - 1,
                          p.home.y1 + kButtonBelow + kConfirmHeight - 1};
    return around(around(plaque, digits), confirm);
}
// Inside a panel: the label line and the row of digit cells.
constexpr int32_t kLabelY = 2;
constexpr int32_t kDigitY = 14;
constexpr int32_t kDigitWidth = 19;
constexpr int32_t kDigitHeight = 20;
// The three zeros and points of an amount after the thousands column.
constexpr int32_t kPointWidth = 8;
constexpr int32_t kTailX = 125;   // the three zeros; the point before them
// A single number's cell: the middle column's place for extra units and
// seat, and the years' button column for the years.
constexpr int32_t kYearsDigitX = 10;

constexpr Rect kSubmit = {294, 378, 393, 397};
constexpr Rect kLeave = {421, 378, 520, 397};
constexpr Rect kMarket = {346, 137, 368, 160};

// The room's areas (the agency's hot zones), inactive in the room.
constexpr Rect kDriverDesk = {333, 165, 576, 337};
constexpr Rect kEngineerBoard = {198, 76, 295, 174};
constexpr Rect kDriverPoster = {341, 55, 443, 164};
constexpr Rect kDraftingTable = {111, 175, 353, 358};

// The person across the desk: frame n answers offer n (3 when the room opens).
constexpr int32_t kReactionX = 456;
constexpr int32_t kReactionY = 42;
constexpr int32_t kReactionWidth = 176;
constexpr int32_t kReactionHeight = 186;
constexpr int32_t kReactionFrames = 5;
// The person's file on the wall: photo, name and team.
constexpr int32_t kPhotoX = 54;
constexpr int32_t kPhotoY = 40;
constexpr int32_t kPhotoSize = 75;
constexpr Rect kFileCard = {20, 24, 176, 210};
constexpr int32_t kNameY = 124;

} // namespace negotiation_layout
