// Words of the race weekend that the world's turn handling and the race
// share, and the weekend's sub-state with what the engine learns of it.
#pragma once
#include <cstdint>

#include "world/calendar_words.h"   // g_test_run

// In a multi-player weekend: the day's session weather has been rolled and
// the computer cars' runs have been prepared (each once per turn round).
extern int32_t g_weather_rolled;
extern int32_t g_ai_runs_started;
// The next session screen prepares its session on entry.
extern int32_t g_session_init_pending;

// The weekend's sub-state: 2 while the 3D view runs (the display is then not
// a copy of the work buffer), 197 while a session runs, 193 on the screens
// whose hover buttons never erase; 192 gives message boxes the weekend's font.
constexpr int32_t kWeekendViewRunning = 2;
constexpr int32_t kWeekendFirstState = 100;
constexpr int32_t kWeekendBoxFont = 192;
constexpr int32_t kWeekendKeepHover = 193;
constexpr int32_t kWeekendSessionRunning = 197;
extern int32_t g_weekend_state;
// Every change of the sub-state goes through here: it also tells the
// engine whether the view owns the display and whether hover stays.
void set_weekend_state(int32_t state);
// The running session: 1 (two-hour limit), 2 or 3 (one hour); 2 after the weekend.
extern int32_t g_session_kind;
