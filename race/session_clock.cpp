/*
 * Formats 1/100 s as hh:mm:ss, wrapping at 24 h: 366,000 reads 01:01:00.
 */
#include "race/session_clock.h"

#include <algorithm>
#include <cstdio>


void format_session_clock(int32_t hundredths, char* out, size_t size) {
    const int32_t t = std::max(hundredths, 0) / 100;
    std::snprintf(out, size, "%02d:%02d:%02d", t / 3600 % 24, t / 60 % 60, t % 60);
}
