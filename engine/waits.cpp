#include "engine/waits.h"

#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/timer.h"
#include "platform/platform.h"

void wait_timer_tick() {
    g_tick_wanted = 1;
    while (!g_tick) plat::pump();
    g_tick = 0;
    g_tick_wanted = 0;
}

void wait_tick_or_key() {
    const uint8_t key = g_last_key;
    g_tick_wanted = 1;
    g_tick = 0;
    while (!g_tick && g_last_key == key) plat::pump();
    g_tick = 0;
    g_tick_wanted = 0;
}

void wait_armed_timer_tick() {
    // A tick that came since the caller armed the wait ends it at once. The
    // wait arms as well: it clears the flag on return, and a loop that
    // armed once before its first frame would otherwise wait for ever from
    // its second frame on.
    g_tick_wanted = 1;
    while (!g_tick) plat::pump();
    g_tick = 0;
    g_tick_wanted = 0;
}

void wait_left_click() {
    g_left_pressed = 0;
    while (!g_left_pressed) plat::pump();
}
