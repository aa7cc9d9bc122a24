// The game clock: the date and time of the game in progress, and the
// calendar words the screen loops and message boxes read.
//
// Standing in until the calendar and game clock are built: the words only.
#pragma once
#include <cstdint>

#include "engine/game_date.h"

extern GameDate g_date;
// The calendar slot being handled, or left pending for the screen loop (0 = none).
extern int32_t g_pending_event;
// 1922 while overdue events are handled: message boxes then answer 0 unseen.
constexpr int32_t kOverdueMode = 1922;
extern int32_t g_overdue_mode;
