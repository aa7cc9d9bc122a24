// The objectives of a game: the nine set-up records the objectives screen
// edits, the mission words they are committed into, the active player's
// progress counters and the season-end test.
#pragma once
#include <cstdint>

#include "world/slider_setting.h"

// Word 0 mode; 1 seasons; 2, 3 drivers' championship count and place; 4, 5
// constructors' championship count and place; 6 points per season; 7, 8
// placing place and count.
constexpr int kMissionWords = 9;
extern int32_t g_mission[kMissionWords];
constexpr int32_t kMissionAll = 1;   // word 0: every set objective must be met
constexpr int32_t kMissionOne = 0;   // word 0: one is enough

// The active player's progress (the hot seat keeps one set per player).
extern int32_t& g_seasons_played;
extern int32_t& g_drivers_title_progress;
extern int32_t& g_constructors_title_progress;
extern int32_t& g_season_points_progress;
extern int32_t& g_season_places_progress;

// The objectives screen's records 1..9: 1 no objective (only its switch),
// 2 seasons, 3 drivers' place, 4 constructors' place, 5 points a season,
// 6 placings a season, 7 the place that counts as a placing (switched with
// 6), 8 and 9 the number of drivers' and constructors' titles (shown with
// rows 3 and 4, at most the seasons while row 2 is on).
constexpr int kObjectiveRecords = 9;
extern SliderSetting g_objective_settings[kObjectiveRecords + 1];
// The largest value of each record after a reset (entry 0, 1 unused).
extern const int32_t g_objective_maxima[kObjectiveRecords + 1];
// The count records' limit while no seasons objective is set.
constexpr int32_t kTitleCountMax = 10;

// The objectives' default: row 1 on, everything else off at 1.
void reset_objective_settings();
// 1 when none of records 1..6 is on.
int32_t has_no_objective();
// 1 when more than one of records 3..6 is on (the mode then matters).
int32_t has_several_objectives();
// The count records 8 and 9 follow the seasons record: their maximum is
// the seasons value while record 2 is on (else 10), a count above it is
// lowered, and their knob offsets are placed for the value.
void limit_title_counts();

// Turns the records into g_mission and clears the progress counters (the
// last step of the start menu).
void commit_objectives();

// The season-end test for the active player (player id 1..4), run by the race
// evaluation after it has counted the season and cleared the player's marks:
// sets g_mission_failed or g_mission_achieved of that id.
void test_season_objectives(int32_t player_id);
// The active player's mission has been decided (failed or achieved).
int32_t active_mission_decided();
