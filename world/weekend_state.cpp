#include "world/weekend_state.h"

#include "engine/game_link.h"

int32_t g_weather_rolled = 0;
int32_t g_ai_runs_started = 0;
int32_t g_session_init_pending = 0;
WeekendState g_weekend_state = WeekendState::None;
SessionKind g_session_kind = SessionKind::Training;
int32_t g_test_track = 0;

void set_weekend_state(WeekendState state) {
    g_weekend_state = state;
    g_game_link.view_owns_display = state == WeekendState::GarageView ? 1 : 0;
    g_game_link.keep_hover = state == WeekendState::PitWall ? 1 : 0;
}
