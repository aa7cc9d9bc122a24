#include "world/game_state.h"

int32_t g_game_state = kStateFirstStart;
int32_t g_end_reason = kEndNone;
int32_t g_mission_achieved[kPlayerMarkSlots] = {};
int32_t g_mission_failed[kPlayerMarkSlots] = {};
int32_t g_objectives_off = 1;
