// The advertising-area pickers of the offer screens and the advertising
// areas screen. The mask is read only within its bytes: the hit point lies
// one pixel right of and below the pointer, so a pointer on the last row or
// column would otherwise read past the mask's end or into the next row.
#include "engine/element_lists.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/screen_element.h"
#include "screens/hub_runner.h"

namespace {

int32_t& highlight(ScreenElement& e) { return e.param[0]; }
int32_t& latch(ScreenElement& e) { return e.param[1]; }

void set_class_display(int32_t value) {
    ScreenElement& shown = g_screen_elements[kAreaClassDisplay];
    if (shown.value != value) shown.dirty = 1;
    shown.value = value;
}

int32_t area_class(int32_t code, const uint8_t* table, size_t bytes) {
    const int32_t k = advert_area_class_index(code);
    return table && k >= 0 && static_cast<size_t>(k) < bytes ? table[k] : 0;
}

void pick(const uint8_t* mask, size_t mask_bytes, const uint8_t* class_table, size_t class_bytes, bool offer,
          ScreenClickHandler handler) {
    const int32_t c = advert_area_code_at(mask, mask_bytes, g_hit_x, g_hit_y);
    if (offer && c == 0) set_class_display(0);
    for (int32_t i = kFirstAreaElement; i <= kLastAreaElement; ++i) {
        ScreenElement& e = g_screen_elements[i];
        if (highlight(e) == 0) {
            if (c != 0 && c == e.value) {
                highlight(e) = 1;
                e.dirty = 1;
                if (offer) set_class_display(area_class(c, class_table, class_bytes));
            }
        } else if (c != e.value) {
            highlight(e) = 0;
            latch(e) = 0;
            e.dirty = 1;
        }
        if (c != 0 && c == e.value && latch(e) == 0 && g_left_pressed) {
            if (handler) handler(&e, c + 100);
            latch(e) = 1;
        }
        if (!g_left_pressed) latch(e) = 0;
    }
}

} // namespace

int32_t advert_area_code_at(const uint8_t* mask, size_t mask_bytes, int32_t x, int32_t y) {
    if (mask == nullptr || x < 0 || y < 0 || x >= kAdvertMaskWidth || y >= kAdvertMaskHeight) return 0;
    const size_t at = static_cast<size_t>(y) * kAdvertMaskWidth + static_cast<size_t>(x);
    return at < mask_bytes ? mask[at] : 0;
}

int32_t advert_area_class_index(int32_t code) {
    if (code >= 112) return code - 71;
    if (code >= 80) return code - 50;
    if (code >= 32) return code - 25;
    return code;
}

void pick_advert_area_in_offer(const uint8_t* mask, size_t mask_bytes, const uint8_t* class_table,
                               size_t class_bytes, ScreenClickHandler handler) {
    pick(mask, mask_bytes, class_table, class_bytes, true, handler);
}

void pick_advert_area(const uint8_t* mask, size_t mask_bytes, ScreenClickHandler handler) {
    pick(mask, mask_bytes, nullptr, 0, false, handler);
}
