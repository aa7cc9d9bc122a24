// The generated game folder and the game program reach this file alone, so that the other
// benchmark files compile the same in every checkout (a shared compiler
// cache then serves them).
#include "bench/bench_world.h"

const char* bench_game_dir() { return KORVANTA_BENCH_GAME_DIR; }
const char* bench_program() { return KORVANTA_BENCH_PROGRAM; }
