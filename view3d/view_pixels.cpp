/*
 * Defines the 3D view's colour buffer pointer, null until the view renders.
 */
#include "view3d/view_pixels.h"

uint8_t* g_view_pixels = nullptr;
