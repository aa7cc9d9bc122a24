// Hands the engine's loaders the words of the game in progress (current
// team, players, team palettes, date) through g_world_view.
#pragma once

// Start-up calls it once, before the state loop.
void install_world_view();
