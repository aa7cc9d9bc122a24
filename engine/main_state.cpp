#include "engine/main_state.h"

int32_t g_game_state = 4;
int32_t g_quit_requested = 0;
int32_t g_end_reason = 0;
uint8_t g_no_video = 0;
int32_t g_sound_unavailable = 0;
int32_t g_mission_achieved[kPlayerMarkSlots] = {};
int32_t g_mission_failed[kPlayerMarkSlots] = {};
int32_t g_objectives_off = 1;
int32_t g_last_main_state = 0;
int32_t* g_screen_done_hook = nullptr;
