// The archive file system: every path under the 3D tree (and the renderer's
// driver images "SOFT..." and "VESA...") is served from 3D.RSC, any other
// path from the plain file system. Its index is read once and kept for the
// program's lifetime; up to 19 archive files are open at once, each slot
// with its own stream on 3D.RSC, so a model and its textures can be read
// side by side. Reads stop at the end of the entry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "view3d/archive_format.h"

// The index as read: entries and directory names.
struct ArchiveIndex {
    std::vector<ArchiveEntry> entries;
    std::vector<std::string> directories;
};

// Checks and reads the index from the first bytes of an archive whose whole
// length is `file_size` (`size` may be less when only the index was read).
// Gives "" or the reason the index is refused; `out` is left empty then.
std::string parse_archive_index(const uint8_t* data, size_t size, uint64_t file_size, ArchiveIndex& out);

// A file opened through the archive file system: an archive slot (1..19) or a
// plain stream. A default handle is none.
struct ArchiveHandle {
    enum class Kind : uint8_t { None, Slot, Stream };
    Kind kind = Kind::None;
    int32_t slot = 0;
    std::FILE* stream = nullptr;
    explicit operator bool() const { return kind != Kind::None; }
};

inline constexpr int32_t kArchiveSlotCount = 20;   // slot 0 is never handed out

struct ArchiveSlot {
    int32_t offset;      // of the entry's data in 3D.RSC
    int32_t size;
    int32_t position;    // bytes consumed since the open
    std::FILE* stream;   // on 3D.RSC; null: the slot is free
};

// The table handed to the 3D loaders: an identifier and the twelve operations.
struct ArchiveFilesystem {
    const char* identifier;
    int32_t (*attributes)();
    ArchiveHandle (*open_read)(const char* name);
    ArchiveHandle (*open_write)(const char* name);
    void (*close)(ArchiveHandle& handle);
    int32_t (*eof)(const ArchiveHandle& handle);
    int32_t (*getchr)(ArchiveHandle& handle);
    int32_t (*putchr)(int32_t c, ArchiveHandle& handle);
    size_t (*read)(void* buffer, size_t size, size_t count, ArchiveHandle& handle);
    size_t (*write)(const void* buffer, size_t size, size_t count, ArchiveHandle& handle);
    int32_t (*getline)(char* buffer, size_t length, ArchiveHandle& handle);
    int32_t (*putline)(const char* text, ArchiveHandle& handle);
    int32_t (*advance)(size_t count, ArchiveHandle& handle);
};

extern std::vector<ArchiveEntry> g_archive_entries;
extern std::vector<std::string> g_archive_directories;
extern ArchiveSlot g_archive_slots[kArchiveSlotCount];
extern ArchiveFilesystem g_archive_filesystem;
extern const char* g_data_root;   // ".\" : paths are built as "%s\3d\..."

// Reads the index of 3D.RSC in the game folder unless it is read already.
// Gives "" or a line saying what is wrong with the archive.
std::string load_archive_index();
// At start-up: a missing or bad 3D.RSC ends the program with one line.
void check_archive_at_startup();
// At start-up: the index holds the race scene's model and actors (the
// files <scene>.MOD and <scene>.ACT under 3D\<scene>); else the program
// ends with one line naming the scene and what names it.
void check_scene_at_startup(const char* scene, const char* named_by);
// Fills g_archive_filesystem, reading the index on the first call (a bad
// archive here ends the program: start-up has checked it already).
void install_archive_filesystem();
void release_archive_index();

int32_t archive_attributes();
ArchiveHandle archive_open_read(const char* name);
ArchiveHandle archive_open_write(const char* name);
void archive_close(ArchiveHandle& handle);
int32_t archive_eof(const ArchiveHandle& handle);
int32_t archive_getchr(ArchiveHandle& handle);
int32_t archive_putchr(int32_t c, ArchiveHandle& handle);
size_t archive_read(void* buffer, size_t size, size_t count, ArchiveHandle& handle);
size_t archive_write(const void* buffer, size_t size, size_t count, ArchiveHandle& handle);
// A line with its line end kept, clipped to the buffer and to the entry;
// 1 when something was read, 0 at the end.
int32_t archive_getline(char* buffer, size_t length, ArchiveHandle& handle);
// Writes the text as it is, no line end added.
int32_t archive_putline(const char* text, ArchiveHandle& handle);
int32_t archive_advance(size_t count, ArchiveHandle& handle);

int32_t find_archive_directory(std::string_view directory);
// Data offset of the entry, its size through `size`; -1 when none.
int32_t find_archive_entry(int32_t directory, std::string_view name, int32_t* size);

// A whole file through the archive file system, at most max_bytes; false when
// it cannot be opened or is larger.
bool read_archive_file(const char* name, std::vector<uint8_t>& out, size_t max_bytes);
// The same, the bytes kept until the index is released (all are let go when
// 32 MB are kept): scenes are built again and again from the same
// entries (the next session on a track, a weather change's fresh textures).
// Null when read_archive_file would give false; a plain file or an entry
// read short is not kept. The bytes live as long as the caller holds them.
std::shared_ptr<const std::vector<uint8_t>> read_kept_archive_file(const char* name, size_t max_bytes);
