// The part data sheet: the 200 x 150 pop-up of a part, a design or an
// engine that a data-sheet element shows (the design office's pending list,
// the store, the hall, the loading and telemetry screens): the title strip,
// a darkened body, the dimensions in cm (the warning colour above the
// regulations' maximum of the design's own class), the weight in grams, the
// engine's figures or the five ratings of a design as bars.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"
#include "world/records/part_record.h"

// The data-sheet element's words (besides the pop-up's own): p2 open,
// p6 the item (PartRecord index, DesignRecord index with the design flag;
// 0 none), p7 the design flag.
constexpr int kDatasheetOpen = 1;
constexpr int kDatasheetItem = 5;
constexpr int kDatasheetDesign = 6;
constexpr int32_t kDatasheetWidth = 200;
constexpr int32_t kDatasheetTitleHeight = 20;

// The title strip every sheet draws: the screen that shows sheets loads its
// sprite set (frame 2 while a sheet is open, 1 closed) and frees it.
extern ScreenElement g_datasheet_title;

struct PartFigures {
    int32_t length_ok, width_ok, height_ok;   // 1 within the rule maximum
    char length[16], width[16], height[16], weight[32];
};
// The figures of a part: designed kinds (2, 3, 6, 11..16) the design's
// dimensions in cm (" %2d cm" style, truncated) checked against the rule
// maxima of the design's own class, returning that class 0..8; an engine
// the team's engine type (605 / 530 / 480 mm when its length is 0),
// returning 254; every other kind no dimensions, returning 255. The weight
// in grams ("1.234 g") when above 0.
int32_t compute_part_figures(const PartRecord& part, PartFigures& out);
// The sheet's height for a part kind: 38 (kinds 1, 4, 5, 7, 10), 139 (the
// fuel tank), 150 others.
int32_t datasheet_height(int32_t kind);
// Sets the element's item (design flag 1: a DesignRecord index).
void set_datasheet_item(ScreenElement& e, int32_t item, int32_t design);
// Eight lines from y - 1 from x to x + trunc(value x 0.01 x width).
void draw_value_bar(int32_t value, int32_t width, int32_t x, int32_t y, uint8_t colour);
// The renderer of the data-sheet kind.
void draw_part_datasheet(ScreenElement& e);

// A sheet shown over its screen as a pop-up: it stays until the next press
// of either button after both were let go, and that press does nothing
// else. While it is up the screen's frame work calls step_sheet_popup
// before the input pass: no zone of the screen or the location answers and
// the right button stays the screen's. It returns true in the frame the
// closing press came, the sheet closed (the screen puts back what it
// covered); the press is used up when both buttons are up again.
void open_sheet_popup(ScreenElement& sheet);
// A screen's builder: no sheet of an earlier screen is up.
void close_sheet_popup();
bool sheet_popup_open();
bool step_sheet_popup();
// The pop-up's words back to their start-up values.
void reset_sheet_popup_words();
