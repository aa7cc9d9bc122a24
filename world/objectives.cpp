#include "world/objectives.h"

int32_t g_mission[kMissionWords] = {};
