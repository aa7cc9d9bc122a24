// The pit-stop screen (weekend sub-state 3): a human car stands in its box
// in the race and the player, or the automatic crew, clicks the crew's
// moves in the order the stop needs while a stopwatch runs, the refueller
// pumps and the race goes on in the background. On the release the stop's
// time, the fuel and the moved-up plan are written to the car.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

constexpr int32_t kPitStopElements = 25;

// The car whose stop the screen runs (race entry + 1) and the sub-state it
// returns to.
extern int32_t& g_pit_check_result;
extern WeekendState& g_pit_return_screen;
// 1 while the screen runs.
extern int32_t& g_pit_stop_running;

// Asks for the screen for the car of a pit check's result (race entry + 1),
// back to return_state afterwards.
void request_pit_stop_screen(int32_t result, WeekendState return_state);
void run_pit_stop_screen(int32_t element_count);
// A crew button pressed (its action 2..6); an automatic crew takes none.
void on_pit_stop_click(int32_t id);

// The file's own words back to their start-up values.
void reset_pit_stop_screen_words();

// The file's words back to their start-up values.
void reset_pit_stop_screen_record();
