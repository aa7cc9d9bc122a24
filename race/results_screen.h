// The results screen of the qualifying (hub request 112) and the race
// (113): building it books the session's results once (race/session_results.h),
// then the table of the 24 places shows the driver, the team with its engine
// and the result; a click leaves. Closing it after the race ends the weekend.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kResultsElements = 124;

// Runs the screen from the hub; returns the follow-on request (0).
int32_t run_results_screen(uint32_t picture, int32_t action);
void draw_results_screen(uint32_t picture, int32_t element_count);
void close_results_screen();

// The file's own words back to their start-up values.
void reset_results_screen_words();
