// The words of the season in progress.
#pragma once
#include <cstdint>

// The current race (= track 1..17): the next one to be run.
extern int32_t g_race_number;
// 1 once the season's last race is run, until the new season starts (the
// season end sets it).
extern int32_t g_season_ended;
