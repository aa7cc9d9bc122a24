// The text entry's cursor: snapping a pixel position to a character
// position, and the line's end.
#include <algorithm>

#include "engine/text_entry.h"
#include "engine/text_entry_edit.h"

namespace {

bool is_cr(int32_t line, int32_t index) {
    return index >= 0 && index < edit_line_length(line) &&
           static_cast<uint8_t>(edit_line(line)[index]) == kCarriageReturn;
}

// Characters before the line's end, a closing carriage return not counted.
int32_t visible_length(int32_t line) {
    const int32_t length = edit_line_length(line);
    return length > 0 && is_cr(line, length - 1) ? length - 1 : length;
}

} // namespace

void place_text_cursor_at(int32_t& x, int32_t& y, int32_t& line, int32_t& index) {
    const EditBox& box = g_edit_box;
    line = std::clamp((y - box.top) / kEditLineHeight + 1, 1, edit_line_count());
    // Never below the first empty line.
    while (line > 1 && edit_line_length(line) == 0 && edit_line_length(line - 1) == 0) --line;
    // y becomes the snapped line's top, so the caller's y always matches the line.
    y = box.top + kEditLineHeight * (line - 1);

    const char* t = edit_line(line);
    const int32_t length = edit_line_length(line);
    int32_t pen = box.left;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t w = edit_char_width(static_cast<uint8_t>(t[i]));
        if (x < pen + w) {
            // Inside character i: its nearer edge.
            const int32_t right = pen + w;
            // This is true when x lies in the character's left half. With pen 10 and width 6, x 12
            // gives 8 > 6, so the cursor goes before the character at x 10. x 13 gives 6, not > 6,
            // so the cursor goes behind it at x 16.
            if ((right - x) * 2 > w) {
                index = i;
                x = pen;
            } else {
                index = i + 1;
                x = right;
            }
            // The cursor never stands behind a carriage return, so it steps back in front of it.
            if (index > 0 && is_cr(line, index - 1)) {
                --index;
                x -= edit_char_width(kCarriageReturn);
            }
            return;
        }
        pen += w;
    }
    // x lies past every character, so the cursor goes to the line's end, before any closing
    // carriage return.
    index = visible_length(line);
    x = box.left + edit_chars_width(line, 0, index);
}

void move_text_cursor_to_line_end() {
    TextCursor& c = g_text_cursor;
    c.line = std::clamp(c.line, 1, edit_line_count());
    c.index = visible_length(c.line);
    c.x = g_edit_box.left + edit_chars_width(c.line, 0, c.index);
    c.y = g_edit_box.top + kEditLineHeight * (c.line - 1);
}

// The index is first clamped to the full length, a carriage return included, and x and y are
// derived from it. place_text_cursor_at then re-snaps the cursor, which moves it off a second
// empty line and out from behind a carriage return.
void snap_text_cursor() {
    TextCursor& c = g_text_cursor;
    c.line = std::clamp(c.line, 1, edit_line_count());
    c.index = std::clamp(c.index, 0, edit_line_length(c.line));
    c.x = g_edit_box.left + edit_chars_width(c.line, 0, c.index);
    c.y = g_edit_box.top + kEditLineHeight * (c.line - 1);
    place_text_cursor_at(c.x, c.y, c.line, c.index);
}
