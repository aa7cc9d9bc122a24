// The words that steer the two locations' loops and their hubs. Game logic
// (turns, loads, the season's end, race evaluation) sets them to send the
// player elsewhere; the loops and hubs in screens/ read them.
#pragma once
#include <cstdint>

extern int32_t g_site_screen;       // 1 hub, 2 design office, 3 factory, 4 assembly hall, 5 store, 6 wind tunnel, 7 ramp
extern int32_t g_hq_screen;         // 2 hub, 5 merchandising, 1827 agency
extern int32_t g_site_leave;        // ends run_development_site
extern int32_t g_hq_leave;          // ends run_headquarters
extern int32_t g_goto_screen;       // a screen the hub opens without a click
extern int32_t g_sub_screen_open;   // a sub-screen holds the common office palette
extern int32_t g_just_loaded;       // a game was just loaded: the next location entry costs no hours
extern int32_t g_site_hub_done;     // ends the development-site hub's frame cycle
extern int32_t g_hq_hub_done;       // ends the headquarters hub's frame cycle
