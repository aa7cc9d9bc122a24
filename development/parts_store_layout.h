// Where the parts store's tyre counter puts its pieces: the screen and the
// resource builder's art (tools/rscbuild/parts_store_art.cpp) share these.
#pragma once
#include <cstdint>

namespace parts_store_layout {

// The counter's panel on the right of the store room, clear of the status
// panel's icons in the top right corner, and within the parts panel's
// place (x 96..547): the open parts panel covers it whole, no part of it
// beside the panel.
constexpr int32_t kPanelX = 282, kPanelY = 36, kPanelWidth = 264, kPanelHeight = 400;
// The supplier's logo in the counter's top left corner.
constexpr int32_t kLogoX = 290, kLogoY = 44, kLogoSize = 50;
// One row per compound 1..5: the compound, the price of a set, the sets in
// the store and the sets to order.
constexpr int32_t kRows = 5;
constexpr int32_t kFirstRowY = 132, kRowStep = 36, kRowHeight = 32;
constexpr const char* kCompoundNames[kRows] = {"A", "B", "C", "D", "Rain"};
constexpr int32_t kNameX = 294;
constexpr int32_t kPriceX = 354, kPriceWidth = 36;
constexpr int32_t kStockX = 392, kOrderX = 428, kNumberWidth = 32;
// The row's buttons, one set fewer and one more: each steps at the press,
// and held repeats after 30 frames, then every 2.
constexpr int32_t kButtons = 2;
constexpr int32_t kButtonX[kButtons] = {470, 506};
constexpr int32_t kButtonWidth = 30, kButtonHeight = 24;
constexpr const char* kButtonLabels[kButtons] = {"-", "+"};
constexpr int32_t kButtonRepeatDelay = 30, kButtonRepeatPeriod = 2;
// The headings over the columns, on two lines below the supplier's logo:
// the compound's and the store's on the first, the price's and the
// order's on the second. The totals: the sets to order, the supplier's
// share, the order's cost, the stock's value and the team's money, a line
// each; the buy button.
constexpr int32_t kHeaderY = 101, kHeaderY2 = 114;
constexpr int32_t kFigures = 5;
constexpr int32_t kOrderedY = 316, kShareY = 332, kCostY = 348, kStockValueY = 364, kMoneyY = 380;
constexpr int32_t kFigureStep = 16, kFigureWellHeight = 15;
constexpr int32_t kValueX = 400, kValueWidth = 138;
constexpr int32_t kBuyX = 432, kBuyY = 394, kBuyWidth = 104, kBuyHeight = 32;
constexpr int32_t kSpaceY = 400;   // the stores' room, left of the buy button
// Today's date on the wall above the counter (in the parts panel, in its
// title bar): its day and its month let time pass.
constexpr int32_t kDateX = 330, kDateY = 14, kDateWidth = 88;
// Where a click hits compound c's (1..5) button b (0 fewer, 1 more).
constexpr int32_t counter_button_x(int32_t b) { return kButtonX[b] + kButtonWidth / 2; }
constexpr int32_t counter_button_y(int32_t c) { return kFirstRowY + (c - 1) * kRowStep - 2 + kButtonHeight / 2; }

}  // namespace parts_store_layout

namespace parts_store_layout {

// The parts panel laid over the room ("Buy parts" on the room's floor opens it).
constexpr int32_t kOpenPartsX = 198, kOpenPartsY = 376, kOpenPartsWidth = 80, kOpenPartsHeight = 34;
constexpr int32_t kPartsX = 96, kPartsY = 7, kPartsWidth = 452, kPartsHeight = 430;
// The kinds on sale: radiators, electronics, suspension, brakes, engines, gearboxes.
constexpr int32_t kKinds = 6;
constexpr int32_t kKindList[kKinds] = {1, 4, 5, 7, 9, 10};
constexpr const char* kKindNames[kKinds] = {"Radiators", "Electronics", "Suspension", "Brakes", "Engines", "Gearboxes"};
constexpr int32_t kKindTabX = 106, kKindTabY = 42, kKindTabWidth = 70, kKindTabHeight = 20, kKindTabStep = 73;
// The kinds on sale are the car's interior's: its caption, latched, left
// of the panel's title.
constexpr int32_t kInteriorX = 106, kInteriorY = 14, kInteriorWidth = 84, kInteriorHeight = 18;
// The sort keys: name, quality, price, weight, and quality then the cheaper.
constexpr int32_t kSortKeys = 5;
constexpr int32_t kSortKeyList[kSortKeys] = {1, 2, 3, 4, 10};
constexpr const char* kSortNames[kSortKeys] = {"Name", "Quality", "Price", "Weight", "Best"};
constexpr int32_t kSortLabelX = 108, kSortX = 172, kSortY = 72, kSortWidth = 64, kSortHeight = 16, kSortStep = 70;
// The offers: ten rows with name, quality, weight and price, and a pager.
constexpr int32_t kListRows = 10;
constexpr int32_t kListX = 106, kListY = 114, kListWidth = 412, kListRowHeight = 16, kListHeaderY = 98;
constexpr int32_t kNameColumn = 112, kQualityColumn = 292, kWeightColumn = 352, kPriceColumn = 432;
constexpr int32_t kPagerX = 526, kPagerPrevY = 114, kPagerNextY = 262, kPagerSize = 12;
// The quantity with its buttons, "Reset" back to one part.
constexpr int32_t kQuantityY = 288, kMinusX = 196, kQuantityX = 220, kPlusX = 258, kQtyButton = 18;
constexpr int32_t kResetX = 282, kResetWidth = 56;
// The figures, a line each: the price to pay, the engine supplier's share,
// the team's money, the parts of the kind in the store and their quality.
constexpr int32_t kFigureLabelX = 112, kFigureX = 260, kFigureWidth = 150;
constexpr int32_t kTotalY = 316, kPartsShareY = 332, kPartsMoneyY = 348, kStockY = 364, kStockQualityY = 380;
// The selected offer's picture and the engine supplier's logo beside the
// figures; "Data sheet" under them pops up the offer's sheet over the
// list, "Buy" buys it.
constexpr int32_t kOfferPictureX = 416, kOfferPictureY = 292, kOfferPictureSize = 50;
constexpr int32_t kPartsLogoX = 480, kPartsLogoY = 292;
constexpr int32_t kSheetButtonX = 416, kSheetButtonY = 350, kSheetButtonWidth = 114, kSheetButtonHeight = 18;
constexpr int32_t kBuyPartsX = 416, kBuyPartsY = 372, kBuyPartsWidth = 114, kBuyPartsHeight = 20;
// The ways on along the panel's foot: the design office, the factory, the
// assembly hall, and back to the tyre counter.
constexpr int32_t kWayY = 398, kWayHeight = 26;
constexpr int32_t kOfficeX = 112, kFactoryX = 220, kHallX = 328, kWayWidth = 104;
constexpr int32_t kCloseX = 436, kCloseY = kWayY, kCloseWidth = 100, kCloseHeight = kWayHeight;
constexpr int32_t kSheetX = 318, kSheetY = 118;
constexpr int32_t kPartsDateX = 437, kPartsDateY = 23;

}  // namespace parts_store_layout

namespace parts_store_layout {

// The stock overview a long press in the room shows: the sixteen kinds in a
// 4 x 4 grid of shelf compartments, each with its name plate and a badge
// the count is written on.
constexpr int32_t kOverviewKinds = 16;
constexpr int32_t kOverviewColumns = 4;
constexpr int32_t kOverviewCellX[kOverviewColumns] = {14, 170, 326, 482};
constexpr int32_t kOverviewCellY[kOverviewColumns] = {46, 154, 262, 370};
constexpr int32_t kOverviewCellWidth = 144, kOverviewCellHeight = 100;
constexpr int32_t kBadgeDx = 98, kBadgeDy = 8, kBadgeWidth = 38, kBadgeHeight = 20;
constexpr const char* kOverviewNames[kOverviewKinds + 1] = {
    "",          "Radiator", "Front wing", "Rear wing", "Electronics", "Suspension", "Fuel tank", "Brakes",
    "Tyre sets", "Engines",  "Gearbox",    "Monocoque", "Rear",        "Ground plate", "Nose",     "Hood", "Sides"};
// Kind k sits in cell k - 1, row by row.
constexpr int32_t overview_cell_x(int32_t kind) { return kOverviewCellX[(kind - 1) % kOverviewColumns]; }
constexpr int32_t overview_cell_y(int32_t kind) { return kOverviewCellY[(kind - 1) / kOverviewColumns]; }

}  // namespace parts_store_layout

namespace parts_store_layout {

// The room's shelves: what is in stock shows on them. A crate per part kind
// on two planks (the engines stand there as blocks), and on each compound's
// rack a stack of tyres while the store holds sets of it. The places are the
// sprites' top left corners; the room left of the counter is drawn again
// from the picture when the stock changes.
constexpr int32_t kCrateWidth = 30, kCrateHeight = 26;
constexpr int32_t kUpperPlankY = 88, kLowerPlankY = 292;   // the planks' tops
constexpr int32_t kShelfKinds = 15;
struct ShelfPlace {
    int32_t kind, x, y;
};
constexpr ShelfPlace kShelfPlaces[kShelfKinds] = {
    {1, 10, kUpperPlankY - kCrateHeight},   {4, 43, kUpperPlankY - kCrateHeight},
    {5, 76, kUpperPlankY - kCrateHeight},   {7, 109, kUpperPlankY - kCrateHeight},
    {9, 142, kUpperPlankY - kCrateHeight},  {10, 175, kUpperPlankY - kCrateHeight},
    {2, 208, kUpperPlankY - kCrateHeight},  {3, 241, kUpperPlankY - kCrateHeight},
    {6, 10, kLowerPlankY - kCrateHeight},   {11, 47, kLowerPlankY - kCrateHeight},
    {12, 84, kLowerPlankY - kCrateHeight},  {13, 121, kLowerPlankY - kCrateHeight},
    {14, 158, kLowerPlankY - kCrateHeight}, {15, 195, kLowerPlankY - kCrateHeight},
    {16, 232, kLowerPlankY - kCrateHeight},
};
// The racks of compounds 1..5: the lowest tyre's top left; nine tyres of 14
// rows, 15 apart, upwards.
constexpr int32_t kRackX[kRows] = {16, 100, 184, 40, 124};
constexpr int32_t kRackY[kRows] = {240, 240, 240, 420, 420};
constexpr int32_t kTyreStackWidth = 60, kTyreStackHeight = 8 * 15 + 14;
constexpr int32_t tyre_stack_y(int32_t compound) { return kRackY[compound - 1] - 8 * 15; }
// The room drawn again from the picture: everything left of the counter
// between the sign and the navigation bar.
constexpr int32_t kRoomTop = 44, kRoomBottom = 440, kRoomRight = kPanelX - 1;

}  // namespace parts_store_layout
