// 3D.RSC: the input as the archive's bytes; its index is checked and read.
// What the reader takes must be reachable: a lookup by name finds the first
// directory of that name, so no two may share one (case aside).
#include <cctype>
#include <string>

#include "view3d/archive_files.h"

namespace {

std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ArchiveIndex index;
    if (!parse_archive_index(data, size, size, index).empty()) return 0;
    for (size_t d = 0; d < index.directories.size(); ++d)
        for (size_t e = 0; e < d; ++e)
            if (lower(index.directories[e]) == lower(index.directories[d])) __builtin_trap();
    return 0;
}
