/*
 * Both inspection slots start empty; g_all_passed starts at 1.
 */
#include "world/inspection_services.h"

InspectionServices g_inspection_services = {};
int32_t g_all_passed = 1;
