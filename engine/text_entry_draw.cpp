// The text entry's drawing: its lines from the background, the cursor mark,
// each presented at once with the mouse cursor over it.
#include <algorithm>

#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/mouse.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "engine/text_entry_edit.h"
#include "engine/video.h"

namespace {

struct Area {
    int32_t x, y, width, height;
};

// Cuts the area to the screen; an area wholly off screen gets width or height 0. For example, x -5
// with width 20 gives x 0 with width 15.
Area clip_to_screen(Area a) {
    const int32_t x2 = std::min(a.x + a.width, kScreenWidth), y2 = std::min(a.y + a.height, kScreenHeight);
    a.x = std::max(a.x, 0);
    a.y = std::max(a.y, 0);
    a.width = std::max(x2 - a.x, 0);
    a.height = std::max(y2 - a.y, 0);
    return a;
}

// The lines' erase area is 9 pixels wider than the box; glyphs stay inside it.
int32_t area_right() { return g_edit_box.right + kEditLineHeight; }

int32_t line_y(int32_t line) { return g_edit_box.top + kEditLineHeight * (line - 1); }

// Copies each row of the background buffer over the work buffer, erasing the glyphs. It indexes
// rows by kScreenWidth, so the area must already be clipped.
void restore_area(const Area& a) {
    for (int32_t row = a.y; row < a.y + a.height; ++row) {
        const int32_t at = row * kScreenWidth + a.x;
        std::copy(g_background_buffer + at, g_background_buffer + at + a.width, g_work_buffer + at);
    }
}

// The mouse cursor goes into the work buffer only for the present and is removed after it, so the
// work buffer keeps the text without the mouse cursor.
void present_area(const Area& a) {
    if (a.width <= 0 || a.height <= 0) return;
    ScreenElement rect{};
    rect.offset = rect.rect_offset = a.y * kScreenWidth + a.x;
    rect.width = rect.rect_width = a.width;
    rect.height = rect.rect_height = a.height;
    draw_cursor_into_work_buffer();
    g_present_rect(g_work_buffer, rect);
    remove_cursor_from_work_buffer();
}

// A glyph is drawn whole or not at all. It is skipped when it would cross the erase area's right
// edge or the screen's.
void draw_glyph_at(int32_t x, int32_t y, uint8_t c) {
    const uint8_t glyph = g_char_map[c];
    if (glyph == kNoGlyph) return;
    const int32_t w = g_font_d_widths[glyph];
    if (x < 0 || x + w > area_right() || x + w > kScreenWidth) return;
    const char text[2] = {static_cast<char>(c), '\0'};
    draw_proportional_text_left(g_edit_ink, x, y, text, 1, g_font_d, g_font_d_widths, g_char_map);
}

// The glyphs of the line that reach into columns from .. to - 1.
void paint_line_glyphs(int32_t line, int32_t from, int32_t to) {
    const char* t = edit_line(line);
    const int32_t length = edit_line_length(line);
    const int32_t y = line_y(line);
    int32_t pen = g_edit_box.left;
    for (int32_t i = 0; i < length && pen < to; ++i) {
        const uint8_t c = static_cast<uint8_t>(t[i]);
        const int32_t w = edit_char_width(c);
        if (pen + w > from) draw_glyph_at(pen, y, c);
        pen += w;
    }
}

// Runs from the box's left edge to area_right, 9 pixels per line from the first line's top.
Area lines_area(int32_t first, int32_t last) {
    return clip_to_screen({g_edit_box.left, line_y(first), area_right() - g_edit_box.left,
                           kEditLineHeight * (last - first + 1)});
}

bool mark_loaded() { return g_text_cursor_element.frames[1] != nullptr; }

// The place of the cursor: the character under it (a space at the line's
// end) and the mark, whichever is larger.
Area cursor_area() {
    const TextCursor& c = g_text_cursor;
    const char* t = edit_line(c.line);
    // At or behind the line's end there is no character, so a space's width is used.
    const int32_t w = c.index < edit_line_length(c.line) ? edit_char_width(static_cast<uint8_t>(t[c.index]))
                                                         : g_font_d_widths[kSpaceGlyph];
    int32_t width = w, height = kEditLineHeight;
    if (mark_loaded()) {
        width = std::max(width, g_text_cursor_element.width);
        height = std::max(height, g_text_cursor_element.height);
    }
    return clip_to_screen({c.x, c.y, width, height});
}

// The area is first cleared back to the background, then the glyphs reaching into it are drawn
// again, then the optional mark is drawn, and finally the area is presented.
void repaint_cursor(bool with_mark) {
    const int32_t n = edit_line_count();
    if (g_text_cursor.line < 1 || g_text_cursor.line > n) return;
    const Area a = cursor_area();
    if (a.width <= 0 || a.height <= 0) return;
    g_cursor_enabled = 0;
    restore_area(a);
    const int32_t last = std::min((a.y + a.height - 1 - g_edit_box.top) / kEditLineHeight + 1, n);
    for (int32_t line = g_text_cursor.line; line <= last; ++line) paint_line_glyphs(line, a.x, a.x + a.width);
    if (with_mark && mark_loaded()) {
        ScreenElement& mark = g_text_cursor_element;
        // The mark is drawn only when it lies wholly on screen.
        const bool on_screen = g_text_cursor.x >= 0 && g_text_cursor.y >= 0 &&
                               g_text_cursor.x + mark.width <= kScreenWidth &&
                               g_text_cursor.y + mark.height <= kScreenHeight;
        if (on_screen) {
            place_element(mark, g_text_cursor.x, g_text_cursor.y, 1, 0);
            draw_element(g_work_buffer, mark);
        }
    }
    present_area(a);
    g_cursor_enabled = 1;
}

} // namespace

// The range is held within 1 .. n, and nothing is drawn when it is empty after that.
void draw_text_edit_lines(int32_t first, int32_t last) {
    const int32_t n = edit_line_count();
    first = std::max(first, 1);
    last = std::min(last, n);
    if (first > last) return;
    const Area a = lines_area(first, last);
    g_cursor_enabled = 0;
    restore_area(a);
    for (int32_t line = first; line <= last; ++line) paint_line_glyphs(line, g_edit_box.left, area_right());
    present_area(a);
    g_cursor_enabled = 1;
}

void draw_text_cursor() { repaint_cursor(true); }

void erase_text_cursor() { repaint_cursor(false); }
