#include "engine/main_state.h"

int32_t g_quit_requested = 0;
uint8_t g_no_video = 0;
int32_t g_sound_unavailable = 0;
