// Stand-alone sprites the element renderers stamp: loaded by the screens
// that need them, never sent messages.
#pragma once

#include "engine/screen_element.h"

// The reveal button's marker; the button takes its hotspot size from it.
extern ScreenElement g_marker_sprite;
// The counter box's symbol: frame 1, and frame 2 for the marked last one.
extern ScreenElement g_counter_symbol;
// Stamped at the corner of a shaded click area.
extern ScreenElement g_shade_marker;
