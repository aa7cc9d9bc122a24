#include "world/calendar_words.h"

int32_t g_session_day_reached = 0;
int32_t g_buildings_screen_type = 1;
int32_t g_weekend_over = 0;
