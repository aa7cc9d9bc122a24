// The headless race viewer's program entry (korvanta_view).
#include "game/default_root.h"
#include "game/view_race.h"

int main(int argc, char** argv) { return run_race_viewer(argc, argv, default_game_root()); }
