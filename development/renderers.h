// Content renderers of car-development display kinds, installed for their
// kinds; the engine's element behaviours call them on the draw message.
#pragma once

#include "engine/screen_element.h"

// Horizontal bar gauge: the bar picture kept over width x value / 100,000,
// the rest blanked to colour 0; marker p1 (colour 175, top four rows) and
// p2 (colour 139, bottom four rows) at their shares of the width when above 0.
void draw_bar_gauge(ScreenElement& e);
// The drag step of a knob with a companion: the companion (screen element
// p1) leaves its old place (restored from the background) for (x + p2,
// y + p3) and is drawn there.
void move_leaders_slider(ScreenElement& e);
// The leaders' vertical fuel-tank slider: its column p1..p2 cleared, the
// knob (p6 x p7, the element's frame) drawn at height p9, which with its
// value round((366 - height) x 1.470588 + 50) goes into the design
// settings; the value written centred below.
void draw_leaders_slider(ScreenElement& e);

// Installs the renderers above for their display kinds.
void install_development_renderers();
