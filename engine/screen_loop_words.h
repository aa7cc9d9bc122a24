// The words that steer the running screen loop. Game logic outside the
// screens (a calendar event, a hot-seat turn's end, a loaded game) ends the
// running screen through them without knowing the frame cycle.
#pragma once
#include <cstdint>

extern int32_t g_screen_done;          // ends the running screen loop
extern int32_t g_screen_action;        // the running screen's action code
extern int32_t g_next_screen;          // follow-on request a screen leaves for its hub
extern int32_t g_screen_request;       // this frame's screen hotspot hit
