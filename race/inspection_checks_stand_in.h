// The technical inspection's part checks, standing in until the inspection
// is built: the all-passed word and the disqualifications are real, the
// per-car marks its screen shows are not kept yet.
#pragma once
#include <cstdint>

void reset_inspection_flags(int32_t call, int32_t entry_a, int32_t entry_b);
void check_part_dimensions(int32_t call, int32_t entry_a, int32_t entry_b);
// Fills world's inspection slots.
void install_inspection_checks();
