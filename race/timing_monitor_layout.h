// Where the timing monitor puts its three measuring-point buttons, its
// title and the headings of its columns: one layout for the race, one for
// the other sessions. Shared by the screen and the help files' objects.
#pragma once
#include <cstdint>

namespace timing_monitor_layout {

struct Layout {
    int32_t button_x[3];
    int32_t title_x, title_y, title_w;
    int32_t heading_x[3];
    int32_t zone_x[3][2];   // each button's hotspot from x .. to x, rows kZoneY1 .. kZoneY2
};
constexpr Layout kRaceLayout = {{211, 265, 319}, 205, 31, 194, {232, 286, 340}, {{210, 232}, {264, 286}, {318, 340}}};
constexpr Layout kOtherLayout = {{296, 350, 404}, 291, 33, 182, {317, 371, 427}, {{295, 317}, {349, 371}, {404, 425}}};
constexpr int32_t kZoneY1 = 369, kZoneY2 = 391;
constexpr int32_t kButtonY = 370, kButtonSize = 23, kHeadingY = 376;

} // namespace timing_monitor_layout
