// The notebook: four tabs of pages, each a page of 31 written lines kept in
// the player's page file (office/notebook_pages.h), with an appointment
// picker that notes calendar appointments.
#pragma once
#include <cstdint>

struct ScreenElement;

// Per player: the tab (1..4), tab 1's page, tab 2's group and page, tab 3's
// page and tab 4's page. Words outside their ranges read as tab 4, page 1.
extern int32_t (&g_notebook_positions)[6];   // in the player's record

int32_t run_notebook_screen(uint32_t picture, int32_t code);
void on_notebook_click(ScreenElement* element, int32_t id);
void build_notebook_screen(uint32_t picture, int32_t element_count);
void close_notebook_screen(uint32_t picture);
void install_notebook_screen();
// Puts the words back to their new-game values (4, 1, 1, 1, 1, 1).
void reset_notebook_screen();
// The player's positions alone to their new-game values.
void put_new_notebook_positions();
