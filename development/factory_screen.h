// The factory (site sub-screen 3): the production hall, whose milling
// machine runs with its sound while a production line works, and from which
// the player opens the production-order screen.
#pragma once
#include <cstdint>

struct ScreenElement;

// 1 while the factory is the site's current room.
extern int32_t& g_factory_open;
// 1 when a production line held an order at the last look.
extern int32_t& g_factory_busy;
// 1 while the machine sound loops.
extern int32_t& g_factory_sound_on;

int32_t run_factory_screen(uint32_t picture, int32_t code);
void draw_factory_screen(int32_t reload);
void on_factory_click(ScreenElement* element, int32_t id);
void close_factory_screen(int32_t fade);

// The machine sound: it runs while the factory is the current room and a
// production line works. Started by the first order a line takes (start
// does nothing otherwise), stopped when no line works any more.
void start_factory_sound();
void stop_factory_sound();

// The runner and click handler at start-up.
void install_factory_screen();

// The file's own words back to their start-up values.
void reset_factory_screen_words();

// The file's words back to their start-up values.
void reset_factory_screen_record();
