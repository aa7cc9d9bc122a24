// The words of the season in progress.
#pragma once
#include <cstdint>

// The current race (= track 1..17): the next one to be run.
extern int32_t& g_race_number;
// 1 once the season's last race is run, until the new season starts.
extern int32_t& g_season_ended;
// The reigning constructors' champion (team index).
extern int32_t& g_constructors_champion;
// Laps raced in the game so far.
extern int32_t& g_total_laps;
// The year whose shared season start has been done: the first player to
// cross 1 January resets the shared tables, the others find them reset.
extern int32_t& g_season_reset_year;
// Test days a team gets per season (multi-player settings).
extern int32_t& g_training_day_allowance;

// The file's words back to their start-up values.
void reset_season_words();
