// The race sound's switch and volume fade.
//
// Standing in until the race sound is built: the switch, and a fade with
// nothing to fade.
#pragma once
#include <cstdint>

// Copy of the race-sound setting; F8 writes the new value into it.
extern uint8_t g_race_sound_on;

// One step of the race sound's volume fade toward its target (the timer
// calls it every 10 ticks).
void fade_race_sound();
