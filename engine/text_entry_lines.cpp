// The text entry's line buffer: measures, line edits and the word wrap.
#include <algorithm>
#include <cstring>

#include "engine/fonts.h"
#include "engine/text_entry.h"
#include "engine/text_entry_edit.h"

int32_t g_edit_refused = 0;
int32_t g_edit_changed_first = 0;
int32_t g_edit_changed_last = 0;

namespace {

char* text_of(int32_t line) { return g_edit_lines[line]; }

// Lines 1 .. n can be edited; line n + 1 is never written.
bool editable(int32_t line) { return line >= 1 && line <= edit_line_count(); }

void refuse_edit() { g_edit_refused = 1; }

void clear_line(int32_t line) { std::memset(text_of(line), 0, kEditLineStride); }

// What one wrap or pull-up moved, for keeping the cursor on its character.
struct WrapMove {
    int32_t word_start;   // first moved character on line L
    int32_t moved;        // characters moved
    int32_t gap;          // 1 when a space was put between the word and L + 1's text
};

struct PullMove {
    int32_t target_length;   // line L's length before the pull
    int32_t space_added;     // 1 when a space went between L's text and the word
    int32_t moved;           // characters moved up
    int32_t dropped;         // characters taken off line L + 1 (the word and its space)
};

int32_t wrap_last_word_moving(int32_t line, WrapMove& move) {
    const int32_t n = edit_line_count();
    if (!editable(line)) return -1;
    // Text pushed below line n would be lost.
    if (line >= n) {
        refuse_edit();
        return -1;
    }
    char* t = text_of(line);
    char* next = text_of(line + 1);
    const int32_t length = edit_line_length(line);
    const int32_t next_length = edit_line_length(line + 1);
    int32_t space = -1;
    for (int32_t i = length - 1; i >= 0; --i)
        if (t[i] == ' ') {
            space = i;
            break;
        }
    move.word_start = space + 1;
    move.moved = length - move.word_start;
    move.gap = next_length > 0 ? 1 : 0;
    if (next_length + move.gap + move.moved > kEditLineChars) {
        refuse_edit();
        return -1;
    }
    const int32_t x = g_edit_box.left + text_line_width(line) - edit_chars_width(line, move.word_start, length);
    std::memmove(next + move.moved + move.gap, next, static_cast<size_t>(next_length) + 1);
    std::memcpy(next, t + move.word_start, static_cast<size_t>(move.moved));
    if (move.gap) next[move.moved] = ' ';
    const int32_t cut = std::max(space, 0);
    std::memset(t + cut, 0, static_cast<size_t>(kEditLineStride - cut));
    mark_edit_lines_changed(line, line + 1);
    return x;
}

// The room test of a pull-up: the word and its space fit into line L's
// characters.
bool pull_has_room(int32_t line) {
    const char* next = text_of(line + 1);
    const int32_t length = edit_line_length(line);
    const int32_t next_length = edit_line_length(line + 1);
    int32_t word = 0;
    while (word < next_length && next[word] != ' ') ++word;
    const int32_t space = length > 0 && static_cast<uint8_t>(next[0]) != kCarriageReturn ? 1 : 0;
    return length + space + word <= kEditLineChars;
}

bool pull_up_word_moving(int32_t line, PullMove& move) {
    const int32_t n = edit_line_count();
    if (!editable(line) || line >= n) return false;
    char* t = text_of(line);
    char* next = text_of(line + 1);
    const int32_t next_length = edit_line_length(line + 1);
    if (next_length == 0 || !pull_has_room(line)) return false;
    move.target_length = edit_line_length(line);
    move.space_added = move.target_length > 0 && static_cast<uint8_t>(next[0]) != kCarriageReturn ? 1 : 0;
    move.moved = 0;
    while (move.moved < next_length && next[move.moved] != ' ') ++move.moved;
    int32_t end = move.target_length;
    if (move.space_added) t[end++] = ' ';
    std::memcpy(t + end, next, static_cast<size_t>(move.moved));
    t[end + move.moved] = '\0';
    // The space that ended the word goes too.
    move.dropped = move.moved + (move.moved < next_length ? 1 : 0);
    std::memmove(next, next + move.dropped, static_cast<size_t>(next_length - move.dropped) + 1);
    std::memset(next + next_length - move.dropped, 0,
                static_cast<size_t>(kEditLineStride - (next_length - move.dropped)));
    mark_edit_lines_changed(line, line + 1);
    return true;
}

// A wrap keeps the cursor on its character: behind the cut it goes down
// with the moved word; on the line below it moves right by what came in.
bool wrap_keeping_cursor(int32_t line) {
    WrapMove move{};
    if (wrap_last_word_moving(line, move) < 0) return false;
    TextCursor& c = g_text_cursor;
    if (c.line == line + 1) {
        c.index += move.moved + move.gap;
    } else if (c.line == line && c.index >= move.word_start) {
        c.line = line + 1;
        c.index -= move.word_start;
    }
    return true;
}

bool pull_keeping_cursor(int32_t line) {
    PullMove move{};
    if (!pull_up_word_moving(line, move)) return false;
    TextCursor& c = g_text_cursor;
    if (c.line == line + 1) {
        if (c.index <= move.moved) {
            c.line = line;
            c.index += move.target_length + move.space_added;
        } else {
            c.index -= move.dropped;
        }
    }
    return true;
}

bool overflows(int32_t line) { return g_edit_box.left + text_line_width(line) > g_edit_box.right; }

// The next line's first word fits behind this line: in pixels, with the
// space that goes between them, so a pulled-up line stays inside the box;
// and in characters.
bool next_word_fits(int32_t line) {
    if (line >= edit_line_count() || edit_line_length(line + 1) == 0) return false;
    const bool spaced = edit_line_length(line) > 0 && static_cast<uint8_t>(text_of(line + 1)[0]) != kCarriageReturn;
    const int32_t space = spaced ? g_font_d_widths[kSpaceGlyph] : 0;
    return g_edit_box.left + text_line_width(line) + space + first_word_width(line + 1) <= g_edit_box.right &&
           pull_has_room(line);
}

bool ends_with_cr(int32_t line) {
    const int32_t length = edit_line_length(line);
    return length > 0 && static_cast<uint8_t>(text_of(line)[length - 1]) == kCarriageReturn;
}

// A word wider than the box stays on its line; typing behind it goes on at
// the start of an empty line below.
void keep_long_word(int32_t line) {
    const int32_t n = edit_line_count();
    const bool cursor_behind = g_text_cursor.line == line &&
                               g_text_cursor.index >= edit_line_length(line) - (ends_with_cr(line) ? 1 : 0);
    if (line < n && edit_line_length(line + 1) > 0) {
        open_line_after(line);
        if (g_edit_refused) return;
    }
    if (line < n && ends_with_cr(line)) {
        const int32_t length = edit_line_length(line);
        text_of(line)[length - 1] = '\0';
        insert_text_char(0, line + 1, kCarriageReturn);
        mark_edit_lines_changed(line, line + 1);
    }
    if (cursor_behind && line < n) {
        g_text_cursor.line = line + 1;
        g_text_cursor.index = 0;
    }
}

} // namespace

int32_t edit_line_count() { return std::clamp(g_edit_line_count, 1, kEditMaxLines); }

const char* edit_line(int32_t line) {
    if (line < 1 || line > kEditBufferLines - 1) return "";
    return text_of(line);
}

void set_edit_line(int32_t line, const char* text) {
    if (line < 1 || line > kEditBufferLines - 1) return;
    clear_line(line);
    if (text != nullptr) std::memcpy(text_of(line), text, strnlen(text, kEditLineChars));
}

void clear_edit_lines() {
    for (int32_t i = 1; i < kEditBufferLines; ++i) clear_line(i);
}

int32_t edit_char_width(uint8_t c) {
    const uint8_t glyph = g_char_map[c];
    return glyph == kNoGlyph ? 0 : g_font_d_widths[glyph];
}

int32_t edit_line_length(int32_t line) {
    if (line < 1 || line > kEditBufferLines - 1) return 0;
    return static_cast<int32_t>(strnlen(text_of(line), kEditLineChars));
}

int32_t edit_chars_width(int32_t line, int32_t from, int32_t to) {
    const char* t = edit_line(line);
    to = std::min(to, edit_line_length(line));
    int32_t sum = 0;
    for (int32_t i = std::max(from, 0); i < to; ++i) sum += edit_char_width(static_cast<uint8_t>(t[i]));
    return sum;
}

void mark_edit_lines_changed(int32_t first, int32_t last) {
    const int32_t n = edit_line_count();
    first = std::clamp(first, 1, n);
    last = std::clamp(last, 1, n);
    if (g_edit_changed_first == 0 || first < g_edit_changed_first) g_edit_changed_first = first;
    if (last > g_edit_changed_last) g_edit_changed_last = last;
}

int32_t text_line_width(int32_t line) { return edit_chars_width(line, 0, kEditLineChars); }

int32_t first_word_width(int32_t line) {
    const int32_t length = edit_line_length(line);
    if (length == 0) return g_edit_box.right + 1;
    const char* t = text_of(line);
    int32_t end = 0;
    while (end < length && t[end] != ' ') ++end;
    return edit_chars_width(line, 0, end);
}

int32_t line_has_cr(int32_t line) {
    return std::memchr(edit_line(line), kCarriageReturn, static_cast<size_t>(edit_line_length(line))) ? 1 : 0;
}

bool insert_text_char(int32_t position, int32_t line, uint8_t c) {
    if (!editable(line)) return false;
    const int32_t length = edit_line_length(line);
    if (length >= kEditLineChars) {
        refuse_edit();
        return false;
    }
    position = std::clamp(position, 0, length);
    char* t = text_of(line);
    std::memmove(t + position + 1, t + position, static_cast<size_t>(length - position) + 1);
    t[position] = static_cast<char>(c);
    mark_edit_lines_changed(line, line);
    return true;
}

void delete_text_char(int32_t position, int32_t line) {
    if (!editable(line)) return;
    const int32_t length = edit_line_length(line);
    if (position < 0 || position >= length) return;
    char* t = text_of(line);
    std::memmove(t + position, t + position + 1, static_cast<size_t>(length - position));
    mark_edit_lines_changed(line, line);
}

void open_line_after(int32_t line) {
    const int32_t n = edit_line_count();
    if (line < 1 || line >= n) return;
    // Line n would drop off the end: keep the text, refuse the edit.
    if (edit_line_length(n) > 0) {
        refuse_edit();
        return;
    }
    for (int32_t i = n; i > line + 1; --i) std::memcpy(text_of(i), text_of(i - 1), kEditLineStride);
    clear_line(line + 1);
    if (g_text_cursor.line > line) ++g_text_cursor.line;
    mark_edit_lines_changed(line + 1, n);
}

int32_t wrap_last_word(int32_t line) {
    WrapMove move{};
    return wrap_last_word_moving(line, move);
}

bool pull_up_word(int32_t line) {
    PullMove move{};
    return pull_up_word_moving(line, move);
}

void reflow_edit_lines(int32_t line) {
    const int32_t n = edit_line_count();
    if (line < 1 || line >= n) return;

    // Overflow: words that leave the box go down, line by line.
    bool overflowed = false;
    for (int32_t c = line; c <= n && overflows(c); ++c) {
        overflowed = true;
        if (g_edit_box.left + first_word_width(c) > g_edit_box.right) {
            keep_long_word(c);
            return;
        }
        // A paragraph's moved words start a line of their own instead of
        // joining the next paragraph.
        if (line_has_cr(c)) {
            open_line_after(c);
            if (g_edit_refused) return;
        }
        while (overflows(c))
            if (!wrap_keeping_cursor(c)) return;
    }
    if (overflowed) return;

    // Room at the line's end: words come up from the lines below.
    for (int32_t c = line; next_word_fits(c); ++c) {
        if (line_has_cr(c)) continue;
        while (!line_has_cr(c) && next_word_fits(c))
            if (!pull_keeping_cursor(c)) break;
    }

    // And the edited line's first words may now fit on the line above.
    if (line >= 2 && !line_has_cr(line - 1)) {
        while (!line_has_cr(line - 1) && next_word_fits(line - 1))
            if (!pull_keeping_cursor(line - 1)) break;
    }
}
