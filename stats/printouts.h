// The championship printouts: the season history's statistics list drawn
// as text lines into the work buffer through a scrolled grid (column x =
// c x 30 + left, row y = (row - first) x 9 + top, 26 rows visible). Pages
// 1..6 the season's tables, 101/102 the result charts, 1001 a team's
// seasons from save\TEAMSTAT.TMP and the live block, 1002 every driver's
// career. Nothing is written to any file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/records/season_history.h"
#include "world/records/team_stat_block.h"

struct StatsPage {
    int32_t page = 1;
    int32_t first_row = 0;
    int32_t x = 0, y = 0;                    // the list's place: the grid starts 5 right and 3 down
    int32_t target = 0;                      // 101, 1001: team number; 102: driver entry of the record
    const SeasonHistory* record = nullptr;   // the season shown
    int32_t ink = 2;                         // the printout's colour
};
struct StatsArrows {
    int32_t up = 0, down = 0;
};

constexpr int32_t kPrintoutRows = 25;   // the span past the first row: 26 rows are visible

// Draws the page; returns which scroll arrows it wants. An unknown page
// draws nothing.
StatsArrows draw_stats_page(const StatsPage& view);

// The chart's place y of a finishing place (0 did not start) and the x of
// race column c = 1..18.
int32_t chart_place_y(int32_t place);
int32_t chart_race_x(int32_t c);
// Races the charts draw steps for (c = 1..n-1): the race number while the
// season runs, 18 for a finished season (race 17 included).
int32_t chart_race_limit(const SeasonHistory& record);

// The team statistics blocks of save\TEAMSTAT.TMP, whole blocks only, texts
// terminated; a damaged tail is left out.
std::vector<TeamStatBlock> read_team_stat_blocks();
// 100 - failures x 100 / races (0 without races).
int32_t finish_share(int64_t races, int64_t failures);
// The driver's share of all laps run in the game (0 when none were run).
int32_t lap_share(int64_t laps, int64_t total_laps);

// The file's own words back to their start-up values.
void reset_printouts_words();
