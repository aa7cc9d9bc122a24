/*
 * Places a control's element with its sprite set and lays its hotspot over the same box, so the
 * drawing and the clickable zone line up.
 */
#include "race/screen_controls.h"

#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/sprite_sets.h"

void set_box_hotspot(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t active) {
    // The box becomes inclusive corners: x 10 with w 20 covers columns 10..29.
    set_hotspot_rect(id, "", x, y, x + w - 1, y + h - 1, active);
}

ScreenElement& place_control(int32_t element, uint32_t sprites, int32_t x, int32_t y, int32_t w, int32_t h, int32_t id,
                             int32_t active) {
    ScreenElement& e = screen_el(element);
    if (sprites != 0) load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
    set_box_hotspot(id, x, y, w, h, active);
    return e;
}
