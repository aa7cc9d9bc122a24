// Words of the race weekend's screens that the element renderers read or
// write. The weekend's screens own their meaning; these are their homes.
#pragma once
#include <cstdint>

constexpr int kTimingRowCount = 24;

// The car shown in each row of the timing monitor (-1 = none).
extern int32_t g_timing_row_car[kTimingRowCount];
// The measuring point the lists follow: 0 intermediate 1, 1 intermediate 2,
// 2 the finish line; 1,912 a distance given elsewhere (speed texts only).
extern int32_t g_timing_point;
