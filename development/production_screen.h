// The production-order screen, opened from the factory: the car's design
// classes, a finished design with its resources, material and quantity,
// the resulting days, quality and cost, and the list of orders in
// production with their progress and the cancel button.
#pragma once
#include <cstdint>

struct ScreenElement;

// 1 while the screen runs inside the factory.
extern int32_t g_production_screen_open;

// Runs the screen over the factory: a leave button goes back to the
// factory, the right button and the navigation bar leave the factory too.
void run_production_order_screen(uint32_t picture, int32_t action);
void draw_production_screen(uint32_t picture, int32_t elements);
void on_production_click(ScreenElement* element, int32_t id);
void close_production_screen();

// The file's own words back to their start-up values.
void reset_production_screen_words();
