// What the simulation step shows. Two kinds of receiver:
// - the car actors of the 3D race view, which race cannot see: a slot table
//   the game fills at start-up (an empty slot traces once);
// - the open screen's own words: the weekend panel bar's elements and the
//   rows of a timing display. A screen that shows one of them sets its word
//   while it shows and puts back the "nothing shown" word when it closes;
//   with none open (headless, or a screen without them) the step only
//   keeps its records.
#pragma once
#include <cstdint>

struct RaceActorCalls {
    void (*show_car_actor)(int32_t car);
    void (*hide_car_actor)(int32_t car);
    void (*place_car_actor)(int32_t car);
};
extern RaceActorCalls g_race_actor_calls;

struct RaceShownWords {
    void (*set_element_frame)(int32_t element, int32_t frame);
    void (*set_element_value)(int32_t element, int32_t value);
    // Rows first..last (1-based, of g_timing_row_car) changed: the open
    // display draws them again.
    void (*refresh_timing_rows)(int32_t first, int32_t last);
};
extern RaceShownWords g_race_shown_words;

// The words of no panel bar and no timing rows shown.
void no_panel_bar_shown(int32_t element, int32_t word);
void no_timing_rows_shown(int32_t first, int32_t last);
void reset_race_shown_words();

// The step writes the weekend panel bar's elements (race/weekend_panel_bar.h):
// a car's lap, lap time and best lap at + 2 x (owner code mod 2).
void show_element_frame(int32_t element, int32_t frame);
void show_element_value(int32_t element, int32_t value);
// The actor calls also keep the car's view state (visible, distance).
void show_car_actor(int32_t car);
void hide_car_actor(int32_t car);
void place_car_actor(int32_t car);
void refresh_timing_rows(int32_t first, int32_t last);
