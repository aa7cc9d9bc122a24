#include "world/calendar_events.h"

#include "world/game_clock.h"

void handle_calendar_event(int32_t) { g_pending_event = 0; }
