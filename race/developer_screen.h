// The developer screen (code 8922): sixteen switches, each the term of the
// car and incident model it names (on = used), a master switch that sets
// all sixteen, and a table of every championship team's hidden values
// (strength, acceleration and speed factors, band accelerations) with its
// cars' downforce, drag and best wing, and the opponents' strength. Left
// for the set-up screen (8923).
#pragma once
#include <cstdint>

constexpr int32_t kDeveloperElements = 18;

extern int32_t g_dev_master_switch;

int32_t run_developer_screen(uint32_t picture, int32_t code);
void draw_debug_screen(uint32_t picture);
void on_debug_click(int32_t id);
void close_debug_screen();
// The table's texts, as the screen writes them (tests read them): row =
// team position x 5 + 0 the team's line, 1 / 3 the drivers, 2 / 4 their
// cars' values. Returns the text's colour.
int32_t format_developer_team_line(int32_t row, char* out, int32_t size);

// The file's own words back to their start-up values.
void reset_developer_screen_words();
