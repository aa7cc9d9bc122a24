// Words of the race weekend that the world's turn handling touches. The
// weekend itself is not built yet; these are its markers only.
#pragma once
#include <cstdint>

// In a multi-player weekend: the day's session weather has been rolled and
// the computer cars' runs have been prepared (each once per turn round).
extern int32_t g_weather_rolled;
extern int32_t g_ai_runs_started;
// The next session screen prepares its session on entry.
extern int32_t g_session_init_pending;
