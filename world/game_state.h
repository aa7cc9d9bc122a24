// The main state of the game and the words of how a player's game ends.
#pragma once
#include <cstdint>

// g_game_state: the state the top-level loop runs next.
constexpr int32_t kStateDevelopmentSite = 1;
constexpr int32_t kStateRaceWeekend = 2;
constexpr int32_t kStateHeadquarters = 3;
constexpr int32_t kStateFirstStart = 4;
constexpr int32_t kStateEndOfGame = 5;
constexpr int32_t kStateNewGame = 6;
extern int32_t& g_game_state;

// g_end_reason: why the end-of-game dialogue runs.
constexpr int32_t kEndNone = 0;
constexpr int32_t kEndCareerOverByDebt = 1;
constexpr int32_t kEndObjectiveMissed = 2;   // or the set playing time is up
constexpr int32_t kEndMissionAchieved = 3;
extern int32_t& g_end_reason;

// Objective marks per player id 1..4 (entry 0 is never set), set by the race
// evaluation.
constexpr int kPlayerMarkSlots = 5;
extern int32_t (&g_mission_achieved)[kPlayerMarkSlots];
extern int32_t (&g_mission_failed)[kPlayerMarkSlots];
// 1 when objectives are no longer assessed.
extern int32_t& g_objectives_off;
// The main state last entered (kept per player by the hot seat).
extern int32_t& g_last_main_state;

// The file's words back to their start-up values.
void reset_game_state_words();
