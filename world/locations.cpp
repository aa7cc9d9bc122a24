#include "world/locations.h"

PhaseDispatcher g_phase_dispatcher = nullptr;
int32_t g_location = 0;
int32_t g_location_mode = 0;
int32_t* g_active_leave_flag = nullptr;
