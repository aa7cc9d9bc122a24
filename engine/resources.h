// Resource files: every picture, palette, sprite set, sample and raw block
// lives at an absolute byte offset that the caller knows; a file has no
// index, names or magic number. Pictures, palettes, samples and raw blocks
// are sized entries ([u32 size][content]); sprite sets start right at their
// offset with their own header.
//
// The game cannot run without its art: a missing file, a short entry or an
// entry that breaks its format ends the program with one line naming the
// file and the offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files.h"

constexpr int kResourceFileCount = 13;
constexpr int kUserResourceFile = 11;
constexpr int kOriginResourceFile = 12;

// Entries 0 .. 10 all name "QX_E.RSC", 11 "USER_E.RSC", 12 "ORIGIN_E.RSC".
// Callers pass an entry of this table as the file of every load.
extern const char* const g_resource_files[kResourceFileCount];
constexpr const char* kMainResourceFile = "QX_E.RSC";

// Ends the program: "korvanta: QX_E.RSC at offset 0x9C4F5B: <problem>".
[[noreturn]] void fail_resource(const char* file, uint64_t offset, const char* problem, ...)
    __attribute__((format(printf, 3, 4)));

// One resource file, open for one load: bounded reads that end the program
// when the file is missing or ends early. Reports refer to `origin`, the
// offset the caller asked for. The file itself stays open between loads
// while its name still leads to it.
struct ResourceReader {
    const char* file;
    uint64_t origin;
    plat::OpenedFile opened;

    ResourceReader(const char* file, uint64_t origin);
    ~ResourceReader();
    ResourceReader(const ResourceReader&) = delete;
    ResourceReader& operator=(const ResourceReader&) = delete;

    void read(uint64_t offset, void* out, size_t n, const char* what);
    // Reads at most n bytes at the offset in one read; fewer at the file's end.
    size_t read_up_to(uint64_t offset, void* out, size_t n);
    // The file's size in bytes.
    uint64_t size();
    int32_t read_i32(uint64_t offset, const char* what);
    [[noreturn]] void fail(const char* problem) const;
};

// The content of the sized entry at offset; its size must lie between
// min_size and max_size.
// The same into a list the caller keeps (its earlier bytes replaced whole).
void read_resource_entry_into(std::vector<uint8_t>& content, const char* file, uint32_t offset, size_t min_size,
                              size_t max_size, const char* what);
std::vector<uint8_t> read_resource_entry(const char* file, uint32_t offset, size_t min_size, size_t max_size,
                                         const char* what);

// Copies the entry's bytes into the destination, which holds capacity bytes.
void load_raw_resource_entry(void* dst, size_t capacity, const char* file, uint32_t offset);

// Start-up, before anything is written: QX_E.RSC, USER_E.RSC and
// ORIGIN_E.RSC hold the last entry of their layout whole, so every entry
// the screens read lies inside them; else the start ends with one line
// naming the file.
void check_resource_files_at_startup();
