// The data editors' text field: construction, the behaviour and its key step.
#include "engine/input_fields.h"

#include <cassert>
#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/scan_codes.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "engine/utilities.h"
#include "engine/video.h"

namespace {

// Shared by all text fields rather than kept per element; whichever field is editing drives them.
struct InputFieldsWords {
    // The result of the last key step; draw_text_field reads it to choose between the edit style
    // and the normal style.
    int32_t field_result = kFieldKeyNone;
    // Calls left before a held key acts again; each input call counts it down by one.
    uint8_t field_key_delay = 0;
    uint8_t field_key_repeating = 0;
    // The key seen on the previous call; a different key clears the repeat so that the new key
    // acts at once.
    uint8_t field_prev_key = 0;
};
InputFieldsWords g_input_fields_record;

} // namespace

int32_t& g_field_result = g_input_fields_record.field_result;
uint8_t& g_field_key_delay = g_input_fields_record.field_key_delay;
uint8_t& g_field_key_repeating = g_input_fields_record.field_key_repeating;
uint8_t& g_field_prev_key = g_input_fields_record.field_prev_key;

namespace {

// Indices into the element's param words. kState holds kFieldIdle, kFieldHovered or kFieldEditing.
// kChanged is set by an accepted entry and cleared by commit or cancel. kPassive makes a press
// dispatch the click instead of starting an entry, and kNumeric and kDotted are set from the
// mask's first characters.
constexpr int32_t kState = 0, kChanged = 1, kPassive = 3, kNumeric = 4, kDotted = 5, kStyle = 6,
                  kEditColour = 7, kIdleColour = 8;

// Code page 437: the German letters a mask "A" accepts.
constexpr uint8_t kGermanLetters[] = {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1};

int32_t& word(ScreenElement& e, int32_t k) { return e.param[k]; }

// The mask, backup and display buffers are element frames of kFieldBufferBytes each, allocated by
// make_text_field; the widths frame points at the caller's table.
char* buffer(ScreenElement& e, int32_t frame) { return reinterpret_cast<char*>(e.frames[frame]); }
char* mask_of(ScreenElement& e) { return buffer(e, kFieldMaskFrame); }
char* backup_of(ScreenElement& e) { return buffer(e, kFieldBackupFrame); }
char* display_of(ScreenElement& e) { return buffer(e, kFieldDisplayFrame); }
const uint8_t* widths_of(const ScreenElement& e) { return e.frames[kFieldWidthsFrame]; }

// strnlen stops at kFieldBufferBytes - 1, so even an unterminated buffer gives a length that
// leaves room for the terminator.
int32_t length_of(const char* text) { return static_cast<int32_t>(strnlen(text, kFieldBufferBytes - 1)); }
int32_t mask_length(ScreenElement& e) { return length_of(mask_of(e)); }

// The whole destination is zeroed first, so everything after the copied text is zero and the
// result is always terminated.
void copy_text(char* dst, const char* src) {
    std::memset(dst, 0, kFieldBufferBytes);
    std::memcpy(dst, src, static_cast<size_t>(length_of(src)));
}

// Width of one character in the field's font: its glyph's width, the
// question mark's for a character without glyph (as drawn).
int32_t char_width(const ScreenElement& e, uint8_t c) {
    // g_char_map turns a character into a glyph index, which is then looked up in the field's
    // widths table.
    const uint8_t glyph = g_char_map[c];
    return widths_of(e)[glyph == kNoGlyph ? kQuestionMarkGlyph : glyph];
}

void remove_dots(char* text) {
    // The index advances only when no dot was removed, so dots next to each other all go: "1..2"
    // becomes "12".
    for (int32_t i = 0; text[i] != '\0';)
        if (text[i] == '.')
            delete_char_at(text, i);
        else
            ++i;
}

// The decimal value of a display (its dots skipped), held inside the
// int32 range.
int64_t field_number_of(const char* text) {
    int64_t v = 0;
    bool negative = false;
    int32_t i = 0;
    // Only a leading minus counts; the scan stops at the first character that is neither a digit
    // nor a dot.
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    for (; text[i] != '\0'; ++i) {
        if (text[i] == '.') continue;
        if (text[i] < '0' || text[i] > '9') break;
        v = v * 10 + (text[i] - '0');
        // Stopping once past INT32_MAX + 1 keeps v from overflowing and still lets -2147483648
        // come out exact; ten nines stop there and clamp to INT32_MAX.
        if (v > static_cast<int64_t>(INT32_MAX) + 1) break;
    }
    v = negative ? -v : v;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return v;
}

// Skips every non-digit, minus and dots included, and fails once the digits alone pass INT32_MAX:
// "2147483648" fails, "2147483647" fits.
bool fits_int32(const char* text) {
    int64_t v = 0;
    for (int32_t i = 0; text[i] != '\0'; ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        v = v * 10 + (text[i] - '0');
        if (v > INT32_MAX) return false;
    }
    return true;
}

// For a numeric field, e.text holds the address of the bound int32 instead of a text.
int32_t* bound_number(ScreenElement& e) { return const_cast<int32_t*>(reinterpret_cast<const int32_t*>(e.text)); }
char* bound_text(ScreenElement& e) { return const_cast<char*>(e.text); }

// The display from the bound variable: the number in decimal (dotted when
// the mask asks), or at most mask-length characters of the text.
void build_display(ScreenElement& e) {
    // Cleared first, so a field with no bound variable shows an empty display.
    char* display = display_of(e);
    std::memset(display, 0, kFieldBufferBytes);
    if (e.text == nullptr) return;
    if (word(e, kNumeric)) {
        const int32_t v = *bound_number(e);
        if (word(e, kDotted))
            format_money(display, v);
        else
            std::snprintf(display, kFieldBufferBytes, "%d", v);
    } else {
        // Text longer than the mask is cut at the mask's length, and since the display was zeroed
        // the copy ends terminated.
        std::memcpy(display, e.text, strnlen(e.text, static_cast<size_t>(mask_length(e))));
    }
}

// The bound text gets the field's characters: never more than the mask's
// length and a terminator.
void store_text(ScreenElement& e, const char* text) {
    if (e.text == nullptr) return;
    const size_t n = strnlen(text, static_cast<size_t>(mask_length(e)));
    char* dst = bound_text(e);
    std::memcpy(dst, text, n);
    dst[n] = '\0';
}

// Only the mask's first character picks the class. '9' takes digits; 'A' takes letters, digits,
// space and the listed extra bytes; 'F' takes letters and space. Any other mask takes every
// character the font can draw.
bool mask_accepts(ScreenElement& e, uint8_t c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    switch (mask_of(e)[0]) {
    case '9': return digit;
    case 'A':
        if (letter || digit || c == ' ') return true;
        for (uint8_t g : kGermanLetters)
            if (c == g) return true;
        return false;
    case 'F': return letter || c == ' ';
    default: return g_char_map[c] != kNoGlyph;
    }
}

void arm_field_repeat() { arm_key_repeat(g_field_key_delay, g_field_key_repeating); }
void reset_field_repeat() { reset_key_repeat(g_field_key_delay, g_field_key_repeating); }

// Closes the shared text entry and makes the field idle but leaves the display as it is, so
// callers accept it or restore it from the backup themselves.
void leave_editing(ScreenElement& e) {
    word(e, kState) = kFieldIdle;
    close_text_entry();
}

// The typed character overwrites the one at the cursor (at the end it is
// appended), when the mask takes it and the text stays narrower than the field.
void text_field_type(ScreenElement& e) {
    const uint8_t c = scan_code_to_char(g_edit_key);
    char* display = display_of(e);
    const int32_t length = length_of(display);
    TextCursor& cursor = g_text_cursor;
    // The mask's length caps the text: with a five-character mask, typing stops at five
    // characters.
    if (length >= mask_length(e) || g_char_map[c] == kNoGlyph || !mask_accepts(e, c)) {
        reset_field_repeat();
        return;
    }
    char candidate[kFieldBufferBytes];
    copy_text(candidate, display);
    // The cursor is clamped to the end of the text, where the character lands on the terminator
    // and so is appended.
    const int32_t at = cursor.index < length ? cursor.index : length;
    candidate[at] = static_cast<char>(c);
    // The check is made on a candidate copy, so a rejected character never touches the display;
    // numeric fields also reject a text whose digits pass INT32_MAX.
    if (measure_text_width(candidate, widths_of(e)) >= e.width || (word(e, kNumeric) && !fits_int32(candidate))) {
        reset_field_repeat();
        return;
    }
    copy_text(display, candidate);
    cursor.index = at + 1;
    // The cursor ends just after the new character and the characters before it are unchanged, so
    // x moves by the new character's width only.
    cursor.x += char_width(e, c);
    // The repeat is armed only after an accepted character; a rejected one resets it.
    arm_field_repeat();
}

int32_t text_field_keys(ScreenElement& e) {
    // text_field_type reads the key from g_edit_key.
    g_edit_key = g_last_key;
    if (g_edit_key != g_field_prev_key) reset_field_repeat();
    g_field_prev_key = g_edit_key;
    // While the delay counts down, a held key does nothing, which spaces out its repeats.
    if (g_field_key_delay > 0) {
        --g_field_key_delay;
        return kFieldKeyNone;
    }
    char* display = display_of(e);
    const int32_t length = length_of(display);
    TextCursor& cursor = g_text_cursor;
    switch (g_edit_key) {
    case plat::key::Backspace:
        if (cursor.index > 0) {
            --cursor.index;
            // The index steps left first, so the width subtracted is that of the character about
            // to be deleted.
            cursor.x -= char_width(e, static_cast<uint8_t>(display[cursor.index]));
            delete_char_at(display, cursor.index);
        }
        break;
    case plat::key::Left:
        if (cursor.index > 0) {
            --cursor.index;
            cursor.x -= char_width(e, static_cast<uint8_t>(display[cursor.index]));
        }
        break;
    case plat::key::Right:
        if (cursor.index < length) {
            cursor.x += char_width(e, static_cast<uint8_t>(display[cursor.index]));
            ++cursor.index;
        }
        break;
    // Del removes the character at the cursor, and the index and x stay where they are.
    case plat::key::Del:
        if (cursor.index < length) delete_char_at(display, cursor.index);
        break;
    case plat::key::Home:
        // Home puts x back at the field's left edge and leaves y alone, while End also sets y.
        cursor.x = e.x;
        cursor.index = 0;
        break;
    case plat::key::End:
        cursor.x = e.x + measure_text_width(display, widths_of(e));
        cursor.y = e.y;
        cursor.index = length;
        break;
    // Enter and Esc leave editing and return without arming the repeat; text_field_input then
    // accepts the display or restores it.
    case plat::key::Enter: leave_editing(e); return kFieldKeyAccept;
    case plat::key::Esc: leave_editing(e); return kFieldKeyCancel;
    // Any other key is taken as a typed character, and text_field_type arms or resets the repeat
    // itself.
    default: text_field_type(e); return kFieldKeyNone;
    }
    arm_field_repeat();
    return kFieldKeyNone;
}

void accept_entry(ScreenElement& e) {
    char* display = display_of(e);
    // An empty display is not stored: commit_text_field puts the backup back into both the display
    // and the bound variable.
    if (display[0] == '\0') {
        commit_text_field(e);
        return;
    }
    if (word(e, kNumeric)) {
        // Dots were removed when editing started, and field_number_of skips any that remain and
        // clamps the value to int32.
        const int32_t v = static_cast<int32_t>(field_number_of(display));
        if (e.text != nullptr) *bound_number(e) = v;
        // A dotted field's display is formatted again from the stored value, so the dots show once
        // editing ends.
        if (word(e, kDotted)) {
            std::memset(display, 0, kFieldBufferBytes);
            format_money(display, v);
        }
    } else {
        store_text(e, display);
    }
    // Set even when no variable is bound.
    word(e, kChanged) = 1;
}

void start_entry(ScreenElement& e) {
    word(e, kState) = kFieldEditing;
    char* display = display_of(e);
    // The backup keeps the dotted text as shown, so Esc or a press elsewhere brings back the
    // formatted view.
    copy_text(backup_of(e), display);
    // Dots are removed only from the display being edited, so the text being typed holds digits
    // alone.
    if (word(e, kDotted)) remove_dots(display);
    TextCursor& cursor = g_text_cursor;
    // The cursor starts at the end of the text.
    cursor.x = e.x + measure_text_width(display, widths_of(e));
    cursor.y = e.y;
    cursor.index = length_of(display);
    open_text_entry(kEntryOwnerInputField, 1, nullptr);
    // Cleared so that draw_text_field uses the edit style and the cursor from the first frame.
    g_field_result = kFieldKeyNone;
}

void text_field_input(ScreenElement& e, int32_t hit, int32_t action) {
    // While g_input_lock is set the field ignores input entirely, its hover state included.
    if (g_input_lock) return;
    if (word(e, kState) == kFieldEditing) {
        e.dirty = 1;
        // A press elsewhere drops the entry without a word.
        if (g_button_down && hit != e.value) {
            // Restores the display from the backup taken in start_entry; the bound variable keeps
            // its old value.
            copy_text(display_of(e), backup_of(e));
            leave_editing(e);
            return;
        }
        // The key step runs each frame while editing, and its result stays in g_field_result for
        // the draw step.
        g_field_result = text_field_keys(e);
        if (g_field_result == kFieldKeyAccept) {
            accept_entry(e);
            // The click is dispatched after the value is stored, so its handler sees the new
            // value.
            dispatch_element_click(e, action);
        } else if (g_field_result == kFieldKeyCancel) {
            copy_text(display_of(e), backup_of(e));
            // Esc restores the display and clears the changed flag; the bound variable was never
            // written.
            word(e, kChanged) = 0;
        }
        return;
    }
    // When not editing, e.value is the field's own hotspot id, so a match means hover. A press
    // then either dispatches the click (passive) or starts an entry.
    if (hit == e.value) {
        e.dirty = 1;
        word(e, kState) = kFieldHovered;
        if (!g_button_down) return;
        if (word(e, kPassive)) {
            word(e, kChanged) = 0;
            dispatch_element_click(e, action);
        } else {
            start_entry(e);
        }
    } else if (word(e, kState) == kFieldHovered) {
        e.dirty = 1;
        word(e, kState) = kFieldIdle;
        // Leaving hover resets the blink counter, which all fields share.
        g_cursor_blink = 0;
    }
}

// Fills the field's width by height at (e.x, e.y) in the work buffer, skipping each pixel that
// falls off the screen.
void fill_field(const ScreenElement& e, int32_t colour) {
    for (int32_t row = 0; row < e.height; ++row) {
        const int32_t y = e.y + row;
        if (y < 0 || y >= kScreenHeight) continue;
        for (int32_t col = 0; col < e.width; ++col) {
            const int32_t x = e.x + col;
            if (x >= 0 && x < kScreenWidth) g_work_buffer[y * kScreenWidth + x] = static_cast<uint8_t>(colour);
        }
    }
}

void draw_field_cursor(ScreenElement& e) {
    // The counter counts down and wraps to kCursorBlinkPeriod, and the mark shows only while the
    // count is above half the period: with a period of 20 it shows at counts 11 .. 20.
    const int32_t shown = g_cursor_blink;
    g_cursor_blink -= 1;
    if (g_cursor_blink <= 0) g_cursor_blink = kCursorBlinkPeriod;
    if (shown <= kCursorBlinkPeriod / 2 || e.link == nullptr) return;
    ScreenElement& glyphs = *e.link;
    if (glyphs.frames[kCursorMarkGlyph] == nullptr) return;
    // The linked glyph element is resized to the mark's width, taken from the field's width table,
    // before it is placed.
    glyphs.width = glyphs.rect_width = widths_of(e)[kCursorMarkGlyph];
    const TextCursor& c = g_text_cursor;
    // The mark is skipped if any part of it would fall off the screen.
    if (c.x < 0 || c.y < 0 || c.x + glyphs.width > kScreenWidth || c.y + glyphs.height > kScreenHeight) return;
    place_element(glyphs, c.x, c.y, kCursorMarkGlyph, 0);
    draw_element(g_work_buffer, glyphs);
}

} // namespace

void delete_char_at(char* text, int32_t position) { delete_chars_at(text, position, 1); }

// Turns the element into a text field bound to bound, which is an int32 for a '9' mask and a char
// buffer otherwise. The widths frame borrows the caller's 256-entry table instead of copying it.
void make_text_field(ScreenElement& e, void* bound, const char* mask, int32_t id, int32_t width, int32_t height,
                     int32_t edit_colour, int32_t idle_colour, int32_t style, ScreenElement* glyphs,
                     const uint8_t* widths) {
    assign_element_behaviour(e, kBehaviourTextField);
    e.value = id;
    // Clears the words kState through kDotted before the mask sets the flags again.
    for (int32_t k = kState; k <= kDotted; ++k) word(e, k) = 0;
    word(e, kStyle) = style;
    word(e, kEditColour) = edit_colour;
    word(e, kIdleColour) = idle_colour;
    e.text = static_cast<const char*>(bound);
    e.link = glyphs;
    for (int32_t f : {kFieldMaskFrame, kFieldBackupFrame, kFieldDisplayFrame}) {
        release_element_frame(e, f);
        allocate_element_frame(e, f, kFieldBufferBytes);
    }
    release_element_frame(e, kFieldWidthsFrame);
    e.frames[kFieldWidthsFrame] = const_cast<uint8_t*>(widths);
    e.frame_sizes[kFieldWidthsFrame] = 256;

    char* m = mask_of(e);
    if (mask != nullptr) std::memcpy(m, mask, strnlen(mask, kFieldBufferBytes - 1));
    // A leading '.' marks a dotted display and is removed, so the mask ".9999" leaves "9999" and
    // sets both the dotted and numeric flags.
    if (m[0] == '.') {
        word(e, kDotted) = 1;
        delete_char_at(m, 0);
    }
    if (m[0] == '9') word(e, kNumeric) = 1;
    build_display(e);
    // The backup starts equal to the display, so a restore before any accepted entry shows the
    // bound value.
    copy_text(backup_of(e), display_of(e));

    e.width = e.rect_width = width;
    e.height = e.rect_height = height;
    // The hotspot id equals e.value, which the input step compares with hit; the rectangle uses
    // the element's position as it is now.
    set_hotspot_rect(id, "text field", e.x, e.y, e.x + width, e.y + height, 1);
    e.click_sample = 0;
}

void set_text_field_value(ScreenElement& e, void* bound) {
    e.text = static_cast<const char*>(bound);
    word(e, kState) = kFieldIdle;
    e.dirty = 1;
    build_display(e);
    // The backup follows, so a later restore never writes the old
    // variable's value into the new one.
    copy_text(backup_of(e), display_of(e));
}

void set_text_field_passive(ScreenElement& e) { word(e, kPassive) = 1; }

void set_text_field_active(ScreenElement& e) { word(e, kPassive) = 0; }

// Rolls back to the backup: the display gets the backup text, with its dots, and then the bound
// variable gets the backup's value with the dots removed.
void commit_text_field(ScreenElement& e) {
    word(e, kChanged) = 0;
    char* backup = backup_of(e);
    copy_text(display_of(e), backup);
    if (word(e, kNumeric)) {
        remove_dots(backup);
        if (e.text != nullptr) *bound_number(e) = static_cast<int32_t>(field_number_of(backup));
    } else {
        store_text(e, backup);
    }
}

const char* text_field_display(const ScreenElement& e) {
    return reinterpret_cast<const char*>(e.frames[kFieldDisplayFrame]);
}

// Maps a field's style to the one used while editing: 8 .. 13 give 8, 14 .. 16 give 14, 1, 3 and 5
// give 1, and 2, 4 and 6 give 2.
int32_t text_field_edit_style(int32_t style) {
    switch (style) {
    case 8: case 9: case 10: case 11: case 12: case 13: return 8;
    case 14: case 15: case 16: return 14;
    case 1: case 3: case 5: return 1;
    case 2: case 4: case 6: return 2;
    default:
        // Font C has no left-aligned style, and others are no style at all.
        assert(!"an edited field needs a font with a left-aligned style");
        return 8;
    }
}

void draw_text_field(ScreenElement& e) {
    const int32_t state = word(e, kState);
    // Hovered and editing fields are filled with the edit colour; an idle field is filled only
    // when its idle colour is nonzero.
    if (state != kFieldIdle)
        fill_field(e, word(e, kEditColour));
    else if (word(e, kIdleColour) != 0)
        fill_field(e, word(e, kIdleColour));
    const char* display = display_of(e);
    const int32_t right = e.x + e.width;
    // The normal style is used unless the field is editing with no key result yet, so on the frame
    // of Enter or Esc the text is already drawn normally.
    if (state != kFieldEditing || g_field_result != kFieldKeyNone) {
        draw_text(e.x, e.y, e.width, display, word(e, kStyle), right, e.y);
        return;
    }
    draw_text(e.x, e.y, e.width, display, text_field_edit_style(word(e, kStyle)), right, e.y);
    draw_field_cursor(e);
}

// On erase the background is copied over the field's rectangle, and on present that rectangle of
// the work buffer is handed to g_present_rect.
void text_field_handle_event(ScreenElement* e, int32_t hit, int32_t action) {
    switch (g_element_message) {
    case kElementInput: text_field_input(*e, hit, action); break;
    case kElementErase: copy_element_rect(g_background_buffer, g_work_buffer, *e); break;
    case kElementDraw: draw_text_field(*e); break;
    case kElementPresent: g_present_rect(g_work_buffer, *e); break;
    default: break;
    }
}

// Clears the shared key-repeat state and the result, back to kFieldKeyNone.
void reset_input_fields_record() { g_input_fields_record = InputFieldsWords{}; }
