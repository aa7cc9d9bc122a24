// What the world asks of the race's technical inspection outside the
// weekend: the status panel's test of the parts mounted on the two race
// cars. race/ fills the slots at start-up; call them through call_service
// (world/service_calls.h), which skips an empty slot with the trace line
// `slot inspection.<name> not installed`.
#pragma once
#include <cstdint>

struct InspectionServices {
    // g_all_passed := 1; with a call other than 0 also the first car's
    // general marks (and after the race the second's) count as passed.
    void (*reset_inspection_flags)(int32_t call, int32_t entry_a, int32_t entry_b);
    // For the race entries a and b: each inspected part whose design is
    // longer, wider or higher than its design class allows clears
    // g_all_passed. Call 0 disqualifies nobody; the car's entry + 1 that car
    // when it fails, 100 every failing car of the pair.
    void (*check_part_dimensions)(int32_t call, int32_t entry_a, int32_t entry_b);
};
extern InspectionServices g_inspection_services;

// 1 when every check of the last inspection passed. Written only by the
// inspection's routines.
extern int32_t g_all_passed;
