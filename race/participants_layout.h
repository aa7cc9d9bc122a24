// Places of the participants screen (the team's two race drivers with
// their orders and cars) and of the allocate-cars screen of a test run: the
// pictures the resource builder draws and the screens share them.
#pragma once
#include <cstdint>

namespace participants_layout {

struct Box {
    int32_t x, y, w, h;
    bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

constexpr Box kBack = {439, 393, 102, 22};
constexpr Box kPitButton = {335, 393, 102, 22};
constexpr Box kTabs[2] = {{108, 63, 181, 32}, {320, 63, 181, 32}};
constexpr int32_t kDateX = 436, kDateY = 31;

// Participants: per driver (0 left, 1 right) the photo, the text column,
// the four order toggles, the three car buttons.
constexpr int32_t kBlockX[2] = {107, 327};
constexpr int32_t kPhotoX[2] = {110, 330}, kPhotoY = 110, kPhotoSize = 75;
constexpr int32_t kTextX[2] = {192, 412}, kTextW = 108;
constexpr int32_t kNameY = 111, kAgeY = 138, kNationY = 174, kFlagY = 169;
constexpr int32_t kCareerY = 196, kCareerStep = 12;
constexpr Box kOrders[2][4] = {{{108, 252, 102, 35}, {212, 252, 102, 35}, {108, 292, 102, 35}, {212, 292, 102, 35}},
                               {{330, 252, 102, 35}, {434, 252, 102, 35}, {330, 292, 102, 35}, {434, 292, 102, 35}}};
constexpr Box kCarButtons[2][3] = {{{236, 337, 22, 20}, {261, 337, 22, 20}, {286, 337, 22, 20}},
                                   {{458, 337, 22, 20}, {483, 337, 22, 20}, {508, 337, 22, 20}}};
constexpr int32_t kOnTrackX[2] = {239, 461}, kOnTrackY = 367;

// Allocate cars: five driver blocks (slots 1, 2 on the left, 3..5 on the
// right), each with its row of three car cells.
constexpr int32_t kSlotX[5] = {107, 107, 327, 327, 327};
constexpr int32_t kSlotY[5] = {105, 245, 105, 198, 291};
constexpr int32_t kCellX[5] = {237, 237, 458, 458, 458};
constexpr int32_t kCellY[5] = {122, 262, 122, 215, 309};
constexpr int32_t kCellStep = 25, kCellW = 18, kCellH = 16;
constexpr int32_t kSmallPhoto = 75;

}  // namespace participants_layout
