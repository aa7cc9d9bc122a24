// The loops of the two locations that the state loop enters (main states 1
// and 3) and the words that steer them.
//
// Standing in until the location loops and their hubs are built: each loop
// shows its hub picture and waits for a key that says where to go next
// (Esc quits the game, D development site, H headquarters, R race weekend,
// E playing time up, W objective achieved), so that scripts can walk the
// state loop.
#pragma once
#include <cstdint>

extern int32_t g_site_screen;       // development-site screen to run: 1 hub
extern int32_t g_hq_screen;         // headquarters screen to run: 2 hub
extern int32_t g_site_leave;        // ends run_development_site
extern int32_t g_hq_leave;          // ends run_headquarters
extern int32_t g_goto_screen;       // a screen the hub opens without a click
extern int32_t g_sub_screen_open;   // a sub-screen holds the common office palette
extern int32_t g_just_loaded;       // a game was just loaded: the next location entry costs no hours

void run_development_site();
void run_headquarters();

// A stand-in screen: fades to the picture with its palette, waits for one of
// the keys (make or release code) or for the platform's quit, fades out.
// Returns the key, or 0 after a quit.
uint8_t run_stand_in_screen(uint32_t palette, uint32_t picture, const uint8_t* keys, int count);
