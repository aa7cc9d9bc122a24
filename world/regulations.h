// The regulations in force: the largest length, width and height of a
// design class's parts and the cars' minimum weight; set at a new game and
// changed by the yearly rule change.
#pragma once
#include <cstdint>

#include "world/part_tables.h"

constexpr int32_t kNewGameMinWeight = 505'000;

extern int32_t g_max_length[kDesignClasses];   // millimetres, by design class 0..8
extern int32_t g_max_width[kDesignClasses];
extern int32_t g_max_height[kDesignClasses];
extern int32_t g_min_weight;                    // grams

// The regulations a new game starts with.
void reset_regulations();

// The yearly rule change after the last race of a season.
void apply_regulation_changes();
