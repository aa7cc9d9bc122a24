// Where the status panel's eight icons lie in the top right corner of every
// hub and room that shows the panel (inclusive rectangles, icons 1..8 in
// order); the help files name the panel by them.
#pragma once
#include <cstdint>

struct StatusIconPlace {
    int32_t x1, y1, x2, y2;
};

constexpr int32_t kStatusIconPlaces = 8;
constexpr StatusIconPlace kStatusPanelIcons[kStatusIconPlaces] = {
    {472, 0, 499, 31}, {502, 0, 535, 31}, {539, 0, 576, 26},  {580, 0, 596, 30},
    {600, 0, 631, 31}, {599, 34, 638, 58}, {599, 60, 638, 92}, {599, 93, 638, 123},
};
