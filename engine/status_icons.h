// The status panel's icons are the engine's elements (the render draws the
// lit ones). Game logic that has recomputed the lights has every icon drawn
// again at the next render, one of them showing the given frame (the
// countdown's days), without handling the elements itself.
#pragma once
#include <cstdint>

void refresh_status_icons(int32_t icon, int32_t frame);
