// The pop-up list chooser of the data editors: a box centred on the screen
// over a darkened copy of it, with up to 1,000 text entries in one to three
// columns. A left press on a row chooses it; the right button cancels.
//
// Calling order: open_pick_list, write the entries, run_pick_list, act on
// the choice, close_pick_list. One list exists at a time (g_pick_list).
// The rows use the caller's screen elements and hotspots first .. last;
// entries beyond either range are not shown.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kPickListMaxEntries = 1000;
constexpr int32_t kPickEntryBytes = 40;
constexpr uint8_t kPickOutlineColour = 254;
// Shown for a blank entry that has entries after it, so that those stay
// reachable.
constexpr const char* kPickBlankEntry = "(no name)";

struct PickList {
    int32_t first_element;
    int32_t last_element;
    int32_t first_hotspot;   // entry k answers on hotspot first_hotspot + k - 1
    int32_t last_hotspot;
    int32_t text_style;
    int32_t row_height;      // rows are row_height + 2 apart
    ScreenElement* font_glyphs;    // a proportional font (D or E)
    const uint8_t* font_widths;    // by glyph number
    int32_t entry_count;
    int32_t columns;               // 1 .. 3
    char entries[kPickListMaxEntries + 1][kPickEntryBytes];   // 1 .. 1000, NUL-terminated
    uint8_t attributes[kPickListMaxEntries + 1];
};

extern PickList* g_pick_list;

void open_pick_list(int32_t first_element, int32_t last_element, int32_t first_hotspot, int32_t last_hotspot,
                    int32_t text_style, int32_t row_height, ScreenElement* font_glyphs,
                    const uint8_t* font_widths, int32_t entry_count, int32_t columns);
// Entry k (1 .. 1000) := text, cut to 39 characters.
void set_pick_list_entry(int32_t k, const char* text);

// The box as it will be shown: the entries laid out (blank entries at the
// end are left out), their rows per column, the widest entry in pixels and
// the box's size. A box that would not fit the screen is cut to it: the
// entries lose their ends, or the rows beyond the screen's height go.
struct PickListLayout {
    int32_t count;
    int32_t columns;
    int32_t rows;
    int32_t widest;
    int32_t width;
    int32_t height;
};
PickListLayout measure_pick_list();

// Shows the box, runs the caller's frame cycle (its hotspot and element
// counts, its screen code) until a choice, removes the box and returns the
// entry 1 .. n, or 0 when cancelled. The press that chooses is kept from
// the elements under the pointer until it is released.
int32_t run_pick_list(int32_t hotspot_count, int32_t element_count, int32_t screen_code);
// Frees the rows' frames, makes their hotspots inactive, turns the row
// elements into inert click areas (id 255) and frees the record.
void close_pick_list();

// A box at (x, y) over a darkened copy of the screen, as the list's and the
// picture import's: frame 1 the darkened screen (drawn on, shown), 2 the
// screen as it was, 3 the background buffer as it was. Closing puts both
// back and frees the frames.
void open_shaded_box(ScreenElement& box, int32_t x, int32_t y, int32_t width, int32_t height);
void close_shaded_box(ScreenElement& box);

// One frame of the caller's cycle while a box is open: the screen under the
// box hears of no hit (only the box's own hotspots answer).
void run_frame_under_box(int32_t element_count, int32_t screen_code);

// Draws a one-pixel rectangle in the colour along the box's frame 1 and
// shows the box at once.
void outline_pick_box(ScreenElement& box, uint8_t colour);

// The file's own words back to their start-up values.
void reset_pick_list_words();
