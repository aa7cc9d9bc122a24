#include "race/screen_texts.h"

#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/utilities.h"

void place_buffered_text(ScreenElement& e, char* buffer, size_t size, int32_t x, int32_t y, int32_t w,
                         int32_t colour, int32_t style, const char* s, int32_t dirty) {
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, colour, w, 9, style);
    join_strings(buffer, size, s, "");
    e.text = buffer;
    e.dirty = dirty;
}

void set_buffered_text(ScreenElement& e, char* buffer, size_t size, const char* s) {
    join_strings(buffer, size, s, "");
    e.text = buffer;
    e.dirty = 1;
}
