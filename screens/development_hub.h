// The development-site hub: the site's picture with its buildings and
// offices as hot zones, the bottom bar to the headquarters and the ramp,
// the status panel and the date.
#pragma once
#include <cstdint>

#include "world/location_words.h"

struct ScreenElement;

constexpr int32_t kDevelopmentHubElements = 21;


void run_development_hub(int32_t element_count);
void build_development_hub(int32_t redraw);
void leave_development_hub(int32_t fade_a, int32_t fade_b);
void on_development_hub_icon(ScreenElement* element, int32_t id);
void open_shortcut_from_site_hub(int32_t icon);
// The zone hit as a screen code of the hub's table.
int32_t translate_development_hub_zone(int32_t zone);
void hide_site_nav_bar();
void show_site_nav_bar();
