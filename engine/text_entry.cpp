// The text entry's state, its owner, its key actions and its tick.
#include "engine/text_entry.h"

#include "engine/state_reset.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/fonts.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/scan_codes.h"
#include "engine/text.h"
#include "engine/text_entry_edit.h"

namespace {

// Holds all of the text entry's state in one record, and the g_ globals below are references into
// its fields, so assigning a fresh record resets every one of them. Each tick passes the last key
// through run_text_edit_tick, which waits out the key-repeat delay, moves the cursor to a click
// inside the box, runs the key's action and blinks the cursor. Every change to the lines goes
// through run_edit, which snapshots lines and cursor, runs the edit, rolls back when the edit set
// g_edit_refused, then redraws only the changed lines. An entry runs while g_text_entry_active
// holds the nonzero mark given to open_text_entry, and Enter or Esc end it through end_entry.
struct TextEntryWords {
    EditBox edit_box = {286, 77, 520, 349};
    int32_t edit_line_count = kEditMaxLines;
    char edit_lines[kEditBufferLines][kEditLineStride] = {};
    TextCursor text_cursor = {286, 77, 1, 0};
    ScreenElement text_cursor_element = {};
    uint8_t edit_key = 0;
    int32_t edit_ink = kOwnColours;
    uint8_t edit_prev_key = 0;
    uint8_t key_repeat_delay = 0;
    uint8_t key_repeating = 0;
    int32_t cursor_blink = kCursorBlinkPeriod;
    int32_t text_entry_active = 0;
    int32_t screen_refresh = 0;
    TextEntryOwner text_entry_owner = {kEntryOwnerNone, 0, nullptr};
    char edit_opened_line[kEditLineStride] = {};
};
TextEntryWords g_text_entry_record;

} // namespace

// Each global aliases a field of g_text_entry_record, so it stays valid across
// reset_text_entry_record, which replaces the record's contents rather than the record.
EditBox& g_edit_box = g_text_entry_record.edit_box;
int32_t& g_edit_line_count = g_text_entry_record.edit_line_count;
char (&g_edit_lines)[kEditBufferLines][kEditLineStride] = g_text_entry_record.edit_lines;
TextCursor& g_text_cursor = g_text_entry_record.text_cursor;
ScreenElement& g_text_cursor_element = g_text_entry_record.text_cursor_element;
uint8_t& g_edit_key = g_text_entry_record.edit_key;
int32_t& g_edit_ink = g_text_entry_record.edit_ink;
uint8_t& g_edit_prev_key = g_text_entry_record.edit_prev_key;
uint8_t& g_key_repeat_delay = g_text_entry_record.key_repeat_delay;
uint8_t& g_key_repeating = g_text_entry_record.key_repeating;
int32_t& g_cursor_blink = g_text_entry_record.cursor_blink;
int32_t& g_text_entry_active = g_text_entry_record.text_entry_active;
int32_t& g_screen_refresh = g_text_entry_record.screen_refresh;
TextEntryOwner& g_text_entry_owner = g_text_entry_record.text_entry_owner;
char (&g_edit_opened_line)[kEditLineStride] = g_text_entry_record.edit_opened_line;

// The first press waits kKeyRepeatFirstDelay ticks; once repeating is set, each later repeat waits
// kKeyRepeatNextDelay.
void arm_key_repeat(uint8_t& delay, uint8_t& repeating) {
    delay = repeating ? kKeyRepeatNextDelay : kKeyRepeatFirstDelay;
    repeating = 1;
}

void reset_key_repeat(uint8_t& delay, uint8_t& repeating) {
    repeating = 0;
    delay = 0;
}

namespace {

// Taken by begin_edit and copied back by finish_edit when the edit is refused, so a refused edit
// leaves no half-changed lines.
struct EditSnapshot {
    char lines[kEditBufferLines][kEditLineStride];
    TextCursor cursor;
};

EditSnapshot g_edit_snapshot;

// blink_text_cursor compares the count before decrementing it, so the cursor is drawn for the
// first half of each period and erased for the second.
constexpr int32_t kBlinkShown = kCursorBlinkPeriod / 2;   // shown while the count is above

void arm_entry_repeat() { arm_key_repeat(g_key_repeat_delay, g_key_repeating); }
void reset_entry_repeat() { reset_key_repeat(g_key_repeat_delay, g_key_repeating); }

// The owner recorded for the running entry; an entry opened by writing
// g_text_entry_active alone has none.
int32_t owner_kind() {
    if (g_text_entry_active == 0 || g_text_entry_owner.mark != g_text_entry_active) return kEntryOwnerNone;
    return g_text_entry_owner.kind;
}

void restore_owner_state(int32_t mark) {
    if (g_text_entry_owner.restore != nullptr) g_text_entry_owner.restore(mark);
}

// Ends the entry; the blink count 0 leaves the cursor hidden.
void end_entry() {
    g_text_entry_active = 0;
    g_text_entry_owner = {kEntryOwnerNone, 0, nullptr};
    g_cursor_blink = 0;
}

// A first line of 0 means no line changed; the range is cleared so the next edit starts from
// nothing.
void redraw_changed_lines() {
    if (g_edit_changed_first != 0) draw_text_edit_lines(g_edit_changed_first, g_edit_changed_last);
    g_edit_changed_first = g_edit_changed_last = 0;
}

// When insert_text_char refuses, the cursor keeps its index; otherwise the reflow from the
// cursor's line can move words onto the lines below.
void insert_typed_char() {
    const uint8_t c = scan_code_to_char(g_edit_key);
    TextCursor& cursor = g_text_cursor;
    if (!insert_text_char(cursor.index, cursor.line, c)) return;
    ++cursor.index;
    reflow_edit_lines(cursor.line);
}

// Only called when the index is above 0 (text_backspace checks it), so index - 1 is a character of
// this line.
void delete_before_cursor() {
    TextCursor& cursor = g_text_cursor;
    delete_text_char(cursor.index - 1, cursor.line);
    --cursor.index;
    reflow_edit_lines(cursor.line);
}

void delete_at_cursor() {
    delete_text_char(g_text_cursor.index, g_text_cursor.line);
    reflow_edit_lines(g_text_cursor.line);
}

// Splits the cursor's line: the rest goes to a new line below, the first
// part ends its paragraph with a carriage return.
void split_line_at_cursor() {
    TextCursor& cursor = g_text_cursor;
    const int32_t line = cursor.line;
    const int32_t length = edit_line_length(line);
    const int32_t index = std::clamp(cursor.index, 0, length);
    // The first part plus its carriage return must fit in kEditLineChars; otherwise the edit is
    // refused and run_edit rolls it back.
    if (index + 1 > kEditLineChars) {
        g_edit_refused = 1;
        return;
    }
    open_line_after(line);
    if (g_edit_refused) return;
    char rest[kEditLineStride] = {};
    std::memcpy(rest, edit_line(line), static_cast<size_t>(length));
    // The tail is taken from the copy before the copy is truncated to the first part; swapping
    // these steps would leave the new line empty.
    set_edit_line(line + 1, rest + index);
    rest[index] = static_cast<char>(kCarriageReturn);
    rest[index + 1] = '\0';
    set_edit_line(line, rest);
    // Every line from the split down is marked, since opening a line shifts all those below it.
    mark_edit_lines_changed(line, edit_line_count());
    cursor.line = line + 1;
    cursor.index = 0;
    reflow_edit_lines(cursor.line);
}

// End moves the cursor directly rather than through a helper; any key not listed, including 0 and
// releases, goes to type_text_char, which types nothing for a key without a glyph.
void handle_edit_key(uint8_t key) {
    switch (key) {
    case plat::key::Left: text_cursor_left(); break;
    case plat::key::Right: text_cursor_right(); break;
    case plat::key::Up: text_cursor_up(); break;
    case plat::key::Down: text_cursor_down(); break;
    case plat::key::Home: text_cursor_home(); break;
    case plat::key::End:
        erase_text_cursor();
        move_text_cursor_to_line_end();
        draw_text_cursor();
        arm_entry_repeat();
        break;
    case plat::key::Backspace: text_backspace(); break;
    case plat::key::Del: text_delete(); break;
    case plat::key::Enter: text_enter(); break;
    case plat::key::Esc: text_escape(); break;
    default: type_text_char(); break;
    }
}

// Bounds are inclusive on all four sides.
bool hit_inside_box(int32_t x, int32_t y) {
    return x >= g_edit_box.left && x <= g_edit_box.right && y >= g_edit_box.top && y <= g_edit_box.bottom;
}

void blink_text_cursor() {
    const int32_t shown = g_cursor_blink;
    g_cursor_blink -= 1;
    if (shown > kBlinkShown)
        draw_text_cursor();
    else
        erase_text_cursor();
    // When the count reaches 0 it wraps back to the full period, so a count of 0 set by end_entry
    // is erased on the next tick and then restarts.
    if (g_cursor_blink <= 0) g_cursor_blink = kCursorBlinkPeriod;
}

} // namespace

void begin_edit() {
    std::memcpy(g_edit_snapshot.lines, g_edit_lines, sizeof g_edit_lines);
    g_edit_snapshot.cursor = g_text_cursor;
    g_edit_refused = 0;
    g_edit_changed_first = g_edit_changed_last = 0;
}

// On refusal the changed range is cleared too, so redraw_changed_lines draws nothing after the
// rollback; returns false so the caller can stop the key repeating.
bool finish_edit() {
    if (!g_edit_refused) return true;
    std::memcpy(g_edit_lines, g_edit_snapshot.lines, sizeof g_edit_lines);
    g_text_cursor = g_edit_snapshot.cursor;
    g_edit_changed_first = g_edit_changed_last = 0;
    g_edit_refused = 0;
    return false;
}

// The cursor is erased before the lines change and drawn only after snap_text_cursor has moved it
// to a valid place in the new text, so no stale cursor pixels remain.
bool run_edit(void (*edit)()) {
    erase_text_cursor();
    begin_edit();
    edit();
    const bool done = finish_edit();
    redraw_changed_lines();
    snap_text_cursor();
    draw_text_cursor();
    return done;
}

// run_edit takes a plain function pointer, so the line reaches the captureless lambda through a
// static rather than a capture.
void reflow_text(int32_t line) {
    static int32_t s_line;
    s_line = line;
    run_edit([] { reflow_edit_lines(s_line); });
}

void open_text_entry(int32_t kind, int32_t mark, TextEntryRestore restore) {
    assert(mark != 0 && "an open entry's mark is never 0");
    g_text_entry_owner = {kind, mark, restore};
    std::memcpy(g_edit_opened_line, g_edit_lines[1], kEditLineStride);
    g_screen_refresh = 0;
    g_text_entry_active = mark;
}

void close_text_entry() { end_entry(); }

// The box, a single line, a cursor at the box's top-left and a full blink count (so it shows at
// once) are set before the text is drawn and the entry opened.
void open_one_line_entry(const EditBox& box, const char* text, int32_t kind, int32_t mark,
                         TextEntryRestore restore) {
    g_edit_box = box;
    g_edit_line_count = 1;
    g_text_cursor = {box.left, box.top, 1, 0};
    g_text_cursor_element.x = box.left;
    g_text_cursor_element.y = box.top;
    g_text_cursor_element.frame = 1;
    g_cursor_blink = kCursorBlinkPeriod;
    set_edit_line(1, text);
    move_text_cursor_to_line_end();
    draw_text_edit_lines(1, 1);
    open_text_entry(kind, mark, restore);
}

// g_font_d_widths is indexed by glyph number, not by character code.
void type_text_char() {
    const uint8_t c = scan_code_to_char(g_edit_key);
    const uint8_t glyph = g_char_map[c];
    // Releases and keys without a character type nothing.
    if (glyph == kNoGlyph || c == kCarriageReturn) {
        reset_entry_repeat();
        return;
    }
    // The last line does not wrap: typing stops at the box's right edge.
    const int32_t n = edit_line_count();
    if (g_text_cursor.line >= n &&
        g_edit_box.left + text_line_width(n) + g_font_d_widths[glyph] > g_edit_box.right) {
        reset_entry_repeat();
        return;
    }
    // A refused insert also stops the repeat, so a held key does not keep retrying it.
    if (!run_edit(insert_typed_char)) {
        reset_entry_repeat();
        return;
    }
    arm_entry_repeat();
}

void text_cursor_left() {
    TextCursor& c = g_text_cursor;
    erase_text_cursor();
    // At index 0 the cursor stays put; it does not wrap to the previous line.
    if (c.index > 0) {
        --c.index;
        c.x -= edit_char_width(static_cast<uint8_t>(edit_line(c.line)[c.index]));
    }
    draw_text_cursor();
    arm_entry_repeat();
}

void text_cursor_right() {
    TextCursor& c = g_text_cursor;
    erase_text_cursor();
    if (c.index < edit_line_length(c.line)) {
        const uint8_t ch = static_cast<uint8_t>(edit_line(c.line)[c.index]);
        // The cursor never steps past a paragraph's carriage return, so it stays before the
        // paragraph's end.
        if (ch != kCarriageReturn) {
            c.x += edit_char_width(ch);
            ++c.index;
        }
    }
    draw_text_cursor();
    arm_entry_repeat();
}

void text_cursor_up() {
    TextCursor& c = g_text_cursor;
    erase_text_cursor();
    // The cursor moves one row, and place_text_cursor_at then picks the character position nearest
    // its x on that row.
    if (c.line > 1) {
        c.y -= kEditLineHeight;
        place_text_cursor_at(c.x, c.y, c.line, c.index);
    }
    draw_text_cursor();
    arm_entry_repeat();
}

void text_cursor_down() {
    TextCursor& c = g_text_cursor;
    erase_text_cursor();
    if (c.line < edit_line_count()) {
        c.y += kEditLineHeight;
        place_text_cursor_at(c.x, c.y, c.line, c.index);
    }
    draw_text_cursor();
    arm_entry_repeat();
}

void text_cursor_home() {
    TextCursor& c = g_text_cursor;
    erase_text_cursor();
    // Only x is reset to the box's left edge; place_text_cursor_at finds the index it lands on.
    c.x = g_edit_box.left;
    place_text_cursor_at(c.x, c.y, c.line, c.index);
    draw_text_cursor();
    arm_entry_repeat();
}

void text_backspace() {
    // At the start of a line nothing is deleted, but the repeat is still armed.
    if (g_text_cursor.index > 0) run_edit(delete_before_cursor);
    arm_entry_repeat();
}

void text_delete() {
    if (g_text_cursor.index < edit_line_length(g_text_cursor.line)) run_edit(delete_at_cursor);
    arm_entry_repeat();
}

void text_enter() {
    // Enter splits only above the last line, since the last line never gains one below.
    if (g_text_cursor.line < edit_line_count()) run_edit(split_line_at_cursor);
    arm_entry_repeat();
    if (g_text_entry_active == 0) return;
    const int32_t kind = owner_kind();
    // The notebook's page keeps the keyboard: Enter only splits there.
    if (kind == kEntryOwnerNotebook) return;
    // An empty design name brings the old one back.
    const bool restore = kind == kEntryOwnerDesignName && edit_line_length(1) == 0;
    erase_text_cursor();
    // The owner's state is restored while g_text_entry_active still holds the mark, before
    // end_entry clears the owner; clearing g_last_key takes the Enter so it does not act again.
    if (restore) restore_owner_state(g_text_entry_active);
    end_entry();
    if (restore) {
        draw_text_edit_lines(1, 1);
        g_screen_refresh = 1;
        g_last_key = 0;
    }
}

void text_escape() {
    if (g_text_entry_active == 0) return;
    const int32_t kind = owner_kind();
    // Esc ends only save-slot and design-name entries; for any other owner it does nothing.
    if (kind != kEntryOwnerSaveSlot && kind != kEntryOwnerDesignName) return;
    const int32_t mark = g_text_entry_active;
    erase_text_cursor();
    if (kind == kEntryOwnerSaveSlot) {
        set_edit_line(1, g_edit_opened_line);
        // The cursor index is clamped because the restored line may be shorter than the edited
        // one.
        if (g_text_cursor.line == 1) g_text_cursor.index = std::min(g_text_cursor.index, edit_line_length(1));
    }
    restore_owner_state(mark);
    draw_text_edit_lines(g_text_cursor.line, g_text_cursor.line);
    if (g_text_cursor.line != 1) draw_text_edit_lines(1, 1);
    end_entry();
    g_screen_refresh = 1;
    g_last_key = 0;
}

void run_text_edit_tick() {
    // A new key clears the delay, so it acts on this tick instead of waiting out the old key's
    // repeat.
    if (g_edit_key != g_edit_prev_key) reset_entry_repeat();
    if (g_key_repeat_delay > 0) {
        --g_key_repeat_delay;
    } else {
        // The hit point is the pointer's tip, one pixel in from the mouse position.
        const int32_t hit_x = g_mouse_x + 1, hit_y = g_mouse_y + 1;
        if (g_left_pressed && hit_inside_box(hit_x, hit_y)) {
            TextCursor& c = g_text_cursor;
            erase_text_cursor();
            c.x = hit_x;
            c.y = hit_y;
            place_text_cursor_at(c.x, c.y, c.line, c.index);
            draw_text_cursor();
        }
        handle_edit_key(g_edit_key);
        // The previous key is updated only on ticks that act, so a key changed during the delay is
        // still noticed.
        g_edit_prev_key = g_edit_key;
    }
    blink_text_cursor();
}

bool is_text_editing_key(uint8_t key) {
    // Key 0 and releases count as editing keys, so they pass through the length limit unchanged.
    if (key == 0 || (key & plat::key::Release)) return true;
    switch (key) {
    case plat::key::Enter: case plat::key::Esc: case plat::key::Backspace: case plat::key::Del:
    case plat::key::Left: case plat::key::Right: case plat::key::Up: case plat::key::Down:
    case plat::key::Home: case plat::key::End: return true;
    default: return false;
    }
}

void run_owned_text_entry_tick(int32_t max_chars) {
    g_edit_key = g_last_key;
    if (max_chars > 0 && edit_line_length(1) >= max_chars && !is_text_editing_key(g_edit_key)) g_edit_key = 0;
    run_text_edit_tick();
    // The key stays the last key while the entry runs, so that a held key
    // repeats; the one that ended the entry is taken.
    if (g_text_entry_active == 0) g_last_key = 0;
}

void reset_text_entry_record() {
    reset_to_zero(g_text_cursor_element);   // its frames freed before the record is cleared
    g_text_entry_record = TextEntryWords{};
}
