// The generated game folder reaches this file alone, so that the fuzz
// support compiles the same in every checkout (a shared compiler cache then
// serves it).
#include "fuzz/fuzz_support.h"

const char* generated_game_dir() { return KORVANTA_FUZZ_GAME_DIR; }
