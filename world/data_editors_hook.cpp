/*
 * Only the runner pointer is defined here, and it starts out null.
 */
#include "world/data_editors_hook.h"

void (*g_data_editors_runner)() = nullptr;
