// The running order of a session: the comparators, the one sort they go
// through, the race sort with its gap texts and the best-time sort.
#pragma once
#include <cstdint>

// Negative: the first car goes first. None of them is a strict weak
// ordering (they look at which car is ahead and at flags of one side only),
// so they go only to sort_cars.
int32_t compare_race_order(int32_t p, int32_t q);
int32_t compare_grid_order(int32_t p, int32_t q);
int32_t compare_best_time(int32_t p, int32_t q);
int32_t compare_start_order(int32_t p, int32_t q);

// Sorts car-slot indices with any of them: an insertion sort that stays in
// bounds whatever the comparator answers and breaks ties by slot index, so
// that the same cars always end in the same order.
void sort_cars(int32_t* cars, int32_t count, int32_t (*compare)(int32_t, int32_t));

// Every car's position := its index in g_result_order.
void set_positions();
void sort_by_best_time();
void sort_race_order();
// After a step: sorts when the order changed (race by distance, practice
// by best time), then lets the open session screen redraw its list.
void update_standings();
