#include "world/season.h"

int32_t g_race_number = 1;
int32_t g_season_ended = 0;
