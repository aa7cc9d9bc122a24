// The headquarters' merchandising room: the fan shop's shelves with the
// products on sale, and the order panel (products, sorting, three order
// rows with their edits and order buttons, totals).
#pragma once
#include <cstdint>

struct ScreenElement;

int32_t run_merchandising_screen(uint32_t picture, int32_t code);
void on_merchandising_click(ScreenElement* element, int32_t id);
void install_merchandising_screen();
// The player's product list as a new game shows it: from the first product.
void put_new_merch_product_list();

// The file's own words back to their start-up values.
void reset_merchandising_screen_words();
