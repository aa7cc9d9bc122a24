// The save game reader on a one-player game: a sound save of a new game
// changed by the input (see save_image_fuzz.h), read and, when taken, one
// status-panel update and one world day played on it.
#include "fuzz/save_image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return run_save_input({9}, data, size); }
