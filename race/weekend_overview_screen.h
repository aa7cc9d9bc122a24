// The weekend overview (hub request 102): the six sessions with their start
// buttons, the skip switches of the trainings and the warm-up, the
// standings so far, the date, the weather now and the track. After a
// session it asks whether to switch to the next one; a session the player
// skips runs here without him (the clock to its start, the computer cars'
// times, the timing monitor next).
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kOverviewElements = 57;

// Runs the overview from the hub; returns the follow-on request (0 none).
int32_t step_weekend_session(uint32_t picture, int32_t action);
void draw_weekend_overview_screen(uint32_t picture, int32_t element_count);
void on_weekend_overview_click(ScreenElement* element, int32_t id);
void close_weekend_overview_screen();

// The question after a session, by the session now current ("" for none).
const char* session_switch_name(int32_t session);
// The standings' text of the overview's row (1-based place), for tests.
void overview_standings_row(int32_t place, char* name, int32_t name_size, char* time, int32_t time_size);

// The file's own words back to their start-up values.
void reset_weekend_overview_screen_words();
