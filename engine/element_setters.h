// Element setters: each writes the named words and marks the element for
// redrawing (dirty = 1) unless its comment says otherwise. Several setters
// have alias names used by different groups of callers; an alias is the same
// operation.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"
#include "engine/game_date.h"

void set_element_click_sound(ScreenElement& e, int32_t sample, int32_t rate, int32_t loop, int32_t volume);

void set_element_value(ScreenElement& e, int32_t v);
inline void set_element_value_b(ScreenElement& e, int32_t v) { set_element_value(e, v); }
inline void set_element_value_c(ScreenElement& e, int32_t v) { set_element_value(e, v); }
inline void set_element_value_d(ScreenElement& e, int32_t v) { set_element_value(e, v); }
inline void set_element_value_e(ScreenElement& e, int32_t v) { set_element_value(e, v); }
inline void set_element_value_f(ScreenElement& e, int32_t v) { set_element_value(e, v); }
inline void set_element_value_g(ScreenElement& e, int32_t v) { set_element_value(e, v); }
inline void set_element_value_h(ScreenElement& e, int32_t v) { set_element_value(e, v); }
void set_element_frame(ScreenElement& e, int32_t n);
void set_element_text(ScreenElement& e, const char* text);
void set_element_param1(ScreenElement& e, int32_t v);
inline void set_element_param1_b(ScreenElement& e, int32_t v) { set_element_param1(e, v); }
// p1 = p2 = v.
void set_element_param1_and_2(ScreenElement& e, int32_t v);
// p2 = a, p3 = b.
void set_element_param2_and_3(ScreenElement& e, int32_t a, int32_t b);
inline void set_element_param2_and_3_b(ScreenElement& e, int32_t a, int32_t b) { set_element_param2_and_3(e, a, b); }
// p1 = a, p2 = b, p3 = c.
void set_element_params3(ScreenElement& e, int32_t a, int32_t b, int32_t c);
// value = v, p1 = a.
void set_element_value_and_param1(ScreenElement& e, int32_t v, int32_t a);
inline void set_element_value_and_param1_b(ScreenElement& e, int32_t v, int32_t a) {
    set_element_value_and_param1(e, v, a);
}
inline void set_element_value_and_target(ScreenElement& e, int32_t v, int32_t a) {
    set_element_value_and_param1(e, v, a);
}
// value = v, p1 = a, p2 = b.
void set_element_value_and_params(ScreenElement& e, int32_t v, int32_t a, int32_t b);
inline void set_element_value_and_params_b(ScreenElement& e, int32_t v, int32_t a, int32_t b) {
    set_element_value_and_params(e, v, a, b);
}
// The same with a negative v stored as 0.
void set_element_value_clamped_and_params(ScreenElement& e, int32_t v, int32_t a, int32_t b);
// value = p1 = v, p2 = 1.
void set_element_value_param1_and_flag(ScreenElement& e, int32_t v);
void set_element_text_and_param2(ScreenElement& e, const char* text, int32_t a);
// p9 = a, p8 = b, p7 = c.
void set_element_box_fields(ScreenElement& e, int32_t a, int32_t b, int32_t c);
// p5 .. p9 = a .. e; the element falls silent (click sample 0).
void set_element_clip_box(ScreenElement& e, int32_t a, int32_t b, int32_t c, int32_t d, int32_t f);
// p1 = amount / 10,000.
void set_bar_display_value(ScreenElement& e, int32_t amount);
// value = v, also the race weekend's choice word g_weekend_choice.
extern int32_t g_weekend_choice;
void set_weekend_choice_element(ScreenElement& e, int32_t v);
// p3 = the number of rows (items), p4 = the thumb's offset in pixels.
void set_scrollbar_position(ScreenElement& e, int32_t count, int32_t thumb_offset);
// Frames 1 and 2 = the n-th pair of the people-photo table (borrowed), p2 = n.
void set_element_frame_bitmaps(ScreenElement& e, int32_t n);
void mark_element_dirty(ScreenElement& e);
// behaviour = routine, p1 = v, dirty, unless the element is a click area,
// which stays as it is (not even marked).
void set_element_behaviour(ScreenElement& e, ElementBehaviour routine, int32_t v);
// Turns the element into a switchable image shown while show is not 0.
void set_picture_shown(ScreenElement& e, int32_t show);
// p2 = x; except in modes 1 and 3 the marker's screen hotspot moves with it.
// Does not mark the element.
void set_reveal_button_x(ScreenElement& e, int32_t x);
// Starts the slide toward target x: p1 = target, p2 = 1, p3 = 1, p4 = the
// midpoint. Does not mark the element.
void set_sliding_marker_target(ScreenElement& e, int32_t target_x);
// The midpoint of x and t, halved toward zero from the smaller one.
int32_t sliding_marker_midpoint(int32_t x, int32_t t);
// Offset clamped to the marker's places inside the bar; moves its hotspot.
void set_marker_bar_slider_position(ScreenElement& e, int32_t offset);
// The date as "%02d.%02d" (p9 not 0) or "%02d.%02d.%04d", with screen
// hotspots p1 over the day and p2 over the month. All date texts share one
// buffer: a screen with two dates shows the one set last in both.
void set_element_date(ScreenElement& e, const GameDate& date);
// Puts the date text's day zone (p1) and month zone (p2) over the digits of
// that date as the text shows it, leaving their active flags as they are.
void place_date_zones(const ScreenElement& e, const GameDate& date);
// Switches the date text's two zones on or off: a screen that switches its
// zones off wholesale gives the date's back this way.
void set_date_zones_active(const ScreenElement& e, int32_t active);
// value = v; with v not 0 the screen under the element is kept in frames 2
// (work buffer) and 3 (background) for a pop-up to restore.
void capture_element_underlay(ScreenElement& e, int32_t v);
// Opens (open not 0) or closes the element as a modal pop-up: its hotspot
// takes the whole screen while open. p3 = a, p2 = b, p9 = open.
void set_element_modal_capture(int32_t open, ScreenElement& e, int32_t a, int32_t b);

// The shared text of every date element.
extern char g_element_date_text[16];
