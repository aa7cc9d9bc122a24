#include "race/screen_texts.h"

#include <cstring>

#include "engine/element_constructors.h"
#include "engine/element_placement.h"

namespace {

// s into the buffer, cut to its size and ended. A copy, not a formatted
// print: compiled together with a screen that passes a longer text, GCC
// takes the snprintf's intended cut for a fault.
void copy_cut_to_buffer(char* buffer, size_t size, const char* s) {
    if (size == 0) return;
    size_t length = strnlen(s, size - 1);
    std::memcpy(buffer, s, length);
    buffer[length] = '\0';
}

}  // namespace

void place_buffered_text(ScreenElement& e, char* buffer, size_t size, int32_t x, int32_t y, int32_t w,
                         int32_t colour, int32_t style, const char* s, int32_t dirty) {
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, colour, w, 9, style);
    copy_cut_to_buffer(buffer, size, s);
    e.text = buffer;
    e.dirty = dirty;
}

void set_buffered_text(ScreenElement& e, char* buffer, size_t size, const char* s) {
    copy_cut_to_buffer(buffer, size, s);
    e.text = buffer;
    e.dirty = 1;
}
