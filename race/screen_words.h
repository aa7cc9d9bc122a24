// Words of the race weekend's screens that the element renderers read or
// write. The weekend's screens own their meaning; these are their homes.
#pragma once
#include <cstdint>

#include "engine/enum_number.h"

constexpr int kTimingRowCount = 24;

// The car shown in each row of the timing monitor (-1 = none).
extern int32_t g_timing_row_car[kTimingRowCount];
// The measuring point the lists follow; AtDistance is a distance given
// elsewhere (speed texts only).
enum class TimingPoint : int32_t { Split1 = 0, Split2 = 1, Line = 2, AtDistance = 1912 };
extern TimingPoint g_timing_point;
