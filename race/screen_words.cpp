#include "race/screen_words.h"

int32_t g_timing_row_car[kTimingRowCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t g_timing_point = 2;
