/*
 * Traces a screen's build and close under its name, and shows its picture only when the picture
 * number is nonzero.
 */
#include "screens/stand_in_screens.h"

#include "engine/pictures.h"
#include "engine/resources.h"
#include "platform/trace.h"

void draw_stand_in_screen(const char* name, uint32_t picture) {
    plat::trace("screen", "%s (stand-in)", name);
    if (picture != 0) show_picture(kMainResourceFile, picture);
}

void close_stand_in_screen(const char* name) { plat::trace("screen", "close %s (stand-in)", name); }
