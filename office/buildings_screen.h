// The buildings screen (headquarters, code 21): the team's premises with
// their 24 plots, a panel per building type (capacity against staff or
// stored parts, price, construction time, money), building: the building
// follows the pointer over the premises until it is placed on a free plot
// (or the right button ends placing), planning: the construction times of
// the free plots.
#pragma once
#include <cstdint>

struct ScreenElement;

// The slot of the building being placed (0: none).
extern int32_t g_pending_building_slot;

// Where a building being placed stands with its centre at the pointer:
// its top-left corner kept on the screen with its top at most at 390.
void place_building_at_pointer(int32_t pointer_x, int32_t pointer_y, int32_t* x, int32_t* y);
// "%d Weeks"-style text of a number of days: days / 7, "<1" below one week.
void format_building_weeks(char* text, int32_t size, int32_t days);

int32_t run_buildings_screen(uint32_t picture, int32_t code);
void draw_buildings_screen(uint32_t picture, int32_t element_count);
void on_buildings_click(ScreenElement* element, int32_t id);
void close_buildings_screen(uint32_t picture);
void install_buildings_screen();

// The file's own words back to their start-up values.
void reset_buildings_screen_words();
