// Where the parts store's tyre counter puts its pieces: the screen and the
// resource builder's art (tools/rscbuild/parts_store_art.cpp) share these.
#pragma once
#include <cstdint>

namespace parts_store_layout {

// The counter's panel on the right of the store room.
constexpr int32_t kPanelX = 318, kPanelY = 14, kPanelWidth = 312, kPanelHeight = 412;
// One row per compound 1..5.
constexpr int32_t kRows = 5;
constexpr int32_t kFirstRowY = 96, kRowStep = 44, kRowHeight = 34;
constexpr const char* kCompoundNames[kRows] = {"A", "B", "C", "D", "Rain"};
constexpr int32_t kNameX = 330;
constexpr int32_t kStockX = 432, kOrderX = 480, kNumberWidth = 40;
// The row's buttons: fewer, more, ten more.
constexpr int32_t kButtons = 3;
constexpr int32_t kButtonX[kButtons] = {524, 558, 592};
constexpr int32_t kButtonWidth = 30, kButtonHeight = 24;
constexpr const char* kButtonLabels[kButtons] = {"-", "+", "+10"};
// The header line, the totals and the buy button.
constexpr int32_t kHeaderY = 72;
constexpr int32_t kCostY = 326, kMoneyY = 346, kValueX = 480, kValueWidth = 140;
constexpr int32_t kBuyX = 472, kBuyY = 380, kBuyWidth = 144, kBuyHeight = 32;
constexpr int32_t kSpaceY = 386;   // the stores' room, left of the buy button

}  // namespace parts_store_layout
