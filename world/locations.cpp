/*
 * Defines g_location_mode, which starts at 0, outside its 1..3 values.
 */
#include "world/locations.h"

int32_t g_location_mode = 0;
