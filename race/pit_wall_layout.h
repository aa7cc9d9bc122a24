// Places of the pit wall's plan table; the header, the teams' row and the
// desk are the pit box's (race/pit_box_layout.h).
#pragma once
#include <cstdint>

namespace pit_wall_layout {

// Rows of stop i: car 1 from y 117 + 13 i, car 2 from 242 + 13 i, 12 high.
constexpr int32_t kRowY[2] = {117, 242};
constexpr int32_t kRowStep = 13, kRowH = 12;
// Columns: stop lap, signal lap, tyres, litres (x1..x2, text x and width).
struct Column {
    int32_t x1, x2, text_x, text_w;
};
constexpr Column kColumns[4] = {{113, 218, 125, 83}, {220, 320, 232, 78}, {322, 423, 334, 78}, {425, 530, 437, 83}};
// "Lap %d" under each car's header.
constexpr int32_t kLapX = 145, kLapY[2] = {90, 212}, kLapW = 84;
// The stop count's display in the desk, and its label.
constexpr int32_t kCountX = 215, kCountY = 403, kCountW = 33;

}  // namespace pit_wall_layout
