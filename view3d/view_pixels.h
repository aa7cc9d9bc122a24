// The 3D view's colour buffer as the screen engine sees it: what the
// render-view element hands to the installed view presenter. The view is
// not built yet; null until it renders.
#pragma once
#include <cstdint>

extern uint8_t* g_view_pixels;
