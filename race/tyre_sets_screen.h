// The tyre sets screen (code 8924): the nine slick sets and the rain set of
// one of the team's two race entries, each with its compound, condition and
// wear; a click on a set fits it (a used-up set, a car that is not usable
// or, with specified tyres, a slick of another compound than the race
// compound are refused without a word); a new rain set comes from the
// reserve. Returns the follow-on request: a part kind, 104 / 105 the car
// view, 8923 the set-up, 0 back.
#pragma once
#include <cstdint>

constexpr int32_t kTyreSetsElements = 70;

extern int32_t g_tyre_screen_car;   // 0 or 1: the race entry shown

int32_t run_tyre_sets_screen(uint32_t picture, int32_t code);
void draw_tyre_sets_screen(uint32_t picture);
void on_tyre_sets_click(int32_t id);
void close_tyre_sets_screen();

// The file's own words back to their start-up values.
void reset_tyre_sets_screen_words();
