// Where the merchandising room's shelves, product places, order panel rows
// and buttons stand: the screen places its elements and hotspots from these
// and the resource builder draws the pictures and buttons to them.
#pragma once
#include <cstdint>

namespace merchandising_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

constexpr int32_t kProductSize = 48;   // a product picture, square

// The shop: three shelves of seven places; a product on sale stands on its
// place. The order desk in front opens the order panel.
constexpr int32_t kShelfX = 64;
constexpr int32_t kShelfStep = 76;
constexpr int32_t kShelfTopY[3] = {86, 186, 286};   // the top of the products on each board
constexpr int32_t shelf_x(int32_t product) { return kShelfX + ((product - 1) % 7) * kShelfStep; }
constexpr int32_t shelf_y(int32_t product) { return kShelfTopY[(product - 1) / 7]; }
// The products' places; a click on them opens the order panel too.
constexpr Rect kShelves = {kShelfX, kShelfTopY[0], shelf_x(7) + kProductSize - 1, kShelfTopY[2] + kProductSize - 1};
constexpr Rect kOrderDesk = {214, 368, 426, 470};
// At the right of the floor: the ways to the locations (the headquarters'
// hub, the development site's hub and its transporter ramp) above the way
// back to the office.
constexpr Rect kLocationButtons[3] = {{474, 364, 626, 385}, {474, 391, 626, 412}, {474, 417, 626, 438}};
constexpr Rect kLeave = {474, 444, 626, 465};
constexpr const char* kLocationLabels[3] = {"Headquarters", "Development site", "Transporter ramp"};

// The order panel: the product list on the left, three order rows on the right.
constexpr int32_t kListX = 14;
constexpr int32_t kListY = 70;
constexpr int32_t kListRowHeight = 52;
constexpr int32_t kListWidth = 206;
constexpr int32_t kListRows = 7;
// In a list row: the product's name, its base demand in figures and as a gauge.
constexpr int32_t kListTextX = 58;
constexpr int32_t kGaugeX = 58, kGaugeY = 30, kGaugeWidth = 140, kGaugeHeight = 8;
constexpr Rect kListUp = {14, 46, 116, 66};
constexpr Rect kListDown = {118, 46, 220, 66};
constexpr Rect kListPageUp = {14, 438, 116, 458};
constexpr Rect kListPageDown = {118, 438, 220, 458};

constexpr int32_t kSortX = 236;
constexpr int32_t kSortY = 12;
constexpr int32_t kSortWidth = 74;
constexpr int32_t kSortStep = 78;
constexpr int32_t kSortHeight = 22;
constexpr const char* kSortLabels[5] = {"Product", "Demand", "Cost", "Sold", "Turn ov."};

constexpr int32_t kRowX = 236;
constexpr int32_t kRowY[3] = {44, 156, 268};
constexpr int32_t kRowWidth = 366;
constexpr int32_t kRowHeight = 106;
// In a row: the product picture, the three edited values with their
// + and - buttons, the figures, the bars and the order button.
constexpr int32_t kRowPictureX = 8, kRowPictureY = 8;
constexpr int32_t kEditLabelX = 64;
constexpr int32_t kEditY[3] = {8, 30, 52};    // cost of materials, retail price, quantity
constexpr int32_t kEditPlusX = 212, kEditMinusX = 236, kEditButton = 20;
constexpr int32_t kFigureX = 264;              // cost and turnover
constexpr int32_t kBarX = 64, kBarY[2] = {78, 92}, kBarWidth = 170, kBarHeight = 8;
constexpr int32_t kOrderButtonX = 264, kOrderButtonY = 76, kOrderButtonWidth = 94, kOrderButtonHeight = 24;
constexpr const char* kEditLabels[3] = {"Cost of materials", "Retail price", "Quantity"};

constexpr Rect kOrderUp = {606, 44, 630, 68};
constexpr Rect kOrderDown = {606, 350, 630, 374};
// The order list's scroll bar between its two buttons: one pixel of the
// thumb's way for each order out of sight.
constexpr Rect kOrderScroll = {609, 72, 627, 345};
constexpr int32_t kTotalsY = 388;
constexpr int32_t kTotalsValueRight = 526;   // the cost and turnover totals end here
// Today's date, in the totals' box: its day and its month let time pass.
constexpr int32_t kDateX = 536, kDateY = 398, kDateWidth = 88;
constexpr Rect kClose = {512, 440, 626, 464};
constexpr Rect kBankButton = {236, 440, 350, 464};      // the bank or the sponsors
constexpr Rect kBalanceButton = {374, 440, 488, 464};   // the balance sheet

} // namespace merchandising_layout
