/*
 * Defines the two office flags the screen engine reads and sets; both start at zero.
 */
#include "development/design_office_words.h"

int32_t g_design_picker_mode = 0;
int32_t g_design_list_refresh = 0;
