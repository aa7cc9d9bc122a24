// The telemetry comparison screen: the speed and downforce graphs of the
// chosen laps of recordings A and B over the lap, the track's sections, the
// track map with the position on it, the values of every shown curve at the
// position, and per recording its cars, kind, date and lap choice. Leads to
// the details and the recording choice (the viewer's code with the screen
// named); the right button leaves the viewer with A and B cleared.
#pragma once
#include <cstdint>

struct ScreenElement;

void draw_telemetry_graph_screen(uint32_t picture, int32_t element_count);
void on_telemetry_graph_click(ScreenElement* element, int32_t id);
void close_telemetry_graph_screen();
int32_t run_telemetry_graph_screen(uint32_t picture, int32_t code);
// The position (0..225) and the redraw of the readouts, markers and graphs;
// dragged: from a marker or a graph under the held button.
void set_telemetry_position(int32_t position);

// The map's start pixel and the one before it (1-based, as the track's
// record holds them) put onto the line of the track's telemetry map; false
// when they lay there already.
bool fit_telemetry_map_start(int32_t track, int32_t& x, int32_t& y, int32_t& previous_x, int32_t& previous_y);

// The file's own words back to their start-up values.
void reset_telemetry_graph_screen_words();
