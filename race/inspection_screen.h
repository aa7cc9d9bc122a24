// The technical inspection screen (weekend sub-state 197): up to four cars
// a page, their checks shown one after another on two gauges and a
// weighing scale, a tick or a cross per check; a cross disqualifies the car.
// A click or a key leaves once the page is complete.
#pragma once
#include <cstdint>

constexpr int32_t kInspectionElements = 20;

void run_inspection_screen();
void build_inspection_screen(int32_t page);
void close_inspection_screen();
// Shows one check row (0..12) of every car of the page: its mark (group,
// position) as a tick or a cross; a cross lights the car's lamp red and
// disqualifies it.
void show_inspection_mark(int32_t group, int32_t row, int32_t position);

// The file's own words back to their start-up values.
void reset_inspection_screen_words();
