// The headless race viewer's program entry (korvanta_view).
#include "game/view_race.h"

#ifndef KORVANTA_DEFAULT_ROOT
#define KORVANTA_DEFAULT_ROOT "."
#endif

int main(int argc, char** argv) { return run_race_viewer(argc, argv, KORVANTA_DEFAULT_ROOT); }
