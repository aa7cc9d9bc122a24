// The fax inbox: the list of letters (newest at the top), the selected
// letter on its sheet, its answers, keeping and erasing, and the
// appointment picker.
#pragma once
#include <cstdint>

#include "engine/game_date.h"

struct ScreenElement;

// The date of the next appointment the inbox notes (never before today).
extern GameDate g_appointment_date;

// A day or month step of an appointment date (a month step keeps the day,
// cut to the target month's end), then no earlier than today.
void step_appointment_date(GameDate& date, int32_t days, int32_t months);

// The letter element's drawing: the letter at queue place value (none when
// outside the queue) from line p1, its scroll marks and its sender's logo.
void render_fax(ScreenElement& e);

int32_t run_fax_inbox_screen(uint32_t picture, int32_t code);
void on_fax_inbox_click(ScreenElement* element, int32_t id);
void install_fax_inbox_screen();

// The file's own words back to their start-up values.
void reset_fax_inbox_screen_words();
