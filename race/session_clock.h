// The clocks of a running race session, advanced by the 100 Hz timer while
// g_session_clock_running is set (all in 1/100 s).
#pragma once
#include <cstddef>
#include <cstdint>

extern int32_t g_session_clock_running;
// A screen that runs the session in whole steps from the timer sets
// g_session_clock_steps: the running clock then only counts the ticks into
// g_session_clock_ticks, and the screen's steps advance the clocks.
extern int32_t g_session_clock_steps;
extern int32_t g_session_clock_ticks;
extern int32_t g_session_elapsed;     // since the session start
extern int32_t g_session_timer;       // the timing clock lap times are taken from
extern int32_t g_race_timer;
extern int32_t g_session_time_left;

// A session clock or a time of day as "hh:mm:ss" (a negative time reads 0).
void format_session_clock(int32_t hundredths, char* out, size_t size);
