#include "race/weekend_state.h"

int32_t g_weather_rolled = 0;
int32_t g_ai_runs_started = 0;
int32_t g_session_init_pending = 0;
