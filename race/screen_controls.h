// A control of a weekend screen built as its screen's element table names
// it: the element at its box with its sprite set loaded, and the zone it
// answers to (the screen hotspot of its id) over the same box. The caller
// then makes the element the control's kind.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// The zone id over the box x, y, w, h (inclusive corners x .. x + w - 1).
void set_box_hotspot(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t active);
// Screen element `element` with the set at sprites (none for 0) placed at
// x, y with frame 1, its zone id over the box.
ScreenElement& place_control(int32_t element, uint32_t sprites, int32_t x, int32_t y, int32_t w, int32_t h, int32_t id,
                             int32_t active = 1);

// The same for a layout's box (x, y, w, h).
template <typename Box>
void set_box_hotspot(int32_t id, const Box& b, int32_t active) {
    set_box_hotspot(id, b.x, b.y, b.w, b.h, active);
}
template <typename Box>
ScreenElement& place_control(int32_t element, uint32_t sprites, const Box& b, int32_t id, int32_t active = 1) {
    return place_control(element, sprites, b.x, b.y, b.w, b.h, id, active);
}
