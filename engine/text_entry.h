// The multi-line text entry: one widget for the whole program. The notebook
// edits its page with it (31 lines), the options screen the names of save
// slots, the design office a design's name and the set-up screen the name
// of a stored set-up (one line each). The owner sets the box, the line
// count, the text and the cursor, opens the entry, then every frame copies
// g_last_key into g_edit_key and calls run_text_edit_tick; it reads the
// lines back when the entry has ended.
//
// Text is drawn in font D (g_font_d, g_font_d_widths, g_char_map); a
// character whose map entry is kNoGlyph has no glyph and no width. Lines are
// word-wrapped at the box's right edge; a carriage return ends a paragraph
// and nothing follows it on its line.
//
// Every line holds at most kEditLineChars characters. An edit that would
// push a line past that, or push text below line n (where it would be
// lost), is refused as a whole: the text and the cursor stay as they were
// and the key does nothing.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kEditLineChars = 120;
constexpr int32_t kEditLineStride = kEditLineChars + 1;   // the terminating zero
constexpr int32_t kEditMaxLines = 31;                    // n at most
constexpr int32_t kEditBufferLines = kEditMaxLines + 2;  // lines 0 .. 32
constexpr int32_t kEditLineHeight = 9;
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kSpaceGlyph = 90;

// Ticks before the first repeat of a held key, and between later repeats
// (each counted down before the key acts again: 31 and 4 ticks apart).
constexpr uint8_t kKeyRepeatFirstDelay = 30;
constexpr uint8_t kKeyRepeatNextDelay = 3;
constexpr int32_t kCursorBlinkPeriod = 50;   // shown while above 25

struct EditBox {
    int32_t left, top, right, bottom;   // screen pixels, edges inside
};

struct TextCursor {
    int32_t x, y;    // screen pixels: y = top + 9 x (line - 1)
    int32_t line;    // 1 .. n
    int32_t index;   // characters before the cursor on its line
};

extern EditBox& g_edit_box;              // starts as the notebook's page
// The colour the lines are written in: kOwnColours (the font's own, the
// start) or a palette index; an owner that changes it puts it back.
extern int32_t& g_edit_ink;
extern int32_t& g_edit_line_count;       // n; every user sets it before use (1 .. 31)
extern char (&g_edit_lines)[kEditBufferLines][kEditLineStride];
extern TextCursor& g_text_cursor;
// Frame 1 is the cursor mark drawn over the character under the cursor
// (the owner loads it).
extern ScreenElement& g_text_cursor_element;
extern uint8_t& g_edit_key;              // the scan code this tick handles
extern uint8_t& g_edit_prev_key;         // the one the last handled tick saw
extern uint8_t& g_key_repeat_delay;      // ticks until a held key acts again
extern uint8_t& g_key_repeating;         // 1 once a held key has acted
extern int32_t& g_cursor_blink;          // 50 .. 1, shared with the input fields
// 0 when no entry has the keyboard, else the owner's mark; the H key does
// not toggle online help meanwhile.
extern int32_t& g_text_entry_active;
// 1 when Esc or an empty Enter ended the entry and restored the owner's
// state: the owner rebuilds its screen and keeps nothing of the entry.
extern int32_t& g_screen_refresh;

// Who runs the entry. It is recorded when the entry opens, so the ending
// keys restore the state of the screen that opened it.
enum TextEntryOwnerKind : int32_t {
    kEntryOwnerNone,         // nothing recorded: Enter ends the entry, Esc does nothing
    kEntryOwnerNotebook,     // the page keeps the keyboard over Enter; Esc does nothing
    kEntryOwnerSaveSlot,     // Esc: line 1 as it was opened, and the owner's restore
    kEntryOwnerDesignName,   // Esc, or Enter with line 1 empty: the owner's restore
    kEntryOwnerSetupName,    // Enter ends the entry; Esc does nothing
    kEntryOwnerInputField,   // an input field of the data editors (its own keys)
};

// Puts the owner's screen back as it was before the entry: the save slot's
// name and state elements, or the design's old name, its element and the
// hotspots the design office switched off. Called with the owner's mark.
using TextEntryRestore = void (*)(int32_t mark);

struct TextEntryOwner {
    int32_t kind;                // TextEntryOwnerKind
    int32_t mark;                // what g_text_entry_active holds while it runs
    TextEntryRestore restore;    // may be null
};
extern TextEntryOwner& g_text_entry_owner;
// Line 1 as it was when the entry opened (a save slot's stored name).
extern char (&g_edit_opened_line)[kEditLineStride];

// Records the owner and gives it the keyboard: g_text_entry_active = mark
// (not 0), g_screen_refresh = 0. Line 1 is kept for a save slot's Esc.
void open_text_entry(int32_t kind, int32_t mark, TextEntryRestore restore);
// Ends the entry without a key: g_text_entry_active = 0, no owner.
void close_text_entry();
// The owner's protocol for a one-line entry in one go: the box, one line
// holding the text (cut to 120 characters), the mark at the line's start
// with frame 1, the blink restarted, the cursor behind the text, the line
// drawn, the entry opened.
void open_one_line_entry(const EditBox& box, const char* text, int32_t kind, int32_t mark,
                         TextEntryRestore restore);
// n as the widget uses it: g_edit_line_count held within 1 .. 31.
int32_t edit_line_count();
// Line i's text (1 .. n + 1).
const char* edit_line(int32_t line);
// Replaces a line's text, cut to 120 characters; no redraw.
void set_edit_line(int32_t line, const char* text);
// Empties lines 1 .. 32.
void clear_edit_lines();

// One tick of the widget: key repeat, a click into the box, the key in
// g_edit_key, the blinking cursor.
void run_text_edit_tick();
// Keys that never add a character: none, a release, Enter, Esc, Backspace,
// Del, the arrows, Home and End.
bool is_text_editing_key(uint8_t key);
// The owner's frame: g_last_key into g_edit_key and one tick. The key stays
// the last key while the entry runs, so a held key repeats; the key that
// ended the entry is taken (the screen does not act on it again). With
// max_chars above 0 a line 1 that holds that many characters takes only
// editing keys.
void run_owned_text_entry_tick(int32_t max_chars);
// A held key's repeat (this widget's words, or a text field's): armed after
// the key acted, the first wait kKeyRepeatFirstDelay, later ones
// kKeyRepeatNextDelay; reset when the key changes or is refused.
void arm_key_repeat(uint8_t& delay, uint8_t& repeating);
void reset_key_repeat(uint8_t& delay, uint8_t& repeating);

// Measures of a line, in pixels of font D.
int32_t text_line_width(int32_t line);
// Up to the first space or the line's end; an empty line gives right + 1.
int32_t first_word_width(int32_t line);
int32_t line_has_cr(int32_t line);

// Line edits. Each refuses (and marks the running edit refused) what would
// break a line's bound or lose a line below n.
// Inserts c at the position; false when the line is full.
bool insert_text_char(int32_t position, int32_t line, uint8_t c);
void delete_text_char(int32_t position, int32_t line);
// Makes line L + 1 empty, moving the lines below down by one. Refused while
// line n holds text (it would drop off the end); nothing when L = n.
void open_line_after(int32_t line);
// Moves the last word of line L to the start of line L + 1 (with a space
// between when L + 1 holds text) and cuts L at the space before it. Returns
// the x where the moved word began; -1 when refused (no room on L + 1, or L
// is the last line).
int32_t wrap_last_word(int32_t line);
// Moves the first word of line L + 1 to the end of line L (after a space);
// false, and nothing moved, when it would not fit into L's 120 characters.
bool pull_up_word(int32_t line);
// Re-wraps the text after an edit of the line and redraws what changed.
// The edit is undone when the wrap would break a line's bound.
void reflow_text(int32_t line);

// Cursor placement: the pixel position snapped to the nearest character
// position (arguments in and out).
void place_text_cursor_at(int32_t& x, int32_t& y, int32_t& line, int32_t& index);
// Behind the last character of the cursor's line (before a carriage return).
void move_text_cursor_to_line_end();

// Key actions: each changes the text or the position, redraws what changed
// with the cursor, and arms the key repeat.
void type_text_char();
void text_cursor_left();
void text_cursor_right();
void text_cursor_up();
void text_cursor_down();
void text_cursor_home();
void text_backspace();
void text_delete();
void text_enter();
void text_escape();

// Drawing: lines a .. b from the background (the box's width plus 9
// pixels), their glyphs, the mouse cursor over them, presented at once.
// Glyphs that would leave that area (a word wider than the box) are not
// drawn.
void draw_text_edit_lines(int32_t first, int32_t last);
// The mark over the character under the cursor, or that place without it;
// both present the place at once.
void draw_text_cursor();
void erase_text_cursor();

// The file's words back to their start-up values.
void reset_text_entry_record();
