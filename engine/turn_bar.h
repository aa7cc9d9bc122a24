// The hot-seat turn bar at the bottom of the screen, painted by the frame
// cycle while shown.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

extern ScreenElement g_turn_bar_element;
extern int32_t g_turn_bar_shown;
