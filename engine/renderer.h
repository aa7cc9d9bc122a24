// The three-pass renderer of the frame cycle and the immediate present of
// one element outside it.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// Erases every dirty element, then draws them, then presents them (screen
// elements 1 .. n, then the location's elements), with the status panel's
// icons and the turn bar painted directly and the cursor drawn into the
// work buffer only for the present pass. The cursor is disabled throughout.
// Afterwards the dirty flags of screen elements 1 .. n and of the location's
// elements are cleared.
void render_screen_elements(int32_t n);

// Erases (from the background, when erase_first), draws the element's
// current frame and presents its rectangle with the cursor over it; for
// modal boxes, whose loops do not run the renderer.
void present_element_now(ScreenElement& e, int32_t erase_first);
