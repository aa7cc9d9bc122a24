#include "race/weekend_words.h"

#include "world/live_player.h"

int32_t g_human_player_count = 1;
int32_t g_hub_auto_request = 0;
int32_t g_switch_player_pending = 0;
int32_t g_new_turn = 0;
int32_t g_session_prompt = 0;
int32_t g_test_session_flag = 0;
int32_t g_drop_due_events = 0;
int32_t g_race_started = 0;
int32_t g_session_started = 0;
int32_t g_turn_end_fade = 0;

int32_t g_weekend_active = 0;
int32_t g_weekend_hub_done = 0;
int32_t g_hub_follow_request = 0;
int32_t g_weekend_day_start = 0;
WeekendState g_return_screen = WeekendState::Hub;
WeekendState g_weekend_return_state = WeekendState::Hub;
int32_t g_palette_replaced = 0;
int32_t g_telemetry_fresh = 1;
int32_t g_workshop_code = 104;
int32_t g_garage_session_request = 0;
int32_t g_weekend_saved_race = 1;
int32_t g_weekend_saved_players = 1;

int32_t (&g_session_skip)[kWeekendSessions + 1] = g_live_player.session_skip;
int32_t& g_overview_locked = g_live_player.overview_locked;
int32_t g_skip_session_pending = 0;
int32_t g_too_few_qualified = 0;
int32_t g_timing_list_top = 1;
int32_t g_overview_open = 0;
int32_t g_session_runs_made = 0;
