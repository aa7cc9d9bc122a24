// The technical inspection of the human teams' cars: eight body and wing
// parts against their design class's limits and the car's weight against
// the minimum weight, with per-car marks (1 passed, 0 failed) that the
// inspection screen shows as ticks and crosses, and the disqualifications.
//
// A call selects who is disqualified by the checks themselves: 0 nobody
// (marks only; the screen disqualifies as it shows a cross), the car's
// entry + 1 that car, 100 every failing car of the pair.
#pragma once
#include "world/weekend_state.h"
#include <cstdint>

constexpr int32_t kInspectionOwners = 8;      // owner codes 0..7
constexpr int32_t kInspectionGroups = 3;      // general, dimensions, weight
constexpr int32_t kInspectionMarks = 8;
constexpr int32_t kInspectionListMax = 8;
constexpr int32_t kDisqualifyPair = 100;

extern int32_t (&g_inspection_results)[kInspectionOwners][kInspectionGroups][kInspectionMarks];
extern int32_t (&g_inspection_list)[kInspectionListMax];   // car slots shown, -1 free
extern int32_t& g_inspection_count;
extern int32_t& g_inspection_car;                        // the car called in qualifying
extern int32_t (&g_inspection_weights)[kInspectionOwners]; // grams without the driver, for the screen

// Every mark of every owner passed (the weekend's start).
void clear_inspection_marks();
// g_all_passed := 1 and every mark of the two cars' owners back to passed.
void reset_inspection_flags(int32_t call, int32_t entry_a, int32_t entry_b);
void check_part_dimensions(int32_t call, int32_t entry_a, int32_t entry_b);
void check_car_weights(int32_t call, int32_t entry_a, int32_t entry_b);
// Qualifying: the pair of g_inspection_car's team; otherwise the pairs of
// every human player in turn order (a call other than 0 then aims at the
// cars still in the session).
void run_inspection(int32_t call);
// A car called to the inspection in qualifying, checked without the screen:
// a failing part or weight disqualifies it; its call is answered.
void inspect_called_car(int32_t entry);
// A screen's answer to a car called to the inspection: checked at once
// (false: the screen goes on), or the inspection screen, which comes back to
// return_state (true: the screen leaves for it).
bool answer_inspection_call(int32_t entry, WeekendState return_state, bool at_once);
// The human cars in the session into g_inspection_list; their number.
int32_t count_inspection_cars();
// Fills world's inspection slots.
void install_inspection_checks();

// The file's words back to their start-up values.
void reset_technical_inspection_words();
