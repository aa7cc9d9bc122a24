#include "world/season.h"

int32_t g_season_ended = 0;
int32_t g_constructors_champion = 6;
int32_t g_total_laps = 0;
int32_t g_season_reset_year = 0;
int32_t g_training_day_allowance = 25;
