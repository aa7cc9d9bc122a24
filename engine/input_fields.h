// The data editors' two element kinds: a one-line text field bound to a
// text or an int32, with an input mask, dot-grouped numbers and key repeat;
// and a bar gauge bound to an int32 0 .. 100 that a click sets. Their
// behaviours sit in the behaviour table's last two slots. Also the
// editors' three-tab switch.
//
// Text field words: value = its screen hotspot id; p1 state (0 idle, 1
// pointer over it, 2 editing); p2 1 after an accepted entry, 0 after a
// restore; p4 passive (a click goes to the dispatcher); p5 numeric; p6
// dotted; p7 text style; p8 background while hovered or editing; p9 idle
// background (0 = none). `link` is the glyph element whose glyph 93 is the
// field's cursor; `text` the bound variable. The field owns three 80-byte
// buffers in frames 2 .. 4 (mask, backup, display) and borrows its font's
// width table (by glyph number) in frame 5.
//
// The mask's first character chooses what may be typed: "9" digits (a
// numeric field), "A" letters, digits, space and the German letters, "F"
// letters and space, anything else every character with a glyph; its
// length is the most characters the field holds. A leading "." shows the
// number in groups of three ("1.234.567").
//
// A text field reads and writes at most mask-length characters and a
// terminator of its bound text, so the bound buffer needs the mask's length
// + 1 bytes. A numeric field never takes a number beyond the int32 range.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kFieldBufferBytes = 80;
constexpr int32_t kFieldMaskFrame = 2;
constexpr int32_t kFieldBackupFrame = 3;
constexpr int32_t kFieldDisplayFrame = 4;
constexpr int32_t kFieldWidthsFrame = 5;

constexpr int32_t kFieldIdle = 0;
constexpr int32_t kFieldHovered = 1;
constexpr int32_t kFieldEditing = 2;

// The last key step's result.
constexpr int32_t kFieldKeyNone = 0;
constexpr int32_t kFieldKeyAccept = 1;
constexpr int32_t kFieldKeyCancel = 2;

// The editors' screens: 1089 + tab.
constexpr int32_t kEditorScreenBase = 1089;

extern int32_t& g_field_result;
extern uint8_t& g_field_key_delay;
extern uint8_t& g_field_key_repeating;
extern uint8_t& g_field_prev_key;

// bound: the text (at least mask length + 1 bytes) or, for a "9" mask, an
// int32_t. The element stands placed at its x, y; its screen hotspot id
// becomes (x, y, x + width, y + height), active.
void make_text_field(ScreenElement& e, void* bound, const char* mask, int32_t id, int32_t width, int32_t height,
                     int32_t edit_colour, int32_t idle_colour, int32_t style, ScreenElement* glyphs,
                     const uint8_t* widths);
// Binds another variable: idle, dirty, display and backup rebuilt from it.
void set_text_field_value(ScreenElement& e, void* bound);
void set_text_field_passive(ScreenElement& e);
void set_text_field_active(ScreenElement& e);
// The value from before the entry comes back into the display and the
// bound variable; p2 = 0.
void commit_text_field(ScreenElement& e);
void text_field_handle_event(ScreenElement* e, int32_t hit, int32_t action);
// The field as it shows now: its background, the text, and while editing
// the blinking cursor.
void draw_text_field(ScreenElement& e);
// The display buffer (what the field shows).
const char* text_field_display(const ScreenElement& e);
// The style an edited field draws in: its font, left-aligned.
int32_t text_field_edit_style(int32_t style);

// bound: an int32_t 0 .. 100. Its screen hotspot id covers the element.
void make_bar_gauge(ScreenElement& e, int32_t* bound, int32_t id, int32_t hover_colour, int32_t idle_colour);
void bind_bar_gauge(ScreenElement& e, int32_t* bound);
void bar_gauge_handle_event(ScreenElement* e, int32_t hit, int32_t action);
// Frame 1, then the columns from value % of the width on in the gauge's
// colour.
void draw_bar_gauge_widget(ScreenElement& e);

// Tab 1 .. 3: the drivers', engineers' or teams' editor; screen elements
// 1 .. 3 show which tab is chosen (p1).
void select_editor_tab(int32_t tab);

// Removes the character at the position (nothing beyond the text's end).
void delete_char_at(char* text, int32_t position);

// The file's words back to their start-up values.
void reset_input_fields_record();
