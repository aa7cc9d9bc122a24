// Where the design office's overview puts its pieces: the screen and the
// resource builder's art (tools/rscbuild/design_office_art.cpp) share these.
#pragma once
#include <cstdint>

namespace design_office_layout {

// The four 3D preview areas: top, front, side and the free view.
constexpr int32_t kPreviewAreas = 4;
constexpr int32_t kPreviewAreaWidth = 240;
constexpr int32_t kPreviewAreaHeight = 204;
constexpr int32_t kPreviewX[kPreviewAreas] = {7, 270, 7, 270};
constexpr int32_t kPreviewY[kPreviewAreas] = {5, 5, 228, 228};
// The preview's view shown in each area (0 top, 1 side, 2 front, 3 free).
constexpr int32_t kPreviewView[kPreviewAreas] = {0, 2, 1, 3};
constexpr const char* kPreviewCaptions[kPreviewAreas] = {"Top", "Front", "Side", "Free view: drag to turn"};
constexpr int32_t kFreeArea = 3;

// The model picture of the selected design and the class buttons beside it.
constexpr int32_t kModelX = 556, kModelY = 12, kModelWidth = 50, kModelHeight = 51;
constexpr int32_t kClassPrevX = 527, kClassNextX = 613, kClassButtonY = 42, kClassButtonSize = 20;
constexpr int32_t kClassNameY = 67;

// The selected design: caption and value lines, its paging buttons.
constexpr int32_t kLabelX = 536;
constexpr int32_t kValueX = 541;
constexpr int32_t kDesignLabelY = 83, kNameY = 97;
// The name's place and its well (the dimensions' too), up to the design
// pager: the widest name the design view takes with a version up to 99.
constexpr int32_t kNameWidth = 66;
constexpr int32_t kDimensionLabelY[3] = {110, 137, 164};
constexpr int32_t kDimensionValueY[3] = {124, 151, 178};
constexpr int32_t kDesignPagerX = 609, kDesignPrevY = 92, kDesignNextY = 180, kDesignPagerSize = 12;
constexpr int32_t kSortByX = 543, kSortByY = 194;
// The finished designs' scroll bar between the design pager's buttons.
constexpr int32_t kScrollX = 612, kScrollY = 106, kScrollWidth = 6, kScrollHeight = 72;

// The rating panel: "Cost" and four rows (three for the fuel tank).
constexpr int32_t kPanelX = 534, kPanelY = 222, kPanelWidth = 91, kPanelHeight = 141;
constexpr int32_t kCostLabelY = 223, kCostGaugeY = 235;
constexpr int32_t kRowY[4] = {251, 279, 307, 335};
constexpr int32_t kRowGaugeY[4] = {263, 291, 319, 347};
constexpr int32_t kTankRowY[3] = {258, 293, 328};
constexpr int32_t kTankGaugeY[3] = {270, 305, 340};
constexpr int32_t kGaugeX = 542, kGaugeWidth = 70, kGaugeHeight = 8;
constexpr int32_t kSortButtonX = 615, kSortButtonSize = 5;
constexpr int32_t kRowHotspotLeft = 534, kRowHotspotRight = 624, kRowHotspotHeight = 27;

// The buttons that open the design view.
constexpr int32_t kOrderButtonX = 529, kNewDesignY = 383, kDevelopY = 410;
constexpr int32_t kOrderButtonWidth = 96, kOrderButtonHeight = 22;

} // namespace design_office_layout
