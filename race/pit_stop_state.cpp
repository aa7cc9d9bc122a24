/*
 * Start-up values of the crew-animation words: idle, stage 0, direction 1.
 */
#include "race/pit_stop_state.h"

int32_t g_animations_idle = 1;
int32_t g_animation_stage = 0;
int32_t g_last_animation_value = 1;
