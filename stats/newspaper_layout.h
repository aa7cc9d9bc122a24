// The newspaper page's places: the screen draws to them and the resource
// builder's press art is drawn to them.
#pragma once
#include <cstdint>

namespace newspaper_layout {

struct Point {
    int32_t x, y;
};

// The date on the masthead: its day and its month are the two hot spots.
constexpr int32_t kDateX = 437, kDateY = 23, kDateWidth = 88;

// The headline's column under the masthead.
constexpr int32_t kColumnX = 130, kColumnY = 120, kColumnWidth = 370, kColumnHeight = 90;

// The leave button (push button id 3).
constexpr int32_t kLeaveX = 431, kLeaveY = 401, kLeaveWidth = 102, kLeaveHeight = 22;

// The page: the paper laid on the desk.
constexpr int32_t kPageX1 = 96, kPageY1 = 6, kPageX2 = 575, kPageY2 = 432;

// Press pictures 0..10: where each is placed and its size (it stays on the
// page, below the headline's column).
constexpr int kPictures = 11;
constexpr Point kPicturePlace[kPictures] = {{132, 273}, {208, 241}, {246, 236}, {284, 273}, {170, 246}, {132, 213},
                                            {436, 213}, {392, 277}, {321, 246}, {436, 213}, {252, 258}};
constexpr Point kPictureSize[kPictures] = {{150, 118}, {160, 130}, {170, 140}, {170, 118}, {150, 112}, {160, 150},
                                           {124, 110}, {150, 100}, {132, 112}, {124, 110}, {170, 120}};

} // namespace newspaper_layout
