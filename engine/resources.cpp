/*
 * Loads and checks entries of the game's resource files, where each entry is found by its absolute
 * offset. A ResourceReader holds one open file for a single load and ends the program on any short
 * read, naming the offset the caller asked for. read_resource_entry_into reads a sized entry's
 * 32-bit size word, checks it against the caller's bounds, then reads that many bytes just after
 * it. The start-up check first makes sure each file holds its layout's last entry, then checks
 * every catalogued entry's header.
 */
#include "engine/resources.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/resource_catalogue.h"
#include "content/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"

// Indices 0 to 10 all name the main file; 11 and 12 line up with kUserResourceFile and
// kOriginResourceFile.
const char* const g_resource_files[kResourceFileCount] = {
    "QX_E.RSC", "QX_E.RSC", "QX_E.RSC", "QX_E.RSC", "QX_E.RSC",   "QX_E.RSC",    "QX_E.RSC",
    "QX_E.RSC", "QX_E.RSC", "QX_E.RSC", "QX_E.RSC", "USER_E.RSC", "ORIGIN_E.RSC"};

// The problem text is formatted into a 256-byte buffer, so longer text is cut short before the
// fatal line is written.
void fail_resource(const char* file, uint64_t offset, const char* problem, ...) {
    char text[256];
    va_list args;
    va_start(args, problem);
    std::vsnprintf(text, sizeof text, problem, args);
    va_end(args);
    // Nothing can run without its art.
    plat::fatal("%s at offset 0x%llX: %s", file, static_cast<unsigned long long>(offset), text);
}

// The file stays open between loads: a screen's build loads dozens of
// entries, and finding, opening, seeking in and closing the file for each
// cost more than reading them.
ResourceReader::ResourceReader(const char* f, uint64_t o) : file(f), origin(o), opened(plat::open_kept_file(f)) {
    // The report names the origin offset, so a missing file is reported against the entry that was
    // being loaded.
    if (!opened) fail("the resource file is missing");
}

ResourceReader::~ResourceReader() { plat::close_unless_kept(opened); }

void ResourceReader::read(uint64_t offset, void* out, size_t n, const char* what) {
    // A zero-length read returns without touching the file, so a sized entry of 0 bytes loads as
    // empty content.
    if (n == 0) return;
    // The offset is rejected if offset + n would pass INT64_MAX; for example, n = 4 at offset
    // INT64_MAX - 3 fails without reading.
    if (offset > static_cast<uint64_t>(INT64_MAX) - n || plat::read_opened_file(opened, offset, out, n) != n)
        fail_resource(file, origin, "%s ends early (%zu bytes at 0x%llX)", what, n,
                      static_cast<unsigned long long>(offset));
}

// Unlike read, a zero, overflowing or short request returns a count (0 or fewer than n) instead of
// ending the program.
size_t ResourceReader::read_up_to(uint64_t offset, void* out, size_t n) {
    if (n == 0 || offset > static_cast<uint64_t>(INT64_MAX) - n) return 0;
    return plat::read_opened_file(opened, offset, out, n);
}

uint64_t ResourceReader::size() { return plat::opened_file_size(opened); }

int32_t ResourceReader::read_i32(uint64_t offset, const char* what) {
    uint8_t bytes[4];
    read(offset, bytes, 4, what);
    // The word is decoded as little-endian and signed, so a stored 0xFFFFFFFF reads as -1.
    return plat::get_le32(bytes);
}

// Passing the text through "%s" keeps any '%' inside the problem from being read as a format
// directive.
void ResourceReader::fail(const char* problem) const { fail_resource(file, origin, "%s", problem); }

std::vector<uint8_t> read_resource_entry(const char* file, uint32_t offset, size_t min_size, size_t max_size,
                                         const char* what) {
    std::vector<uint8_t> content;
    read_resource_entry_into(content, file, offset, min_size, max_size, what);
    return content;
}

void read_resource_entry_into(std::vector<uint8_t>& content, const char* file, uint32_t offset, size_t min_size,
                              size_t max_size, const char* what) {
    ResourceReader reader(file, offset);
    int32_t size = reader.read_i32(offset, what);
    // The negative test comes first, so a size of -1 is never cast to a huge size_t. A palette
    // read with min = max = 768 and a size of 700 gives "entry of 700 bytes, expected 768".
    if (size < 0 || static_cast<size_t>(size) < min_size || static_cast<size_t>(size) > max_size) {
        if (min_size == max_size)
            fail_resource(file, offset, "%s entry of %d bytes, expected %zu", what, size, min_size);
        // fail_resource does not return, so this line runs only when min_size and max_size differ.
        fail_resource(file, offset, "%s entry of %d bytes, expected %zu to %zu", what, size, min_size, max_size);
    }
    content.resize(static_cast<size_t>(size));
    // The content starts just past the size word; widening to 64 bits keeps offset + 4 from
    // wrapping near 4 GiB.
    reader.read(uint64_t{offset} + 4, content.data(), content.size(), what);
}

void load_raw_resource_entry(void* dst, size_t capacity, const char* file, uint32_t offset) {
    // The capacity is the upper bound, so an entry larger than the destination ends the program
    // before anything is copied.
    std::vector<uint8_t> content = read_resource_entry(file, offset, 0, capacity, "raw");
    if (!content.empty()) std::memcpy(dst, content.data(), content.size());
}

namespace {

// Entries lie one after another up to the layout's last: a file that holds
// that one whole holds them all (the editors write theirs in place).
void check_resource_file(const char* file, const rsc::LayoutEnd& end) {
    const int64_t size = plat::file_size(file);
    if (size <= 0) plat::fatal("%s is missing or empty; the game cannot start without it", file);
    // A file of exactly end.offset bytes fails too, because the last entry would begin at the
    // file's end.
    if (static_cast<uint64_t>(size) <= end.offset)
        plat::fatal("%s ends at byte %lld, before its last entry at offset 0x%X; the game cannot start without it",
                    file, static_cast<long long>(size), end.offset);
    if (end.sized) {
        // With the file's size as the maximum, the size word cannot claim more than the file, and
        // a short read of the content fails in read.
        read_resource_entry(file, end.offset, 0, static_cast<size_t>(size), "last entry");
        return;
    }
    // The sprite set is loaded into a throwaway element only for its checks; its frames are
    // released straight after.
    ScreenElement scratch{};
    load_sprite_set_from(scratch, file, end.offset, 0);
    free_element_frames(scratch, kMaxElementFrames);
}

} // namespace

void check_resource_files_at_startup() {
    check_resource_file(g_resource_files[0], rsc::layout_end_main);
    check_resource_file(g_resource_files[kUserResourceFile], rsc::layout_end_user);
    check_resource_file(g_resource_files[kOriginResourceFile], rsc::layout_end_user);
    // Then every entry's header: the editors write pictures into USER_E.RSC
    // in place, and a file of full length may be damaged anywhere.
    check_resource_entries(g_resource_files[0], rsc::catalogue_main);
    // Each of the two files is checked against both the user catalogue and the origin catalogue.
    check_resource_entries(g_resource_files[kUserResourceFile], rsc::catalogue_user);
    check_resource_entries(g_resource_files[kUserResourceFile], rsc::catalogue_origin);
    check_resource_entries(g_resource_files[kOriginResourceFile], rsc::catalogue_origin);
    check_resource_entries(g_resource_files[kOriginResourceFile], rsc::catalogue_user);
}
