// Stand-ins for the renderers of the weekend's own screens: they draw
// nothing, so their elements show the screen's picture, until the screens
// that give them their data are built.
#include "race/renderers.h"

void draw_timing_rows(ScreenElement&) {}
void draw_track_map_dots(ScreenElement&) {}
void draw_track_map(ScreenElement&) {}
void draw_weather_graph(ScreenElement&) {}
void draw_track_state(ScreenElement&) {}
void draw_wind_gauge(ScreenElement&) {}
void update_film_caption(ScreenElement&) {}
void draw_setup_scale(ScreenElement&) {}
void draw_double_bar(ScreenElement&) {}
void draw_two_colour_frame(ScreenElement&) {}
