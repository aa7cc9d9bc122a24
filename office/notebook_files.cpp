#include "office/notebook_files.h"

#include <cstdint>
#include <cstdio>

#include "platform/files.h"

void clear_notebook_files() {
    const uint8_t nothing = 0;
    for (int player = 1; player <= 4; ++player) {
        char name[32];
        std::snprintf(name, sizeof name, "save\\NOTIZEN%d.TMP", player);
        plat::write_atomic(name, &nothing, 0);
    }
}
