// Inside the text entry: the running edit's bookkeeping shared by its line
// edits, its key actions and its drawing.
#pragma once
#include <cstdint>

// Set by a line edit that would break a line's bound; the running key
// action is then undone as a whole.
extern int32_t g_edit_refused;
// The lines the running edit changed (0 = none yet).
extern int32_t g_edit_changed_first;
extern int32_t g_edit_changed_last;

// Pixel width of a character in font D; 0 without a glyph.
int32_t edit_char_width(uint8_t c);
// Characters on the line (at most 120).
int32_t edit_line_length(int32_t line);
// Width of characters from .. to - 1 of the line.
int32_t edit_chars_width(int32_t line, int32_t from, int32_t to);
void mark_edit_lines_changed(int32_t first, int32_t last);

// The text part of reflow_text: re-wraps after an edit of the line and
// keeps the cursor (line and index) on the character it stood on.
void reflow_edit_lines(int32_t line);
// The cursor's x and y from its line and index, then snapped.
void snap_text_cursor();

// Starts an edit that is undone as a whole when a line edit refuses;
// finish_edit returns false (and has undone it) in that case.
void begin_edit();
bool finish_edit();
// Erases the cursor, lets the edit run, and redraws the changed lines with
// the cursor; false when the edit was refused.
bool run_edit(void (*edit)());
