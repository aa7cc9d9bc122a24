// The design office (site sub-screen 2): the overview of a class's finished
// designs with the selected design's name, dimensions, ratings, model
// picture and four 3D previews (top, front, side and a free view the left
// button turns), class and design paging, and the sort keys.
#pragma once
#include <cstdint>

struct ScreenElement;

extern int32_t& g_design_office_open;   // 1 while the screen runs
// Kept per player: [0] the overview's sort key 1..5, [1] the class-picker
// tab 1..2, [2] and [3] spare.
extern int32_t (&g_design_office_choices)[4];
extern int32_t& g_preview_model;        // the model the previews show, -1 none
extern int32_t& g_preview_refresh;      // set when the shown model must change
extern int32_t& g_design_view_open;     // 1 while the design view is laid over
extern int32_t& g_chief_designer;       // the team's chief designer, 0 none
// The class's finished designs in sort order and its pending designs.
extern int32_t (&g_finished_designs)[100];
extern int32_t& g_finished_count;
extern int32_t (&g_pending_designs)[100];
extern int32_t& g_pending_count;
extern int32_t& g_finished_row;         // the selected finished design's row

int32_t run_design_office_screen(uint32_t picture, int32_t code);
void draw_design_office_screen();
void on_design_office_click(ScreenElement* element, int32_t id);
void close_design_office_screen();
// The panel of the finished design in the row (nothing of a class without).
void show_finished_design(int32_t row);
// The four previews of g_preview_model drawn again; the free view alone.
void refresh_part_preview();
void draw_free_part_preview();
// The model a class shows without a finished design.
int32_t default_design_model(int32_t design_class);

// What the overview shares with the design view laid over it.
constexpr int32_t kDesignOfficeElements = 140;
// The sort key 1..5 (anything else reads as 1).
int32_t design_sort_key();
// The current class's finished list by the key and its pending list.
void rebuild_design_lists(int32_t key);
// The same, the selected row on the design it showed before (row 0 when
// the new list lacks it).
void rebuild_design_lists_keeping_design(int32_t key);
// The draft of the current class from the selected finished design.
void prepare_design_draft(int32_t mode);
// A text element of the office in font D.
void place_office_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text, int32_t colour,
                       int32_t style = 11);
// The rating panel's rows, gauges and sort lamps for the current class.
void lay_out_rating_panel();

// The runner, click handler and per-player words at start-up.
void install_design_office_screen();
// The player's choices (in his record) to the new game's.
void reset_design_office_choices();

// The file's own words back to their start-up values.
void reset_design_office_screen_words();

// The file's words back to their start-up values.
void reset_design_office_screen_record();
