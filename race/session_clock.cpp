#include "race/session_clock.h"

int32_t g_session_clock_running = 0;
int32_t g_session_elapsed = 0;
int32_t g_session_timer = 0;
int32_t g_race_timer = 0;
int32_t g_session_time_left = 0;
