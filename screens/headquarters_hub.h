// The headquarters hub: the team's offices as hot zones, the fax tray on
// which arriving faxes are animated, four ambient animations, the bottom
// bar to the development site and the ramp, the status panel and the date.
#pragma once
#include <cstdint>

#include "world/location_words.h"

struct ScreenElement;

constexpr int32_t kHeadquartersHubElements = 26;


void run_headquarters_hub(int32_t element_count);
void build_headquarters_hub(int32_t redraw);
void leave_headquarters_hub(int32_t fade_a, int32_t fade_b);
void on_headquarters_hub_icon(ScreenElement* element, int32_t id);
void open_shortcut_from_headquarters_hub(int32_t icon);
// From a screen of the headquarters to a screen of the development site
// (its hub, its ramp, ...): the running screen and everything it was opened
// from end up to the location's loop, which hands over to the site.
void leave_headquarters_for_site(int32_t sub_screen);
int32_t translate_headquarters_hub_zone(int32_t zone);
// The negotiation room's result as the headquarters numbers the markets.
int32_t headquarters_follow_on(int32_t code, int32_t result);

// The hub's own words back to their start-up values.
void reset_headquarters_hub_words();
