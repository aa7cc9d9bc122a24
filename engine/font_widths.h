// The fixed advance widths of fonts A, B and C per character code, set in
// code, and the race monitor font's glyphs and widths; the content tools lay
// out their glyph sets by them.
#pragma once
#include <cstdint>

extern uint8_t g_font_a_widths[256];
extern uint8_t g_font_b_widths[256];
extern uint8_t g_font_c_widths[256];

// Each writes its listed widths only; the other entries stay as they are.
void init_font_a_widths();
void init_font_b_widths();
void init_font_c_widths();

// The race monitor font: large glyphs for the timing monitors' rows.
// Capitals are glyphs 1..26, digits 27..36, '.' 37, the blank 38, '-' 39,
// ':' 40 and the letters of "lap" and "laps" 41..44; every other character
// is drawn as the blank, 8 wide. Glyph number and advance per character
// code; init_monitor_font_map fills both tables whole.
constexpr int32_t kMonitorFontGlyphs = 44;
constexpr uint8_t kMonitorBlankGlyph = 38;
extern uint8_t g_monitor_glyphs[256];
extern uint8_t g_monitor_widths[256];
void init_monitor_font_map();
