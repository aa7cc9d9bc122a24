// Content renderers of car-development display kinds, installed for their
// kinds; the engine's element behaviours call them on the draw message.
#pragma once

#include "engine/screen_element.h"

// Horizontal bar gauge: the bar picture kept over width x value / 100,000,
// the rest blanked to colour 0; marker p1 (colour 175, top four rows) and
// p2 (colour 139, bottom four rows) at their shares of the width when above 0.
void draw_bar_gauge(ScreenElement& e);
// Moves the knob (screen element p1) to (x + p2, y + p3) and draws it.
void move_leaders_slider(ScreenElement& e);
// The vertical budget slider with its knob at y = p9.
void draw_leaders_slider(ScreenElement& e);

// Installs the renderers above for their display kinds.
void install_development_renderers();
