// The parts store (site sub-screen 5): the store room with its tyre counter,
// where the player orders tyre sets of the five compounds and buys them.
#pragma once
#include <cstdint>

struct ScreenElement;

int32_t run_parts_store_screen(uint32_t picture, int32_t code);
void draw_parts_store_screen();
void on_parts_store_click(ScreenElement* element, int32_t id);
void close_parts_store_screen();
// The runner and click handler at start-up.
void install_parts_store_screen();

// The file's own words back to their start-up values.
void reset_parts_store_screen_words();
