// Fills the new game's and the season start's slots that statistics and
// the press own.
#pragma once

// Start-up calls it once, with the other folders' hooks.
void install_stats_new_game_hooks();
