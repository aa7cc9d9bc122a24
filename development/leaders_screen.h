// The section leaders' settings screen (site hub code 7861): five boards,
// one per leader, where the player delegates work and sets how each
// leader works; gauges of the production and purchasing stock and the
// average quality of the parts on each car.
#pragma once
#include <cstdint>

struct ScreenElement;

// The design class whose design settings are shown (0..8).
extern int32_t g_leaders_class;

void draw_leaders_screen(uint32_t picture, int32_t element_count);
void on_leaders_click(ScreenElement* element, int32_t id);
void close_leaders_screen(uint32_t picture);
int32_t run_leaders_screen(uint32_t picture, int32_t code);
void install_leaders_screen();

// What the gauges and symbols show, in 1/100,000 of full: own parts of the
// designed classes (not engines) against 54 per car of the production
// selector; own bought-in parts (kinds 1, 4, 5, 7, 9, 10) in the store, the
// transporter or on a car against 36 per car of the purchasing selector.
// 0 when the selector covers no car.
int32_t compute_production_gauge();
int32_t compute_purchasing_gauge();
// The rounded average quality of the own parts mounted on car 1..3; 0 for
// a car without parts.
int32_t compute_car_quality(int32_t car);
// The technical director's marker: min(2 x |m1 + m2|, 118) from the race
// entries' scaled wing deviations.
int32_t compute_director_marker();

// The file's own words back to their start-up values.
void reset_leaders_screen_words();
