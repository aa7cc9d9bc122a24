// The status panel: eight warning icons that double as quick icons.
//
// Standing in until the status panel is built: the words the frame cycle
// paints by.
#pragma once
#include <cstdint>

extern int32_t g_status_panel_shown;   // 1 while the running screen shows the panel
extern int32_t g_status_lights[9];     // 1..8: the icon's warning applies
extern int32_t g_shortcut_request;     // a screen code left by a quick icon

// Sets the warning lights from the team's state (after every clock advance
// and stock change). Standing in: the lights stay as they are.
void update_status_panel();
