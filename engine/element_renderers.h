// Content renderers of the engine's own display kinds: what the behaviour
// routines call on the draw message. Each reads only its element's words
// and the global sprites, and writes the work buffer (shade_element_rect
// the background buffer).
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// The scale display's curve: 127 column heights, then the end mark 79.
constexpr int32_t kScaleCurveEnd = 79;
extern const int32_t g_scale_curve[];
extern const int32_t g_scale_curve_length;   // the 127 heights, without the end mark

// Shaded click area: with p2 set the area's pixels go through the colour
// table in `text`; with p3 set g_shade_marker is stamped at its corner.
void draw_remap_overlay_front(ScreenElement& e);
// The same into the background buffer, so the shade survives erasing.
void shade_element_rect(ScreenElement& e);
// Caption buttons: the frame while latched (p1); the caption(s) while
// latched or always-shown (p5), at (p2, p3) (and (p6, p7)) in font p4.
void draw_icon_object(ScreenElement& e);
void draw_icon_object2(ScreenElement& e);
// Gauge control: p3 of maximum p2 as a bar in colour p7, the full width in
// colour p8 at 0 (a colour above 255 is not filled); then the caption.
void draw_gauge_object(ScreenElement& e);
// The five-colour bar: colours value, p1 .. p4 over widths p5 .. p9.
void draw_text_list_object(ScreenElement& e);
// Scroll bar thumbs: p1 shown of p3 rows (items), thumb offset p4 in
// pixels; the thumb's hotspot (`value`) follows it, p7 = its last place.
void draw_vscroll_object(ScreenElement& e);
void draw_hscroll_object(ScreenElement& e);
// Counter box: `value` counter symbols 23 pixels apart, the last one in
// frame 2 as well when p7 is set.
void draw_counter_object(ScreenElement& e);
// Scale display: three curves at the percentages value, p1, p2 (a negative
// p1 or p2 is not shown) with their labels.
void draw_scale_object(ScreenElement& e);
// Reveal button, modes 1 to 4 (p1) with the mode's words p7, p8, p9.
void draw_reveal_button(ScreenElement& e);
