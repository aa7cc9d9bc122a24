// 3D.RSC: every 3D file of the game in one archive. Little-endian, no magic:
//   i32 entry count E, i32 directory count D, E ArchiveEntry records,
//   D directory names of 80 bytes (NUL-terminated, relative, no leading or
//   trailing backslash, e.g. "3D\TEXTUREN"), then the entries' data, each at
//   its offset from the start of the file.
// Directory and file names compare without regard to case.
#pragma once
#include <cstddef>
#include <cstdint>

struct ArchiveEntry {
    int32_t offset;      // of the data, from the start of the file
    int32_t size;        // of the data in bytes
    int16_t directory;   // 0-based into the directory names
    char name[14];       // without path, NUL-terminated
};
static_assert(sizeof(ArchiveEntry) == 24);
static_assert(offsetof(ArchiveEntry, offset) == 0);
static_assert(offsetof(ArchiveEntry, size) == 4);
static_assert(offsetof(ArchiveEntry, directory) == 8);
static_assert(offsetof(ArchiveEntry, name) == 10);

inline constexpr const char* kArchiveFileName = "3D.RSC";
inline constexpr size_t kArchiveHeaderSize = 8;
inline constexpr size_t kArchiveEntrySize = sizeof(ArchiveEntry);
inline constexpr size_t kArchiveDirectoryNameSize = 80;
inline constexpr size_t kArchiveFileNameSize = sizeof(ArchiveEntry::name);
inline constexpr int32_t kMaxArchiveDirectories = 100;
