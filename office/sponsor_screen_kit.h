// What the sponsor and supplier screens share: the sprites they stamp into
// the work buffer (logos, faces, stars, area grounds), bars and texts, the
// car view's areas with their holders' logos and the highlight elements the
// area picker lights, and the area mask the picker reads.
#pragma once
#include <cstddef>
#include <cstdint>

#include "office/sponsor_layout.h"

struct ScreenElement;

constexpr int32_t kSponsorTextColour = 3;     // dark ink on paper
constexpr int32_t kSponsorLightColour = 29;   // light ink on dark ground
constexpr int32_t kFirstHighlightElement = 3;
constexpr int32_t kAreaClassElement = 65;

// Fonts, the counter symbol, faces and grounds (every screen's build), and
// their release (every close).
void load_sponsor_kit();
void free_sponsor_kit();

// A logo sprite set of the main resource file stamped at (x, y); nothing
// for offset 0 or a set that does not load.
void stamp_sponsor_logo(int32_t offset, int32_t x, int32_t y);
// A face (mood or answer 1..5) and n stars (levels, classes), left to
// right a step apart; five fill a counter box.
constexpr int32_t kStarStep = 23, kStarSize = 20;
void stamp_sponsor_face(int32_t x, int32_t y, int32_t mood);
void stamp_sponsor_stars(int32_t x, int32_t y, int32_t n);
// A bar of a ratio in 1/100,000 inside the box, and a filled box.
void draw_sponsor_bar(const sponsor_layout::Box& box, int32_t ratio, uint8_t colour);
void fill_sponsor_box(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
void draw_sponsor_text(int32_t colour, int32_t x, int32_t y, const char* text);
// A name fitted to the width of its place, words off its end first (a
// record's name may hold 31 wide letters).
void draw_sponsor_name(int32_t colour, int32_t x, int32_t y, int32_t width, const char* name);
void draw_sponsor_text_right(int32_t colour, int32_t right_x, int32_t y, const char* text);
void draw_sponsor_money_right(int32_t colour, int32_t right_x, int32_t y, int64_t value);

// Every held and selected area drawn with its holder's logo on its ground.
void draw_advert_areas();
// Elements 3..58 as the areas' highlights (id = pick colour), element 65
// the class counter box at the given place (or none).
void make_area_highlights(const sponsor_layout::Box* class_box);
// The mask of the picker: loaded at a screen's build, freed at its close.
void load_area_mask();
void free_area_mask();
// The picker's frame step: the offer screens show the class under the
// pointer; a left press on an area reaches the handler with 100 + colour.
void pick_areas(void (*handler)(ScreenElement*, int32_t), bool offer);

// A click area element with the id over the rectangle (hotspot id = element).
void set_sponsor_hotspot(int32_t id, const sponsor_layout::Rect& r, int32_t active);
// The click of the offer screens' and the sponsor rooms' leave buttons:
// sample 2 at 22,222 Hz.
void give_leave_click(ScreenElement& e);
// A control's sprite set loaded at the screen's build, the element placed
// at (x, y) on frame 1; the caller gives it its kind.
void load_sponsor_control(int32_t element, uint32_t sprites, int32_t x, int32_t y);
// A button that is live or not: live a push button answering id (frame 1),
// else its inert frame 3 that answers nothing. Left as it is while it stays
// live, so a press in progress goes on.
void show_switch_button(int32_t element, int32_t id, bool live);
// A one-frame sprite element shown at (x, y), or hidden.
void show_sponsor_sprite(int32_t element, uint32_t offset, int32_t x, int32_t y, int32_t frame);
void hide_sponsor_element(int32_t element);

// The file's own words back to their start-up values.
void reset_sponsor_screen_kit_words();
