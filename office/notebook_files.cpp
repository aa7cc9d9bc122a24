/*
 * Empties each player's notebook page file by writing it anew with no bytes; player numbers
 * outside 1..4 are ignored and nothing is written.
 */
#include "office/notebook_files.h"

#include <cstdint>
#include <cstdio>

#include "platform/files.h"

void clear_notebook_file(int32_t player) {
    if (player < 1 || player > 4) return;
    const uint8_t nothing = 0;
    char name[32];
    std::snprintf(name, sizeof name, "save\\NOTIZEN%d.TMP", player);
    plat::write_atomic(name, &nothing, 0);
}

void clear_notebook_files() {
    for (int32_t player = 1; player <= 4; ++player) clear_notebook_file(player);
}
