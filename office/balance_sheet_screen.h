// The balance sheet: the year's income and expenses projected to its end,
// each row opening its detail page beside the sheet.
#pragma once
#include <cstdint>

struct ScreenElement;

// The balance sheet's screen code where a screen leading to it runs: 11 at
// the development site, 15 at the headquarters, 108 in a race session.
int32_t balance_sheet_screen_code();

// The balance page element: the detail page value (a row's id, 0 none) from
// row p1, its origin 2 right and 22 down of the element, and the marks of
// rows hidden above and below.
void draw_balance_page(ScreenElement& e);

int32_t run_balance_sheet_screen(uint32_t picture, int32_t code);
void on_balance_sheet_click(ScreenElement* element, int32_t id);
void install_balance_sheet_screen();

// The file's own words back to their start-up values.
void reset_balance_sheet_screen_words();
