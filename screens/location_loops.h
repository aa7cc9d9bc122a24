// The loops of the two locations that the state loop enters (main states 1
// and 3), the words that steer them, the development site's navigation bar
// and the two click dispatchers that route an element's click to the
// handler of the screen it belongs to.
#pragma once
#include <cstdint>

#include "engine/screen_runner.h"
#include "world/location_words.h"

struct ScreenElement;

void run_development_site();
void run_headquarters();

// The navigation bar: global elements 1..9 and location hotspots 1..9.
void build_site_nav_bar();
// Variant 0 (hub, plain rooms), 1 assembly hall, 2 store, 3 ramp; a
// variant above 0 frees the buttons loaded before.
void load_site_nav_bar(int32_t variant);
void free_site_nav_bar();
// The bar's button of a site sub-screen (0 none), and the bar's click.
int32_t get_site_nav_hotspot(int32_t sub_screen);
// A site room shows the navigation bar whole and live, its own button
// pressed and the others up.
void press_site_nav_button(int32_t sub_screen);
// Shows a site room once it is built (its elements drawn, the bar's button
// pressed): the picture fades in.
void reveal_site_room(int32_t element_count);
// A room of the site as a screen of the runner: the navigation bar's zones
// are tested and the right button leads back to the site's hub.
ScreenRun make_site_room_run(const char* name, int32_t code, int32_t elements, int32_t zones);
// Back to the site's hub from a room (its right button, its way back).
void leave_site_room_to_hub();
void select_site_nav_button(ScreenElement* element, int32_t id);

// The phase dispatchers: screen id 0 is the bar (site) or nothing.
void dispatch_site_command(ScreenElement* element, int32_t screen_id);
void dispatch_headquarters_command(ScreenElement* element, int32_t screen_id);

