// The team morale screen (headquarters, code 14): per section its leader
// (name, job, photo, motivation) and its staff's happiness and pressure;
// a leader button opens the engineer market on that job.
#pragma once
#include <cstdint>

struct ScreenElement;

// The current team's leaders by job 1..5 (0 vacant), as the screen found them.
extern int32_t g_section_leaders[6];
void find_section_leaders();
// A leader's motivation 0..100 as 0..5 symbols (a fifth, rounded up).
int32_t motivation_symbols(int32_t motivation);

// The happiness and pressure the screen shows for section 1..5 of the
// current team: both 0 for a section without staff.
void shown_section_mood(int32_t section, int32_t* happiness, int32_t* pressure);

int32_t run_team_morale_screen(uint32_t picture, int32_t code);
void draw_team_morale_screen(uint32_t picture, int32_t element_count);
void on_team_morale_click(ScreenElement* element, int32_t id);
void close_team_morale_screen(uint32_t picture);
void install_team_morale_screen();
