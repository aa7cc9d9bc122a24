#include "world/test_drive_state.h"

int32_t g_test_drive_track = 1;
