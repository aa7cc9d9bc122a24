// The design office's design view: the ordering panel laid over the
// overview. The car drawing picks the class (tab "New / Order": every class
// in new-design mode, classes with finished designs in development mode;
// tab "In production": classes with pending designs), two mode tabs (a new
// design with its dimensions, or further development of a finished design),
// four sliders, the name, price, days and quality of the draft, the order
// and erase buttons, and the pending designs with the queue totals, the
// selected one's figures, its data sheet and the cancel button.
#pragma once
#include <cstdint>

struct ScreenElement;

// The selected pending design's row (from 0).
extern int32_t g_pending_row;

// Builds the view's elements hidden (the office's builder calls it).
void build_design_view();
// Opens the view in mode 1 (new design) or 2 (further development).
void open_design_view(int32_t mode);
// Back to the overview as it was, the previews refreshed.
void close_design_view();
// Mode 1 or 2: its tab, labels, controls and the draft.
void set_design_mode(int32_t mode);
// Clicks of ids 21..70 while the view is open.
void on_design_view_click(ScreenElement* element, int32_t id);
// Every frame while the view is open: a dimension's grip being dragged,
// the name being typed.
void step_design_view();
// Every frame before the input pass while the view's data sheet is up.
void step_design_view_sheet();
// The day or month moved (from the view's date or elsewhere): lists,
// picker, draft and queue shown again.
void follow_date_in_design_view();
// Frees what the view loaded.
void free_design_view();

// The file's own words back to their start-up values.
void reset_design_view_words();
