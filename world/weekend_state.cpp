#include "world/weekend_state.h"

#include "engine/game_link.h"

int32_t g_weather_rolled = 0;
int32_t g_ai_runs_started = 0;
int32_t g_session_init_pending = 0;
int32_t g_weekend_state = 0;
int32_t g_session_kind = 2;

void set_weekend_state(int32_t state) {
    g_weekend_state = state;
    g_game_link.view_owns_display = state == kWeekendViewRunning ? 1 : 0;
    g_game_link.keep_hover = state == kWeekendKeepHover ? 1 : 0;
}
