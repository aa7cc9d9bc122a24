// The season history screen (hub code 13 at the development site, 10 at
// the headquarters, and from the weekend's hub): three sections, Season
// overview (pages 1..6), Driver profile (result charts 101, 102) and Team
// statistics (1001, 1002), drawn by the printouts; a team list with the
// teams' logos, and stepping through the seasons from 1995 to the running
// one. A season whose record is missing stops the stepping.
#pragma once
#include <cstdint>

struct ScreenElement;

struct HistoryView {
    int32_t year = 0;
    int32_t section = 1;        // 1 season, 2 driver, 3 team
    int32_t season_page = 1;    // 1..6
    int32_t driver_view = 1;    // 1 the team's chart (101), 2 the season's drivers (102)
    int32_t team_view = 1;      // 1 the team's seasons (1001), 2 every driver (1002)
    int32_t team = 0;           // the team chosen in the list
    int32_t first_row = 0;      // the printout's first visible row
    int32_t driver_first = 0;   // page 102: the first of the two drivers shown
};
extern HistoryView g_history_view;
// The team list's first row, 1..3: while the screen shows, the word the
// player's driver market keeps for its team list (the screen opens at it,
// at most 2, and gives it back as it was when it closes).
int32_t& history_list_first();

// The statistics page element: page p1 of the shown season from row value,
// with the printout's scroll arrows (drawn and made clickable as the page
// asks).
void draw_stats_page(ScreenElement& e);

void draw_season_history_screen(uint32_t picture, int32_t element_count);
void on_season_history_click(ScreenElement* element, int32_t id);
void close_season_history_screen();
int32_t run_season_history_screen(uint32_t picture, int32_t code);
void install_season_history_screen();
// Back to a fresh program's view (tests).
void reset_season_history_screen();

// The file's own words back to their start-up values.
void reset_history_screen_words();
