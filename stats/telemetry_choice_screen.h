// The telemetry recording choice screen: the player's working recordings of
// one track, seven a page, with the choice of A and B for the viewer and
// erasing; seventeen track buttons answer only while their track has
// recordings. OK hands the choice over; Cancel, the right button or any
// other way out puts back A and B as they were at the opening. A damaged
// recording is listed as such and cannot be chosen.
#pragma once
#include <cstdint>

struct ScreenElement;

void draw_telemetry_files_screen(uint32_t picture, int32_t element_count);
void on_telemetry_files_click(ScreenElement* element, int32_t id);
void close_telemetry_files_screen();
int32_t run_telemetry_choice_screen(uint32_t picture, int32_t code);

// The file's own words back to their start-up values.
void reset_telemetry_choice_screen_words();
