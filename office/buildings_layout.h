// Where the buildings screen has its sites, its panel and its buttons: the
// screen places hotspots, buildings and figures from these and the
// resource builder draws the premises, the site map and the pictures to
// them.
#pragma once
#include <cstdint>

namespace buildings_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};
struct Point {
    int32_t x, y;
};

// The premises: 24 plots in four rows of six (site 1 at the top left),
// with roads between them.
constexpr int32_t kSiteColumns = 6;
constexpr int32_t kSiteWidth = 62, kSiteHeight = 84;
constexpr Rect site_rect(int32_t site) {
    const int32_t x = 8 + 72 * ((site - 1) % kSiteColumns), y = 44 + 100 * ((site - 1) / kSiteColumns);
    return {x, y, x + kSiteWidth - 1, y + kSiteHeight - 1};
}
// The extra construction time of plots 1..24 in percent (rocky ground 20,
// woods 10); entry 0 is no plot.
constexpr int32_t kSiteExtraPercent[25] = {0,  20, 20, 20, 0, 10, 0,  20, 0,  0, 0, 0, 0,
                                           10, 0,  0,  0,  0, 0,  10, 10, 0, 10, 20, 10};
// A building's picture and where it stands on its site.
constexpr int32_t kBuildingWidth = 56, kBuildingHeight = 76;
constexpr Point site_anchor(int32_t site) { return {site_rect(site).x1 + 3, site_rect(site).y1 + 4}; }
// A building being placed keeps its top at or above this line.
constexpr int32_t kPlacingTopLimit = 390;

// The panel on the right.
constexpr int32_t kPanelX = 448;
constexpr int32_t kDateX = 540, kDateY = 14, kDateWidth = 88;
constexpr Rect type_tab(int32_t type) { return {456, 36 + 22 * (type - 1), 631, 55 + 22 * (type - 1)}; }
constexpr Rect kCard = {454, 146, 633, 327};   // the chosen kind's figures
constexpr Point kTypePicture = {460, 150};
constexpr int32_t kInfoX = 524, kInfoRight = 630, kInfoY = 150, kInfoStep = 12;
constexpr Rect kCapacityBar = {524, 198, 630, 206};
constexpr int32_t kFiguresX = 456, kFiguresRight = 630, kFiguresY = 236;
constexpr Rect kBuild = {456, 334, 540, 355};
constexpr Rect kPlan = {546, 334, 630, 355};
constexpr Rect kBalance = {456, 368, 540, 389};
constexpr Rect kStaff = {546, 368, 630, 389};
constexpr Rect kNotebook = {456, 395, 540, 416};
constexpr Rect kLeave = {546, 395, 630, 416};

} // namespace buildings_layout
