/*
 * Gives update_status_panel an empty body, so calling it changes no light.
 */
#include "world/status_panel.h"

void update_status_panel() {}
