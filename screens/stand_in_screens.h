// The build and close steps of a screen whose owner has not built it yet,
// for the service slots the hubs' sub-screen runners call: the build shows
// the screen's picture (the runner fades it in and leaves it on the right
// button), the close frees nothing. Both trace `screen <name> (stand-in)`.
#pragma once
#include <cstdint>

void draw_stand_in_screen(const char* name, uint32_t picture);
void close_stand_in_screen(const char* name);
