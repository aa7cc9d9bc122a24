/*
 * Defines the weekend's shared words; all start at zero except the session kind.
 */
#include "race/weekend_state.h"

int32_t g_weather_rolled = 0;
int32_t g_ai_runs_started = 0;
int32_t g_session_init_pending = 0;
int32_t g_weekend_state = 0;
int32_t g_view_frame_shown = 0;
int32_t g_session_kind = 2;
int32_t g_test_run = 0;
int32_t g_test_track = 0;
