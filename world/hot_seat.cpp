#include "world/hot_seat.h"

#include "world/players.h"

int32_t g_hot_seat = 0;
int32_t g_turn_signal = 0;
int32_t g_turn_time_minutes = 0;
int32_t g_weekend_turn_minutes_a = 0;
int32_t g_weekend_turn_minutes_b = 0;
int32_t g_weekend_session = 1;

void check_global_events() {}

int32_t players_in_step() { return g_players_left <= 1 ? 1 : 0; }
