#include "world/part_tables.h"

int32_t g_found_part = 0;
int32_t g_design_counter[kDesignClasses] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
