/*
 * Formats a mean speed as "whole,hundredths" over the distance belonging to the current timing
 * point. A time of 0 or less gives "0,00".
 */
#include "race/timing_text.h"

#include <cstdio>

#include "engine/utilities.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/track_path.h"

void format_speed(int32_t t, char* out, size_t size) {
    double d = 0.0;
    if (g_timing_point == TimingPoint::Split1) d = session_track().split_1;
    else if (g_timing_point == TimingPoint::Split2) d = session_track().split_2;
    else if (g_timing_point == TimingPoint::Line) d = g_track_path.lap_length;
    // No time yet (a best time of 0) has no speed.
    if (t <= 0) {
        std::snprintf(out, size, "0,00");
        return;
    }
    // v = d * 360 / t. With d = 4000 and t = 36000, v = 40.0 and the text is "40,00". Hundredths
    // are truncated, so 40.456 gives "40,45".
    float v = g_timing_point == TimingPoint::AtDistance ? static_cast<float>(g_speed_distance / t) : static_cast<float>(d * 360.0 / t);
    int32_t w = truncate_to_int(v);
    int32_t decimals = truncate_to_int(v * 100.0 - w * 100.0);
    std::snprintf(out, size, "%d,%02d", w, decimals);
}
