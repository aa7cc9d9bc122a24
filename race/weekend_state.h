// Words of the race weekend that the world's turn handling and the screen
// engine touch. The weekend itself is not built yet; these are its words
// only.
#pragma once
#include <cstdint>

// In a multi-player weekend: the day's session weather has been rolled and
// the computer cars' runs have been prepared (each once per turn round).
extern int32_t g_weather_rolled;
extern int32_t g_ai_runs_started;
// The next session screen prepares its session on entry.
extern int32_t g_session_init_pending;

// The weekend's sub-state: 2 while the 3D view runs (the display is then not
// a copy of the work buffer), 197 while a session runs, 193 on the screens
// whose hover buttons never erase.
extern int32_t g_weekend_state;
// 1 once the 3D view has shown a frame in sub-state 2 (the cursor is then
// composed over the display).
extern int32_t g_view_frame_shown;
// The running session: 1 (two-hour limit), 2 or 3 (one hour); 2 after the weekend.
extern int32_t g_session_kind;
// 1 during a test drive.
extern int32_t g_test_run;
// The track (a race number 1..17) of the booked test drive.
extern int32_t g_test_track;
