// The start menu's way into the data editors, which sit above the world:
// the editors install their entry here at start-up, and the start menu
// calls it when the player picks the editors.
#pragma once

// Runs the data editors until the player leaves them; null until the
// editors are installed (the start menu then offers no editors).
extern void (*g_data_editors_runner)();
