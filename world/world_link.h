// The world's answers to the engine's questions about the game in progress
// (current team, players, palettes, date, turn, weekend, message-box font)
// and its callbacks (calendar events, global checks, turn card, date clicks).
#pragma once

// Start-up installs it once, before the state loop.
void install_world_link();
