// The content renderers of the display kinds that show race and game data:
// digits, times, bars, gauges, markers, labels and texts. The behaviour of
// each kind calls its renderer with the element on the draw message. A
// renderer reads the element's words, draws into the work buffer and never
// outside the element's area (a few draw at fixed places of their screen,
// as said) and never trusts a word to be in range: a bar with no maximum is
// empty, a value beyond its range shows a full or empty bar.
#pragma once
#include <cstdint>
#include <cstddef>

#include "engine/screen_element.h"

// Digit displays (g_digit_font, g_clock_digits, g_stopwatch_digits).
// `value` in decimal, centred: x + width / 2 - (sum of advances) / 2.
void draw_digit_number(ScreenElement& e);
// `value` (1/100 s) as minutes, seconds and hundredths ("1:07:45") from
// x + width / 2 - 15.
void draw_lap_time_digits(ScreenElement& e);
// `value` (1/100 s) as hours, minutes and seconds ("09:30:00") from x.
void draw_clock_digits(ScreenElement& e);
// `value` (1/100 s, at most 59,999) as minutes, seconds and hundredths, every
// glyph 17 pixels apart from x.
void draw_stopwatch_digits(ScreenElement& e);
// Number glyph display: `text` right to left into frame 1 of the host
// (`link`), ending at the element's right edge: digits '1' .. '9' are glyphs
// 1 .. 9, '0' glyph 10, '.' 11, 't' 12; any other character leaves a gap.
// The glyphs are the frames of screen element p8 (1 .. 179; none drawn for
// another p8), the advance their width. With p2 set the host is drawn into
// the work buffer afterwards.
void draw_digit_string(ScreenElement& e);

// Bars and gauges.
// Nine rows in colour 91 at (336, 24), 113 pixels for the full tank of the
// human car of race entry `value`.
void draw_fuel_gauge_bar(ScreenElement& e);
// Up to 25 rows of 26 pixels rising from row 28: p1 of maximum p2, colour
// 92 (kind `value` 1) or 124 (kind 2); the element's picture over them.
void draw_vertical_bar(ScreenElement& e);
// Seven rows in colour 153, (value - p2) / (p1 - p2) of 29 pixels: p1 is
// the maximum, p2 the minimum.
void draw_range_bar(ScreenElement& e);
// The bar picture with the part beyond `value` per cent blanked to colour 0;
// on the race session screens also its caption ("Tyres", "Fuel tank").
void draw_percent_gauge(ScreenElement& e);
// The same with `value` in 1/100,000 and no caption.
void draw_ratio_gauge(ScreenElement& e);
// Frame 1 of the element `value` times, 23 pixels apart, inside its rectangle.
void draw_repeated_icons(ScreenElement& e);
// The marker of scale kind p1 (g_marker_sprite, frames 1 .. 3) at the
// scale position of `value`.
void draw_scale_marker(ScreenElement& e);
// The knob, then two lines in colour 123 down to the track box p5 .. p8.
void draw_element_with_side_lines(ScreenElement& e);
// The knob, then two uprights at its edges through the track box p5 .. p8.
void draw_double_bar(ScreenElement& e);
// The marker-bar slider: a sunken bar in the colours p5 (light), p6 (dark)
// and p7 (its groove), the marker (g_marker_sprite, or a plain one) at the
// x of screen hotspot `value`.
void draw_two_colour_frame(ScreenElement& e);
// The set-up scale: its picture (or what lies under it) and five numbered
// markers at the x of the screen hotspots p1 .. p5.
void draw_setup_scale(ScreenElement& e);

// Texts.
// `text` in style `value` 1 .. 16 (the styles of draw_text), cut to the
// element's width; right-aligned styles end at (p1, p2), styles 11 .. 13 in
// colour p9.
void draw_styled_text(ScreenElement& e);
// The label of a car column of a standings list (race entry p2, -1 empty).
void draw_car_driver_label(ScreenElement& e);
// One row of the race monitor: row `value` shows car g_timing_row_car[value - 1].
// In the garage (weekend state 2) the row starts with frame `value` of
// g_monitor_row_dots, the numbered dots its screen loads, and the name and
// gap are drawn in g_monitor_font (the race monitor font, glyphs and
// widths by init_monitor_font_map), which that screen loads too.
void draw_timing_monitor_row(ScreenElement& e);
extern ScreenElement g_monitor_row_dots;
extern ScreenElement g_monitor_font;
// The driver's name on the monitor: the stored surname in lower case after
// its first letter, after its first three for drivers 5 and 11 (their
// names are stored with a prefix of their own, McALLISTER).
void monitor_driver_name(int32_t driver, char* out, size_t size);

// Installs the renderers above for their display kinds, and those of the
// kinds whose drawing belongs to the weekend's own screens (timing list,
// track map, weather, track state, wind, session film), declared with
// their screens.
void install_race_renderers();

// The screen code of the set-up screen, on which a standings list shows
// only the driver's name.
constexpr int32_t kSetupScreenCode = 8924;
// Shown after a car label in the race weekend when the car is out of order.
inline constexpr const char* kCarRetiredSuffix = " (ausgefallen)";
