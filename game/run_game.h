// The program after the platform has started: the engine's start, every
// folder's hooks, the state loop from the first start, the orderly exit.
#pragma once
#include <string>
#include <vector>

// Returns the exit code (1 for a failed start).
int run_game(std::vector<std::string> args);

// Installs every folder's hooks and renderers into the engine's link.
void install_game_hooks();
