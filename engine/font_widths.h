// The fixed advance widths of fonts A, B and C per character code, set in
// code; the content tools lay out their glyph sets by them.
#pragma once
#include <cstdint>

extern uint8_t g_font_a_widths[256];
extern uint8_t g_font_b_widths[256];
extern uint8_t g_font_c_widths[256];

// Each writes its listed widths only; the other entries stay as they are.
void init_font_a_widths();
void init_font_b_widths();
void init_font_c_widths();
