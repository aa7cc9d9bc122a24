// The wind tunnel room (site sub-screen 6): its runner, click handler and
// the rule of its wing pictures.
#pragma once
#include <cstdint>

struct ScreenElement;

int32_t run_wind_tunnel_screen(uint32_t picture, int32_t code);
void on_wind_tunnel_click(ScreenElement* element, int32_t id);
// The wing picture's frame for an angle: 90 for 0, else 91 - angle.
int32_t map_wing_angle_for_display(int32_t angle);
void install_wind_tunnel_screen();

// The file's own words back to their start-up values.
void reset_wind_tunnel_screen_words();
