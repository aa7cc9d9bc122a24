/*
 * Shared pieces the editor screens are built from: starting a screen, placing labels, text
 * elements, pictures, buttons, record navigation with a scroll bar, click areas and bound text
 * fields, showing user pictures, and running pick lists. choose_into stores the target field and a
 * follow-up in file-scope pointers; when the pick list reports a choice, store_choice reads them,
 * and a later choose_into replaces them. Storing a choice and mark_editor_changed both set
 * g_editor_data_changed.
 */
#include "editors/editor_widgets.h"

#include "editors/shown_colours.h"
#include <algorithm>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_tables.h"
#include "editors/pick_list.h"
#include "editors/picture_import_dialog.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/message_box.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kLabelBox = 300;
constexpr int32_t kTextHeight = 12;
constexpr int32_t kFieldHeight = 11;
// The previous and next buttons get these as their repeat delay and repeat period.
constexpr int32_t kRepeatDelay = 30;
constexpr int32_t kRepeatPeriod = 5;
// Text fields: a dark well while pointed at or edited, a lighter one idle.
constexpr int32_t kFieldEditColour = 35;
constexpr int32_t kFieldIdleColour = 100;

// Where choose_into puts the choice, and what follows it.
int32_t* g_choice_field = nullptr;
// Called after a stored choice; reset_editor_widget_words clears it along with the field pointer.
void (*g_after_choice)() = nullptr;

// A choice of zero or below is dropped, and so is any choice while no field is set: nothing is
// stored, marked or followed up.
void store_choice(int32_t n) {
    if (n <= 0 || g_choice_field == nullptr) return;
    *g_choice_field = n;
    g_editor_data_changed = 1;
    if (g_after_choice != nullptr) g_after_choice();
}

} // namespace

// Kinds 1, 2 and 3 pick the driver, engineer and team series. Any other kind gives a series of 0,
// so every number is refused and 0 returned.
int32_t request_editor_import(int32_t kind, int32_t number) {
    const int32_t series = kind == 1 ? kDriverCount : kind == 2 ? kEngineerCount : kind == 3 ? kTeamCount : 0;
    // A number outside its series would make the store write another entry.
    if (number < 1 || number > series) return 0;
    import_for_shown_record(kind);
    return 1;
}

// The old elements' frames are freed before the elements are overwritten; clearing first would
// drop the only pointers to those frames. Element 0 is left as it is, and every hotspot from 1 to
// kScreenHotspotMax is switched off before the new screen sets its own.
void start_editor_screen(uint32_t picture) {
    free_all_screen_element_frames();
    for (int32_t i = 1; i < kScreenElementCount; ++i) g_screen_elements[i] = ScreenElement{};
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_picture(g_work_buffer, kMainResourceFile, picture);
    build_editor_frame();
    load_sprite_set(g_font_e_source, rsc::editor_font_e_glyphs, 0);
    unpack_font_glyphs(g_font_e_source, g_font_e, g_font_e_widths);
}

void keep_editor_background() { save_screen_background(); }

void present_editor_screen(int32_t element_count) {
    redraw_dirty_screen_elements(element_count);
    present_screen();
}

void draw_editor_label(int32_t x, int32_t y, const char* text) {
    draw_text_coloured(kEditorLabelColour, x, y, kLabelBox, text, 11, 0, 0);
}

// Same colour and box as the left label, but style 13 with the position passed in the last two
// arguments instead of x and y.
void draw_editor_label_right(int32_t right_x, int32_t y, const char* text) {
    draw_text_coloured(kEditorLabelColour, 0, 0, kLabelBox, text, 13, right_x, y);
}

void place_editor_text(int32_t element, int32_t x, int32_t y, int32_t width, int32_t style) {
    ScreenElement& e = g_screen_elements[element];
    make_text_element(e, width, kTextHeight, style);
    place_element(e, x, y, 1, 1);
    set_element_text(e, "");
}

void place_editor_picture(int32_t element, uint32_t offset, int32_t x, int32_t y) {
    ScreenElement& e = g_screen_elements[element];
    load_sprite_set(e, offset, 0);
    make_picture_element(e);
    place_element(e, x, y, 0, 1);
}

// The hotspot is set after the sprite set is loaded, so it covers the button's real size.
void place_list_button(int32_t element, int32_t id, int32_t x, int32_t y) {
    ScreenElement& e = g_screen_elements[element];
    load_sprite_set(e, rsc::editor_list_buttons, 0);
    make_push_button(e, id);
    place_element(e, x, y, 1, 1);
    set_hotspot_rect(id, "list", x, y, x + e.width - 1, y + e.height - 1, 1);
}

// Uses three consecutive elements and ids: previous at first, next at first + 1, the scroll bar at
// first + 2. The bar starts at position 0 of records.
void place_record_navigation(int32_t first_element, int32_t first_id, int32_t prev_x, int32_t next_x, int32_t y,
                             uint32_t bar_picture, int32_t bar_x, int32_t bar_y, int32_t records) {
    const uint32_t pictures[2] = {rsc::editor_button_previous, rsc::editor_button_next};
    const int32_t xs[2] = {prev_x, next_x};
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& e = g_screen_elements[first_element + k];
        load_sprite_set(e, pictures[k], 0);
        make_repeat_button(e, first_id + k, kRepeatDelay, kRepeatPeriod);
        place_element(e, xs[k], y, 1, 1);
        set_hotspot_rect(first_id + k, "", xs[k], y, xs[k] + e.width - 1, y + e.height - 1, 1);
    }
    ScreenElement& bar = g_screen_elements[first_element + 2];
    load_sprite_set(bar, bar_picture, 0);
    place_element(bar, bar_x, bar_y, 1, 1);
    make_horizontal_scrollbar(bar, first_id + 2, 1);
    set_scrollbar_position(bar, records, 0);
}

void set_record_navigation(int32_t bar_element, int32_t index, int32_t records) {
    set_scrollbar_position(g_screen_elements[bar_element], records, index);
}

// The bar's position is read from param[3] and clamped to 0 .. records - 1: with 40 records, a
// position of 45 gives 39.
int32_t record_at_scroll_bar(int32_t bar_element, int32_t records) {
    const int32_t at = g_screen_elements[bar_element].param[3];
    return at < 0 ? 0 : at >= records ? records - 1 : at;
}

// The corners are inclusive: x1 10 and x2 19 make an area 10 wide, and the hotspot gets the same
// corners.
void place_click_area(int32_t element, int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ScreenElement& e = g_screen_elements[element];
    make_click_area(e, id);
    place_element(e, x1, y1, 0, 0);
    e.width = e.rect_width = x2 - x1 + 1;
    e.height = e.rect_height = y2 - y1 + 1;
    set_hotspot_rect(id, "", x1, y1, x2, y2, 1);
}

// The field's element index doubles as its hotspot id.
void place_editor_field(int32_t id, void* bound, const char* mask, int32_t x, int32_t y, int32_t width,
                        int32_t style, ScreenElement* glyphs, const uint8_t* widths) {
    ScreenElement& e = g_screen_elements[id];
    place_element(e, x, y, 1, 1);
    make_text_field(e, bound, mask, id, width, kFieldHeight, kFieldEditColour, kFieldIdleColour, style, glyphs,
                    widths);
}

void show_user_picture(int32_t element, uint32_t first, uint32_t stride, int32_t number, int32_t count) {
    ScreenElement& e = g_screen_elements[element];
    // The area redrawn covers the old picture and the new one: an element
    // placed before its first picture had none, and a picture presented
    // through an empty area never reaches the display.
    const int32_t old_width = e.width, old_height = e.height;
    free_element_frames(e, kMaxElementFrames);
    e.frame = 0;
    // A number from 1 to count picks the picture at first + (number - 1) * stride: number 3 with
    // stride 0x100 reads first + 0x200. Any other number leaves the element with frame 0.
    if (number >= 1 && number <= count) {
        load_sprite_set_from(e, g_resource_files[kUserResourceFile], first + static_cast<uint32_t>(number - 1) * stride,
                             0);
        map_element_to_shown_colours(e);
        e.frame = 1;
    }
    e.rect_offset = e.previous_offset = e.offset;
    e.rect_width = std::max(old_width, e.width);
    e.rect_height = std::max(old_height, e.height);
    e.dirty = 1;
}

void show_picture_frame(int32_t element, int32_t frame) {
    ScreenElement& e = g_screen_elements[element];
    // A frame the set does not hold shows nothing.
    e.frame = frame >= 1 && frame <= e.frame_count && e.frames[frame] != nullptr ? frame : 0;
    e.dirty = 1;
}

// The rows are filled and drawn before show_pick_list is handed the chosen callback.
void choose_from_list(const EditorRows& rows, ScreenElement* font, const uint8_t* widths, int32_t row_height,
                      int32_t style, int32_t entries, int32_t columns, void (*fill)(), void (*chosen)(int32_t n)) {
    open_pick_list(rows.first_element, rows.last_element, rows.first_hotspot, rows.last_hotspot, style, row_height,
                   font, widths, entries, columns);
    fill();
    render_screen_elements(rows.elements);
    show_pick_list(chosen);
}

void tell_editor(const char* line1, const char* line2) {
    plat::trace("editors", "told \"%s %s\"", line1, line2);
    show_message_box(line1, line2, "");
}

// The field is committed and redrawn before any message appears, so the box opens over the settled
// field.
void reject_field_input(ScreenElement& e, int32_t with_message, int32_t element_count) {
    commit_text_field(e);
    e.dirty = 1;
    render_screen_elements(element_count);
    if (with_message) tell_editor("Too much input !", "");
}

// The field's accepted flag, kept in param[1].
int32_t field_accepted(const ScreenElement& e) { return e.param[1]; }

// The flag is set before update_reset_button runs, so the reset button sees the change.
void mark_editor_changed(int32_t element_count) {
    g_editor_data_changed = 1;
    update_reset_button();
    render_screen_elements(element_count);
}

// Always uses font E, with store_choice as the pick list's callback.
void choose_into(const EditorRows& rows, int32_t entries, int32_t columns, void (*fill)(), int32_t* field,
                 void (*then)()) {
    g_choice_field = field;
    g_after_choice = then;
    choose_from_list(rows, &g_font_e, g_font_e_widths, kFontERowHeight, kStyleELeft, entries, columns, fill,
                     store_choice);
}

void reset_editor_widget_words() {
    reset_to_zero(g_choice_field);
    reset_to_zero(g_after_choice);
}
