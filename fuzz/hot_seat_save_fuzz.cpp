// The save game reader on a hot-seat game of three players: their blocks in
// the save changed by the input (see save_image_fuzz.h), read and, when
// taken, a round of turns (each player's block unpacked, a status-panel
// update and a world day, the block packed again).
#include "fuzz/save_image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return run_save_input({9, 2, 5}, data, size);
}
