// The objectives of a game, chosen in the start menu and tested at each
// season end.
//
// Standing in until the objectives are built: the words only.
#pragma once
#include <cstdint>

// Word 0 mode; 1 seasons; 2, 3 drivers' championship count and place; 4, 5
// constructors' championship count and place; 6 points per season; 7, 8
// placing place and count.
constexpr int kMissionWords = 9;
extern int32_t g_mission[kMissionWords];
