#include "world/status_panel.h"

int32_t g_status_panel_shown = 0;
int32_t g_status_lights[9];
int32_t g_shortcut_request = 0;

void update_status_panel() {}
