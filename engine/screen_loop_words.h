// The words that steer the running screen loop. Game logic outside the
// screens (a calendar event, a hot-seat turn's end, a loaded game) ends the
// running screen through them without knowing the frame cycle.
#pragma once
#include <cstdint>

extern int32_t& g_screen_done;          // ends the running screen loop
extern int32_t& g_screen_action;        // the running screen's action code
extern int32_t& g_next_screen;          // follow-on request a screen leaves for its hub
extern int32_t& g_screen_request;       // this frame's screen hotspot hit
// The leave flag of the running screen (a hub's done flag, a room's own):
// setting it leaves that screen and every screen it was opened from, up to
// the location's loop (engine/screen_runner.h).
extern int32_t* g_active_leave_flag;
