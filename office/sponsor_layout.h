// Where the sponsor and supplier screens put their buttons, rows and texts,
// and the car view with its 56 advertising areas: the screens place
// hotspots, elements and texts from these and the resource builder draws the
// pictures to them.
#pragma once
#include <array>
#include <cstdint>

#include "world/sponsor_logos.h"

namespace sponsor_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};
struct Box {
    int32_t x, y, w, h;
};

// --- the car's advertising areas ------------------------------------------------------------------

constexpr int32_t kAreas = 56;
// Class 1..5 of areas 1..56.
constexpr std::array<uint8_t, kAreas> kAreaClass = kAdvertAreaClasses;
// The logo size of each class (the catalogued area logos have these sizes).
constexpr Box kClassLogo[6] = {{0, 0, 0, 0}, {0, 0, 24, 10}, {0, 0, 32, 12}, {0, 0, 40, 16}, {0, 0, 56, 20},
                               {0, 0, 72, 24}};

// The two car views: from the side (pointing right) and from above.
constexpr Box kSideView = {9, 109, 296, 220};
constexpr Box kTopView = {312, 216, 324, 190};
// The car's body panels that carry areas, in the order they are filled.
constexpr Box kPanels[] = {
    {400, 238, 150, 50},   // upper sidepod from above
    {400, 334, 150, 50},   // lower sidepod from above
    {364, 292, 226, 38},   // engine cover from above
    {92, 250, 130, 38},    // sidepod from the side
    {72, 212, 126, 34},    // engine cover from the side
    {316, 226, 42, 172},   // rear wing from above
    {596, 234, 36, 156},   // front wing from above
    {16, 176, 50, 70},     // rear wing's end plate
    {236, 258, 66, 16},    // nose from the side
};
constexpr int32_t kAreaGap = 3;

// The areas' places: the big classes first, each on the first panel with
// room, panels filled in shelves from the top left.
constexpr std::array<Box, kAreas + 1> make_area_boxes() {
    std::array<Box, kAreas + 1> out{};
    constexpr int32_t n = static_cast<int32_t>(sizeof kPanels / sizeof kPanels[0]);
    int32_t cx[n] = {}, cy[n] = {}, shelf[n] = {};
    for (int32_t p = 0; p < n; ++p) {
        cx[p] = kPanels[p].x;
        cy[p] = kPanels[p].y;
    }
    for (int32_t c = 5; c >= 1; --c)
        for (int32_t a = 1; a <= kAreas; ++a) {
            if (kAreaClass[a - 1] != c) continue;
            const int32_t w = kClassLogo[c].w, h = kClassLogo[c].h;
            for (int32_t p = 0; p < n; ++p) {
                const Box& b = kPanels[p];
                int32_t x = cx[p], y = cy[p], s = shelf[p];
                if (x + w > b.x + b.w) {   // a new shelf
                    x = b.x;
                    y += s + kAreaGap;
                    s = 0;
                }
                if (x + w > b.x + b.w || y + h > b.y + b.h) continue;
                out[a] = {x, y, w, h};
                cx[p] = x + w + kAreaGap;
                cy[p] = y;
                shelf[p] = s > h ? s : h;
                break;
            }
        }
    return out;
}
constexpr std::array<Box, kAreas + 1> kAreaBoxes = make_area_boxes();

// Pick colours: four bands, 1..6, 32..54, 80..90, 112..127.
constexpr int32_t pick_colour(int32_t area) {
    return area < 1 || area > kAreas ? 0 : area <= 6 ? area : area <= 29 ? area + 25 : area <= 40 ? area + 50 : area + 71;
}

// --- the offer screens (sponsor offer, supplier offers) ---------------------------------------------

constexpr Rect kOfferLeave = {416, 444, 516, 464};
constexpr Rect kOfferAccept = {522, 443, 623, 464};
constexpr Rect kOfferNegotiate = {157, 443, 258, 464};
constexpr Rect kOfferPeriodUp = {571, 417, 587, 433};
constexpr Rect kOfferPeriodDown = {592, 417, 608, 433};
constexpr Box kOfferLogo = {30, 30, 56, 56};
constexpr Box kOfferFace = {235, 28, 48, 56};
constexpr Box kOfferLevelBox = {89, 59, 117, 22};
constexpr Box kSupplierLevelBox = {96, 71, 117, 22};
constexpr Box kOfferShareBar = {114, 35, 110, 10};
constexpr Box kSupplierShareBar = {114, 49, 110, 10};
constexpr Box kOfferValueBox = {130, 340, 117, 22};
constexpr Box kOfferValueBar = {164, 404, 150, 10};
constexpr Box kOfferRounds = {161, 433, 90, 8};
constexpr Box kOfferPanel = {300, 20, 330, 180};   // the paper with the amount, period and areas
// On the paper: the heading ("Sponsor offer", "Supplier offer"), then the
// sponsor's name in the interface font below it, clear of its descenders.
constexpr int32_t kOfferTitleX = 330, kOfferTitleY = 22;
constexpr int32_t kOfferNameX = 330, kOfferNameY = 48;

// --- the sponsor rooms (contacts and contracts) ----------------------------------------------------

constexpr Rect kRoomLeave = {431, 401, 531, 421};
constexpr Rect kRoomLeave2 = {328, 401, 428, 421};
constexpr Rect kTabRecruiting = {103, 51, 303, 75};
constexpr Rect kTabMaintenance = {319, 51, 519, 75};
// The chosen tab comes forward over the board's edge by this much.
constexpr int32_t kTabFrontDrop = 6;
// A row's panel (from its y - 4) and the sponsor's logo in it, which courts the sponsor.
constexpr int32_t kRowPanelX = 130, kRowPanelW = 396, kRowPanelH = 60;
constexpr int32_t kCourtX = 134, kCourtSize = 50;
constexpr int32_t kContactRowY[3] = {200, 263, 326};
constexpr int32_t kContractRowY[3] = {131, 194, 257};
constexpr int32_t kSliderMinX = 194, kSliderMaxX = 276, kSliderKnobW = 24, kSliderKnobH = 25;
constexpr Rect kContactsUp = {111, 191, 127, 207};
constexpr Rect kContactsDown = {111, 373, 127, 389};
constexpr Rect kContactsOffer = {351, 100, 451, 120};
constexpr int32_t kContactsSortX[4] = {153, 248, 343, 438}, kContactsSortY = 171;
constexpr int32_t kContractsSortY = 102, kSortW = 90, kSortH = 18;
constexpr int32_t kCancelX = 446, kCancelDy = 29, kCancelW = 60, kCancelH = 18;
constexpr Rect kContractsUp = {111, 122, 127, 138};
constexpr Rect kContractsDown = {111, 304, 127, 320};
// The rows' scroll bars between the arrows: one pixel of the thumb's way
// for each sponsor more than the three rows show. Both are as long.
constexpr Rect kContactsScroll = {113, 209, 125, 371};
constexpr Rect kContractsScroll = {113, 140, 125, 302};
constexpr Rect kContractsAreas = {111, 362, 271, 382};
constexpr int32_t kContractsPeriodX = 455;   // a contract row's "Period" and "Months"
constexpr int32_t kContractNameX = 190, kContractFaceX = 312;
constexpr int32_t kRenegotiateX = 367, kRenegotiateDy = 30, kRenegotiateW = 70, kRenegotiateH = 18;
constexpr Box kRoomDate = {437, 23, 100, 10};

// --- the advertising-areas screen -------------------------------------------------------------------

constexpr Rect kAreasLeave = {522, 443, 623, 464};
// The holder display: the clicked area's class, the holder's large logo, its
// level and its share of the sponsors' income.
constexpr Box kAreasClassBox = {130, 340, 117, 22};
constexpr Box kAreasHolderLogo = {30, 385, 56, 56};
constexpr Box kAreasLevelBox = {130, 378, 117, 22};
constexpr Box kAreasShareBar = {136, 404, 150, 10};

// --- the supplier contract screen ------------------------------------------------------------------

constexpr Rect kSupplierNotebook = {213, 401, 313, 421};
constexpr Rect kSupplierTestDrive = {110, 401, 210, 421};
constexpr Rect kSupplierSelect = {114, 176, 214, 196};
constexpr Rect kSupplierPromise = {114, 333, 214, 353};
constexpr Rect kSupplierOffer = {114, 362, 214, 382};
constexpr Rect kSupplierEnd = {285, 362, 405, 382};
constexpr Rect kSupplierSign = {440, 362, 540, 382};
constexpr Rect kSupplierPrev = {103, 79, 119, 95};
constexpr Rect kSupplierNext = {212, 79, 228, 95};
// The list's scroll bar between the arrows: one pixel of the thumb's way for
// each supplier after the first.
constexpr Rect kSupplierScroll = {121, 81, 210, 93};
constexpr Rect kSupplierPeriodUp = {173, 298, 189, 314};
constexpr Rect kSupplierPeriodDown = {193, 298, 209, 314};
// The kind tabs end where the promise panel does, and keep their captions
// in their top rows, above the panel's: the panel open hides the lower tabs'
// parts whole.
constexpr int32_t kSupplierTabX = 238, kSupplierTabY[4] = {70, 137, 204, 271}, kSupplierTabW = 32, kSupplierTabH = 60;
constexpr int32_t kSupplierTabCaptionH = 26;
constexpr Rect kPromiseCancel = {61, 348, 151, 366};
constexpr Rect kPromiseConfirm = {164, 348, 254, 366};
constexpr Rect kPromiseRacesUp = {32, 310, 48, 326};
constexpr Rect kPromiseRacesDown = {52, 310, 68, 326};
constexpr Rect kPromisePointsUp = {121, 310, 137, 326};
constexpr Rect kPromisePointsDown = {141, 310, 157, 326};
constexpr Box kPromisePanel = {20, 230, 250, 150};
static_assert(kSupplierTabX + kSupplierTabW == kPromisePanel.x + kPromisePanel.w &&
              kSupplierTabY[2] + kSupplierTabCaptionH <= kPromisePanel.y && kSupplierTabY[3] >= kPromisePanel.y);
constexpr int32_t kDescriptionX = 286, kDescriptionY = 124;
constexpr Rect kDescriptionPanel = {280, 50, 619, 389};

// Every arrow of these screens (scrolling, stepping, the promise) is a
// square of this size.
constexpr int32_t kArrowSize = 17;
constexpr bool is_arrow(const Rect& r) { return r.x2 - r.x1 + 1 == kArrowSize && r.y2 - r.y1 + 1 == kArrowSize; }
static_assert(is_arrow(kOfferPeriodUp) && is_arrow(kOfferPeriodDown) && is_arrow(kContactsUp) &&
              is_arrow(kContactsDown) && is_arrow(kContractsUp) && is_arrow(kContractsDown) && is_arrow(kSupplierPrev) &&
              is_arrow(kSupplierNext) && is_arrow(kSupplierPeriodUp) && is_arrow(kSupplierPeriodDown) &&
              is_arrow(kPromiseRacesUp) && is_arrow(kPromiseRacesDown) && is_arrow(kPromisePointsUp) &&
              is_arrow(kPromisePointsDown));

} // namespace sponsor_layout
