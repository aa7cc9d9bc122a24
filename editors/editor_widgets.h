// The pieces the three record editors build their screens from: the start
// of a screen (background, frame, fonts), labels drawn into the background
// in the label colour, text and picture elements, list and navigation
// buttons, text fields in the editor font, and pop-up lists on a screen's
// own rows.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"
#include "engine/text_styles.h"

constexpr uint8_t kEditorLabelColour = 254;
constexpr int32_t kFontDRowHeight = 9;
constexpr int32_t kFontERowHeight = 11;

// What a photo or logo click asks for: kind 1 a driver photo, 2 an engineer
// photo, 3 a team logo; number is the photo number or the team number.
// Opens the picture import for the record shown when the number names a
// picture of its series; returns 1 when it did.
int32_t request_editor_import(int32_t kind, int32_t number);

// Clears the elements, loads the background into the work buffer and builds
// the frame with its fonts and the editor font (font E).
void start_editor_screen(uint32_t picture);
// The background with the labels becomes the screen's background.
void keep_editor_background();
// Draws the elements and shows the screen.
void present_editor_screen(int32_t element_count);

// A label in the label colour (font D), starting at x or ending at right_x.
void draw_editor_label(int32_t x, int32_t y, const char* text);
void draw_editor_label_right(int32_t right_x, int32_t y, const char* text);

// A text element (own colours) of the width at x, y.
void place_editor_text(int32_t element, int32_t x, int32_t y, int32_t width, int32_t style);
// A picture element from the main resource file at x, y, showing nothing.
void place_editor_picture(int32_t element, uint32_t offset, int32_t x, int32_t y);
// A push button of the list-button set, its hotspot over its picture.
void place_list_button(int32_t element, int32_t id, int32_t x, int32_t y);
// Previous and next repeat buttons and a scroll bar of `records` positions.
void place_record_navigation(int32_t first_element, int32_t first_id, int32_t prev_x, int32_t next_x, int32_t y,
                             uint32_t bar_picture, int32_t bar_x, int32_t bar_y, int32_t records);
// Moves the scroll bar (element) to the record.
void set_record_navigation(int32_t bar_element, int32_t index, int32_t records);
// The record the scroll bar stands at.
int32_t record_at_scroll_bar(int32_t bar_element, int32_t records);
// An invisible click area over (x1, y1)-(x2, y2).
void place_click_area(int32_t element, int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A text field: element index = id, 11 rows high.
void place_editor_field(int32_t id, void* bound, const char* mask, int32_t x, int32_t y, int32_t width,
                        int32_t style, ScreenElement* glyphs, const uint8_t* widths);

// Loads picture `number` of a series of the user resource file (first
// entry at `first`, one every `stride` bytes) into a picture element and
// shows it; a number outside 1 .. count shows nothing and reads nothing,
// since another offset would read some other entry as a sprite set.
void show_user_picture(int32_t element, uint32_t first, uint32_t stride, int32_t number, int32_t count);
// Shows frame (0 = nothing) of a picture element.
void show_picture_frame(int32_t element, int32_t frame);

struct EditorRows {
    int32_t first_element, last_element, first_hotspot, last_hotspot;
    int32_t elements, hotspots, screen;
};
// Opens a pop-up list on the screen's rows, lets fill write its entries
// and shows it over the screen, whose frames run on (its frame step hands
// them to the list); chosen gets the entry chosen, or 0 when cancelled.
void choose_from_list(const EditorRows& rows, ScreenElement* font, const uint8_t* widths, int32_t row_height,
                      int32_t style, int32_t entries, int32_t columns, void (*fill)(), void (*chosen)(int32_t n));

// A message box with one or two lines, its text in the trace as well.
void tell_editor(const char* line1, const char* line2);
// Ends the entry of a text field by putting back the value it held before
// (display and bound variable); the field is no longer accepted. The
// screen's elements are drawn again; with_message says "Too much input !".
void reject_field_input(ScreenElement& e, int32_t with_message, int32_t element_count);
// 1 while a text field's last entry stands.
int32_t field_accepted(const ScreenElement& e);
// Sets the changed flag, updates the reset button and draws the elements.
void mark_editor_changed(int32_t element_count);
// A list in the editor font whose choice n is stored into *field (which
// must outlive the list): when something was chosen it sets the changed
// flag and runs then.
void choose_into(const EditorRows& rows, int32_t entries, int32_t columns, void (*fill)(), int32_t* field,
                 void (*then)());

// The file's own words back to their start-up values.
void reset_editor_widget_words();
