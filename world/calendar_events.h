// Handling the dated events of the calendar.
//
// Standing in until the calendar events are built: the screen loops call
// the handler for an event left pending; the stand-in takes it off.
#pragma once
#include <cstdint>

// Handles the pending event g_pending_event in the given location mode
// (1 development site, 2 headquarters, 3 race weekend session).
void handle_calendar_event(int32_t location_mode);
