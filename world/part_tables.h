// The part and design tables' words that the clock touches.
//
// Standing in until the part and design tables are built: the words only.
#pragma once
#include <cstdint>

constexpr int kDesignClasses = 9;

// The part record found by the last part search (0 = none); several screens
// keep their selected part in it.
extern int32_t g_found_part;
// The next design number per design class 0..8; back to 1 on 1 January.
extern int32_t g_design_counter[kDesignClasses];
