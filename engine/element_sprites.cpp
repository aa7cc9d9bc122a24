/*
 * Storage for the three stand-alone sprite elements the renderers stamp.
 */
#include "engine/element_sprites.h"

ScreenElement g_marker_sprite;
ScreenElement g_counter_symbol;
ScreenElement g_shade_marker;
