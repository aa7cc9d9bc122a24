// The status panel: eight warning icons that double as quick icons. Whether
// the panel shows, its lights and the quick icons' screen code are the
// engine's words (g_game_link.status_panel_shown, status_lights,
// shortcut_request).
//
// Standing in until the status panel is built: an update that does nothing.
#pragma once

// Sets the panel's lights from the world after the clock moved.
void update_status_panel();
