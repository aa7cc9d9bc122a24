// The clocks of a running race session, advanced by the 100 Hz timer while
// g_session_clock_running is set (all in 1/100 s).
//
// Standing in until the sessions are built: the words only.
#pragma once
#include <cstdint>

extern int32_t g_session_clock_running;
extern int32_t g_session_elapsed;     // since the session start
extern int32_t g_session_timer;       // the timing clock lap times are taken from
extern int32_t g_race_timer;
extern int32_t g_session_time_left;
