// Message boxes: a modal box with three centred lines and two buttons over
// the frozen screen. Only the hot-seat turn bar keeps moving while it waits;
// when it closes the work buffer and the display are as they were.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

extern int32_t g_message_box_open;     // 1 while a box runs: the turn signal waits
extern int32_t g_box_font_override;    // forces the dark glyph set

// The standard box at (185, 172): 1 for the right button, 0 for the left.
// While overdue calendar events are handled it answers 0 and shows nothing.
int32_t show_message_box(const char* line1, const char* line2, const char* line3);
// Runs a box element whose frame 1 is loaded and which is placed; the box
// borrows screen hotspots 1 and 2 while it runs. A line wider than the box's
// text field runs past it (centred, it starts left of it): the screen under
// the box and its lines is kept and put back.
int32_t run_message_box(ScreenElement& box, const char* line1, const char* line2, const char* line3);

// The glyph set a box draws its lines with, chosen by the state of the
// screen behind it.
uint32_t message_box_glyph_set();

// The box's own elements as the program starts.
void reset_message_box_words();
