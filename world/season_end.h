// The end of a season after its last race: the rule notice and the yearly
// rule change, the season's records appended to the working files, and the
// season count.
#pragma once
#include <cstdint>

#include "world/records/season_history.h"
#include "world/records/team_stat_block.h"

// The team statistics of the season in progress (kept with the game).
extern TeamStatBlock g_team_stats;
// Seasons completed in this game.
extern int32_t g_seasons_total;

// Statistics work the season end asks for: the finished season's record
// from the live tables (the statistics folder fills the slot at start-up).
struct SeasonEndServices {
    void (*read_season_history)(SeasonHistory& record, int32_t year);
};
extern SeasonEndServices g_season_end_services;

// The team statistics of a new season: the year, for each championship
// team the names of the drivers who will race for it (a signed successor,
// else a seated driver with at least 11 months of contract left), no title
// mark and every counter 0.
void start_team_statistics_year();
// The name into the first empty name field of the current team's entry.
void add_team_history_name(const char* name);

// Runs after each race's evaluation with race 17 still current: a live race
// sends the player to the headquarters, where the new regulations open by
// themselves; an off-screen race leaves a notice for the next entry. The
// first player's call (not_first_player 0) changes the regulations.
void finish_season_after_last_race(int32_t live, int32_t not_first_player);

// Every track's race week moves on a year; the season counts as ended.
void move_season_to_next_year();

// Appends the finished season's record to save\HISTORY.TMP and the team
// statistics to save\TEAMSTAT.TMP. Each file is rewritten whole through a
// temporary file; a tail that is not a whole record is dropped from the new
// file (the damaged file is kept as .BAD). False when a file could not be
// written.
bool append_season_history();
