#include "engine/turn_bar.h"

ScreenElement g_turn_bar_element;
int32_t g_turn_bar_shown = 0;
