// The clocks of a running race session (in the session's record), advanced
// by the 100 Hz timer while g_session_clock_running is set (all in 1/100 s).
#pragma once
#include <cstddef>
#include <cstdint>

#include "race/race_session.h"


// A session clock or a time of day as "hh:mm:ss" (a negative time reads 0).
void format_session_clock(int32_t hundredths, char* out, size_t size);
