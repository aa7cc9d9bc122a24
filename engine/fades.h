// Palette fades: every screen is built while the display shows black, then
// faded in; leaving a screen fades it out. The fades never change the
// current palette; they write scaled copies of it to the DAC, one a retrace.
#pragma once
#include <cstdint>

extern int32_t g_screen_faded_out;   // 1 after a fade-out, 0 after a fade-in
// 1 once a hot-seat turn has ended and the hand-over may show screens.
// While the turn signal is raised and this is 0, screens stay dark.
extern int32_t g_turn_handover;

void set_black_palette();
// The step the screens fade by: levels 6, 12, .., 60, 63 in, eleven writes.
constexpr int32_t kScreenFadeStep = 6;
// From black to g_current_palette (every screen passes kScreenFadeStep).
void fade_in_palette(int32_t step);
// From g_current_palette to black (levels 57, 51, .., 3, 0); nothing when
// the screen is already faded out.
void fade_out_palette(int32_t step);
