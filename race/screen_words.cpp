/*
 * Start-up values: every timing row is empty and the lists follow the line.
 */
#include "race/screen_words.h"

int32_t g_timing_row_car[kTimingRowCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
TimingPoint g_timing_point = TimingPoint::Line;
