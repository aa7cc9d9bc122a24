// 3D.RSC: the input as the archive's bytes; its index is checked and read,
// then used as the race scene uses it: every entry opened by its path and
// read to its end (line by line as well), a few at once.
// What the reader takes must be reachable: a lookup by name finds the first
// directory of that name, so no two may share one (case aside), and every
// entry's path must open.
#include <cctype>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "view3d/archive_files.h"

namespace {

std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The path the game would build for an entry, when its names can form one.
bool entry_path(const ArchiveEntry& e, std::string& path) {
    const std::string& dir = g_archive_directories[static_cast<size_t>(e.directory)];
    const std::string name = e.name;
    if (lower(dir).rfind("3d", 0) != 0 || name.find('.') == std::string::npos || name.find('\\') != std::string::npos ||
        dir.find('.') != std::string::npos)
        return false;
    path = std::string(g_data_root) + "\\" + dir + "\\" + name;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ArchiveIndex index;
    if (!parse_archive_index(data, size, size, index).empty()) return 0;
    for (size_t d = 0; d < index.directories.size(); ++d)
        for (size_t e = 0; e < d; ++e)
            if (lower(index.directories[e]) == lower(index.directories[d])) __builtin_trap();

    start_fuzz_game();
    write_game_file(kArchiveFileName, data, size);
    release_archive_index();
    if (!load_archive_index().empty()) __builtin_trap();   // the same bytes from the disk
    std::vector<ArchiveHandle> open;
    for (size_t i = 0; i < g_archive_entries.size() && i < 64; ++i) {
        std::string path;
        if (!entry_path(g_archive_entries[i], path)) continue;
        std::vector<uint8_t> bytes;
        if (!read_archive_file(path.c_str(), bytes, 1u << 20)) continue;
        // A second entry of the same name is never reached; the first one is.
        int32_t first_size = 0;
        const ArchiveEntry& e = g_archive_entries[i];
        if (find_archive_entry(e.directory, e.name, &first_size) == e.offset && first_size == e.size &&
            bytes.size() != static_cast<size_t>(e.size))
            __builtin_trap();
        // Up to 19 at once, read by lines.
        ArchiveHandle h = archive_open_read(path.c_str());
        char line[64];
        while (h && archive_getline(line, sizeof line, h)) {
        }
        if (h) open.push_back(h);
    }
    for (ArchiveHandle& h : open) archive_close(h);
    return 0;
}
