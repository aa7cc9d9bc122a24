// 3D.RSC: the input as the archive's bytes; its index is checked and read.
#include "view3d/archive_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ArchiveIndex index;
    parse_archive_index(data, size, size, index);
    return 0;
}
