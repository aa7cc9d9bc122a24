// The objectives of a game, chosen in the start menu and tested at each
// season end.
//
// Standing in until the objectives are built: the words, the progress
// counters and a season-end test that decides nothing.
#pragma once
#include <cstdint>

// Word 0 mode; 1 seasons; 2, 3 drivers' championship count and place; 4, 5
// constructors' championship count and place; 6 points per season; 7, 8
// placing place and count.
constexpr int kMissionWords = 9;
extern int32_t g_mission[kMissionWords];

// The active player's progress (the hot seat keeps one set per player).
extern int32_t g_seasons_played;
extern int32_t g_drivers_title_progress;
extern int32_t g_constructors_title_progress;
extern int32_t g_season_points_progress;
extern int32_t g_season_places_progress;

// The season-end test for the active player (player id 1..4), run by the race
// evaluation after it has counted the season and cleared the player's marks:
// sets g_mission_failed or g_mission_achieved of that id.
void test_season_objectives(int32_t player_id);
