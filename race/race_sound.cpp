/*
 * The race-sound switch starts on (1); the volume fade does nothing.
 */
#include "race/race_sound.h"

uint8_t g_race_sound_on = 1;

void fade_race_sound() {}
