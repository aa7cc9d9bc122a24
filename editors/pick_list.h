// The pop-up list chooser of the data editors: a box centred on the screen
// over a darkened copy of it, with up to 1,000 text entries in one to three
// columns. A left press on a row chooses it; the right button cancels.
//
// Calling order: open_pick_list, write the entries, show_pick_list with the
// routine that acts on the choice; the list closes itself before that. One
// list exists at a time (g_pick_list). The rows use the caller's screen
// elements and hotspots first .. last; entries beyond either range are not
// shown. The box is no screen of its own: the screen under it runs on, its
// frame step handing each frame to step_pick_list and its right button to
// cancel_pick_list.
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
    // 1: the entries are persons' names, each perhaps with a tag in
    // brackets after it ("(FREE)", a team's short name): a name too wide for
    // its column keeps its tag whole and loses its first name to the
    // initial first, as a name does everywhere in the game.
    int32_t person_names;
    char entries[kPickListMaxEntries + 1][kPickEntryBytes];   // 1 .. 1000, NUL-terminated
    uint8_t attributes[kPickListMaxEntries + 1];
};

extern PickList* g_pick_list;

void open_pick_list(int32_t first_element, int32_t last_element, int32_t first_hotspot, int32_t last_hotspot,
                    int32_t text_style, int32_t row_height, ScreenElement* font_glyphs,
                    const uint8_t* font_widths, int32_t entry_count, int32_t columns);
// Entry k (1 .. 1000) := text, cut to 39 characters; in a list of
// persons' names a longer name keeps its tag in brackets and loses its
// first name to the initial first.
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

// Shows the box over the running screen. From then on step_pick_list,
// called by the screen once a frame before its input pass, takes a left
// press on a row as the choice (on the press, not the release) and keeps
// every hit from the elements under the box; cancel_pick_list (the right
// button) cancels. The box is removed and the list closed, then `chosen`
// gets the entry 1 .. n (0 when cancelled). The press that chose is kept
// from the elements under the pointer until it is released.
void show_pick_list(void (*chosen)(int32_t choice));
// True while the box is on show.
bool pick_list_shown();
void step_pick_list();
void cancel_pick_list();
// Removes the box and closes the list without a choice: its screen ends
// under it.
void dismiss_pick_list();
// Frees the rows' frames, makes their hotspots inactive, turns the row
// elements into inert click areas (id 255) and frees the record.
void close_pick_list();

// A box at (x, y) over a darkened copy of the screen, as the list's and the
// picture import's: frame 1 the darkened screen (drawn on, shown), 2 the
// screen as it was, 3 the background buffer as it was. Closing puts both
// back and frees the frames.
void open_shaded_box(ScreenElement& box, int32_t x, int32_t y, int32_t width, int32_t height);
void close_shaded_box(ScreenElement& box);

// A box's share of a frame of the screen under it: the frame's hit when it
// is one of the box's hotspots first .. last, else 0; the screen's elements
// hear of no hit. armed goes up once the left button is let go.
int32_t take_box_hit(int32_t first, int32_t last, bool& armed);

// Draws a one-pixel rectangle in the colour along the box's frame 1 and
// shows the box at once.
void outline_pick_box(ScreenElement& box, uint8_t colour);

// The file's own words back to their start-up values.
void reset_pick_list_words();
