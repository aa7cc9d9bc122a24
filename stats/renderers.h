// Content renderers of statistics display kinds that the engine's element
// behaviours call on the draw message.
#pragma once

#include "engine/screen_element.h"

// The statistics list page `value` from row p1, origin at the element's x, y.
void draw_stats_page(ScreenElement& e);
