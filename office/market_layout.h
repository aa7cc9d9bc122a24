// Where the driver and engineer markets' buttons, team strip, filters,
// card and scroll bar stand, and the agency's buttons: the screens place
// their elements and hotspots from these and the resource builder draws
// the pictures and buttons to them.
#pragma once
#include <cstdint>

namespace market_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};
struct Button {
    Rect r;
    const char* label;
};

// Shared by both markets.
constexpr Rect kLeave = {441, 390, 541, 411};
constexpr Rect kTeamView = {110, 50, 198, 82};
constexpr Rect kMarketView = {185, 50, 274, 82};
constexpr Rect kNegotiate = {337, 390, 438, 411};
constexpr Rect kRelease = {100, 390, 201, 411};
constexpr Rect kPrevious = {402, 109, 414, 121};
constexpr Rect kNext = {515, 109, 527, 121};
constexpr Rect kStripBack = {519, 48, 535, 64};
constexpr Rect kStripOn = {519, 66, 535, 82};
// Seven 30-pixel team logos.
constexpr int32_t kLogoX = 294;
constexpr int32_t kLogoY = 52;
constexpr int32_t kLogoStep = 29;
constexpr int32_t kLogoSize = 30;
constexpr int32_t kStripLogos = 7;
constexpr Rect logo(int32_t k) { return {kLogoX + k * kLogoStep, kLogoY, kLogoX + k * kLogoStep + kLogoSize - 1, kLogoY + kLogoSize}; }

// The market view's filters lie over the strip's place: one picture of
// their buttons shown in that view.
constexpr Rect kFilterPanel = {258, 46, 540, 84};
// Driver filters: kind, contract, sort. Side by side, each button ends
// where the next begins (their zones would otherwise overlap by eight
// columns and the marked one run over its neighbour).
constexpr Button kKinds[3] = {{{278, 50, 356, 61}, "Established"}, {{357, 50, 435, 61}, "Newcomers"},
                              {{436, 50, 522, 61}, "All"}};
constexpr Button kContracts[2] = {{{260, 68, 310, 79}, "Free"}, {{311, 68, 369, 79}, "All"}};
constexpr Button kSorts[3] = {{{373, 66, 389, 82}, "A"}, {{426, 66, 442, 82}, "P"}, {{483, 66, 499, 82}, "$"}};
constexpr const char* kSortNames[3] = {"Name", "Points", "Salary"};
// Engineer filters: five job tabs and the free pair.
constexpr Button kJobs[5] = {{{278, 50, 363, 61}, "Designer"},     {{364, 50, 449, 61}, "Development"},
                             {{450, 50, 536, 61}, "Aerodynamics"}, {{260, 68, 345, 79}, "Mechanic"},
                             {{346, 68, 432, 79}, "Tech. Director"}};
constexpr Button kFree[2] = {{{466, 66, 482, 82}, "A"}, {{490, 66, 506, 82}, "F"}};

// The card.
constexpr Rect kCard = {96, 92, 544, 382};
constexpr int32_t kPhotoX = 108, kPhotoY = 100, kPhotoSize = 75;
constexpr int32_t kNameX = 192, kNameY = 100, kNameWidth = 205;
constexpr int32_t kFlagX = 192, kFlagY = 118, kFlagWidth = 24, kFlagHeight = 16;
constexpr int32_t kTeamLogoX = 192, kTeamLogoY = 140;
constexpr int32_t kTeamNameX = 226, kTeamNameWidth = 55;
constexpr int32_t kPositionY = 110;
constexpr int32_t kFactsY = 190, kFactsStep = 14;
constexpr int32_t kLeftLabelX = 108, kLeftValueRight = 296;
constexpr int32_t kRightLabelX = 316, kRightValueRight = 536;
constexpr int32_t kGaugesY = 284, kGaugeStep = 13, kGaugeX = 420, kGaugeWidth = 112, kGaugeHeight = 8;
// The list's scroll bar: its track, and the thumb's way inside it (one
// pixel for each person after the first).
constexpr Rect kScroll = {550, 100, 562, 380};
constexpr Rect kScrollWay = {551, 101, 561, 379};

// The agency's two buttons.
constexpr Rect kAgencyEngineers = {429, 412, 530, 432};
constexpr Rect kAgencyDrivers = {534, 412, 635, 432};

} // namespace market_layout
