// The tyre compound screen: for each of the team's two race entries its two
// offered slick compounds (in the order A..D, with the sets of each) and
// the one chosen for qualifying and race (race_compound). OK ends it.
#pragma once
#include <cstdint>

constexpr int32_t kTyreCompoundElements = 9;

// The screen in the engine's frame cycle, under the office palette; returns
// when it is done.
// holds_checks 1: the events and the global checks wait until it ends.
void run_tyre_compound_frames(uint32_t picture, int32_t action, int32_t holds_checks = 0);
void tyre_compound_screen(uint32_t picture);
// The screen's controls: OK, then entry 1's and entry 2's two select buttons.
enum CompoundZone : int32_t { kCompoundOkZone = 1, kCompoundFirstSelectZone = 2 };   // selects 2..5
void tyre_compound_handle_event(int32_t id);
void tyre_compound_screen_close();

// The file's own words back to their start-up values.
void reset_tyre_compound_screen_words();
