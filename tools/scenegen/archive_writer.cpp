/*
 * Packs a list of named files into one archive image: a header with the file and directory counts,
 * a fixed-size entry per file, a fixed-size name slot per directory, then the file data.
 * build_archive first checks every name and gives each file a directory index. Directories are
 * kept in the order they first appear and matched without regard to case. It then sizes and
 * zero-fills the index and appends the data, reusing the offset of any earlier file with identical
 * bytes, and fills each entry as it goes. The helpers in archive_writer_local serve only
 * build_archive.
 */
#include "tools/scenegen/archive_writer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

#include "view3d/archive_format.h"

namespace archive_writer_local {

// The character goes through unsigned char first because std::toupper is undefined for negative
// values other than EOF, which plain char can hold.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Writes v little-endian into four bytes that must already exist at b[at..at+3]; the cast to
// uint32_t makes the shifts well defined for negative values.
void put32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Only picks the files whose bytes are compared: the library's hash, which
// takes the data a word at a time.
uint64_t data_hash(const std::vector<uint8_t>& data) {
    // Equal data always gives an equal hash, so a differing hash rules out sharing, and files that
    // land in the same bucket are still compared byte by byte.
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

} // namespace archive_writer_local

std::string build_archive(const std::vector<ArchiveFile>& files, std::vector<uint8_t>& out) {
    using namespace archive_writer_local;
    out.clear();
    std::vector<std::string> directories;
    std::set<std::string> seen;
    std::vector<int16_t> directory_of;
    for (const ArchiveFile& f : files) {
        const std::string where = f.directory + "\\" + f.name;
        // The same rule that scene_check applies when it reads the archive back, so a name it
        // would reject never gets written.
        if (f.name.empty() || f.name.size() >= kArchiveFileNameSize) return where + ": file name not 1..13 characters";
        if (f.directory.empty() || f.directory.size() >= kArchiveDirectoryNameSize || f.directory.front() == '\\' ||
            f.directory.back() == '\\')
            return where + ": bad directory name";
        // Duplicates are found on the upper-cased full path, so "3D\A\x.8" and "3d\a\X.8" count as
        // the same file.
        if (!seen.insert(upper(where)).second) return where + ": given twice";
        // Directory names are also matched without regard to case; the spelling of the first file
        // that names a directory is the one stored.
        const auto it = std::find_if(directories.begin(), directories.end(),
                                     [&](const std::string& d) { return upper(d) == upper(f.directory); });
        if (it == directories.end()) {
            // Only a new directory can hit the limit, so a list with many files in 100 or fewer
            // directories passes.
            if (int32_t(directories.size()) == kMaxArchiveDirectories) return where + ": more than 100 directories";
            directories.push_back(f.directory);
            directory_of.push_back(static_cast<int16_t>(directories.size() - 1));
        } else {
            directory_of.push_back(static_cast<int16_t>(it - directories.begin()));
        }
    }
    // The data starts right after the index. For example, 3 files in 2 directories give
    // kArchiveHeaderSize + 3 * kArchiveEntrySize + 2 * kArchiveDirectoryNameSize bytes of index
    // before the first data byte.
    const size_t index_size =
        kArchiveHeaderSize + files.size() * kArchiveEntrySize + directories.size() * kArchiveDirectoryNameSize;
    uint64_t total = index_size;
    for (const ArchiveFile& f : files) total += f.data.size();
    // The total counts every file's data, even data that will be shared, so it is an upper bound;
    // keeping it under INT32_MAX makes every offset and size fit the entries' 32-bit fields.
    if (total > uint64_t(INT32_MAX)) return "the archive exceeds 2 GB";

    // The index and every file's data at most: the archive never grows (and
    // is never copied) while the data goes in.
    std::vector<uint8_t>& b = out;
    b.reserve(static_cast<size_t>(total));
    // Zero-filling the index leaves the unused bytes of every name and directory slot zero,
    // because only each name's own characters are copied in.
    b.assign(index_size, 0);
    // Equal files share their bytes: entries may point at the same data.
    std::map<uint64_t, std::vector<size_t>> stored;   // hash of the data -> files written
    std::vector<int32_t> offset_of(files.size(), 0);
    put32(b, 0, static_cast<int32_t>(files.size()));
    put32(b, 4, static_cast<int32_t>(directories.size()));
    for (size_t i = 0; i < files.size(); ++i) {
        // Each bucket holds only files whose data was actually appended, so it has no two files
        // with equal bytes, and at most one of them can match.
        const uint64_t hash = data_hash(files[i].data);
        int32_t offset = -1;
        for (size_t earlier : stored[hash])
            if (files[earlier].data == files[i].data) offset = offset_of[earlier];
        // Offsets start at index_size, which is above zero, so -1 can only mean that no earlier
        // file matched.
        if (offset < 0) {
            offset = static_cast<int32_t>(b.size());
            b.insert(b.end(), files[i].data.begin(), files[i].data.end());
            stored[hash].push_back(i);
        }
        offset_of[i] = offset;
        ArchiveEntry e{};
        e.offset = offset;
        e.size = static_cast<int32_t>(files[i].data.size());
        e.directory = directory_of[i];
        // Copies only the name's characters; the rest of e.name stays zero from the
        // value-initialisation, which ends the name when it is shorter than the field.
        std::memcpy(e.name, files[i].name.data(), files[i].name.size());
        const size_t at = kArchiveHeaderSize + i * kArchiveEntrySize;
        // Entry layout, little-endian: offset at +0, size at +4, 16-bit directory index at +8,
        // name from +10.
        put32(b, at, e.offset);
        put32(b, at + 4, e.size);
        b[at + 8] = static_cast<uint8_t>(e.directory);
        b[at + 9] = static_cast<uint8_t>(static_cast<uint16_t>(e.directory) >> 8);
        std::memcpy(&b[at + 10], e.name, sizeof e.name);
    }
    // Each directory name goes into its own slot after all the entries; the zero fill from assign
    // pads the rest of the slot.
    for (size_t d = 0; d < directories.size(); ++d)
        std::memcpy(&b[kArchiveHeaderSize + files.size() * kArchiveEntrySize + d * kArchiveDirectoryNameSize],
                    directories[d].data(), directories[d].size());
    return "";
}
