#include "world/game_clock.h"

GameDate g_date = {9, 1, 1, 1997, 9 * 360000};
int32_t g_pending_event = 0;
int32_t g_overdue_mode = 0;
