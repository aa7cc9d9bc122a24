/*
 * Checks that each catalogued entry of a resource file lies whole inside the file and has a size
 * its loader accepts, stopping with a fatal message naming file, entry and offset otherwise. An
 * EntryReader holds the opened file and a 4 KB window of it, so neighbouring size words come from
 * few reads; check_sized handles palettes, pictures and other sized entries, and check_sprite_set
 * walks a sprite set's frames.
 */
#include "engine/resource_catalogue.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/pcx.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

constexpr int64_t kPaletteEntryBytes = 768;
constexpr int64_t kSpriteHeaderBytes = 16;
// A set's header and its first frames' size words come in one read; a
// frame beyond it is read alone.
constexpr size_t kWindowBytes = 4096;

struct EntryReader {
    const char* file;
    const CatalogueEntry* entry;
    const plat::OpenedFile& opened;
    uint64_t file_size;
    std::vector<uint8_t> window;
    // window_at and window_bytes describe what window holds; both start at zero, so the first word
    // always triggers a read.
    uint64_t window_at = 0;
    size_t window_bytes = 0;

    [[noreturn]] void refuse(const char* format, ...) const __attribute__((format(printf, 2, 3))) {
        char text[200];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        plat::fatal("%s: entry %s at offset 0x%X: %s; the game cannot start without it", file, entry->name,
                    entry->offset, text);
    }

    // The 32-bit word at the offset, or the refusal naming what ends early.
    int32_t word(uint64_t at, const char* what) {
        if (at + 4 > file_size) refuse("%s at 0x%llX lies past the file's end", what, static_cast<unsigned long long>(at));
        // A new window is read starting at the word whenever the word is not wholly inside the
        // current one; near the file's end the read may return fewer bytes, and fewer than 4
        // refuses.
        if (at < window_at || at + 4 > window_at + window_bytes) {
            window.resize(kWindowBytes);
            window_at = at;
            window_bytes = plat::read_opened_file(opened, at, window.data(), kWindowBytes);
            if (window_bytes < 4) refuse("%s at 0x%llX cannot be read", what, static_cast<unsigned long long>(at));
        }
        return plat::get_le32(window.data() + (at - window_at));
    }
};

void check_sized(EntryReader& r) {
    const uint64_t at = r.entry->offset;
    // A size word of at least 1 is followed by that many bytes inside the file: an entry at 0x100
    // of 768 bytes needs a file of at least 0x404 bytes.
    const int64_t size = r.word(at, "the size word");
    if (size < 1) r.refuse("an entry of %lld bytes", static_cast<long long>(size));
    if (at + 4 + static_cast<uint64_t>(size) > r.file_size)
        r.refuse("an entry of %lld bytes runs past the file's end", static_cast<long long>(size));
    if (r.entry->kind == CatalogueKind::palette && size != kPaletteEntryBytes)
        r.refuse("a palette of %lld bytes, not %lld", static_cast<long long>(size),
                 static_cast<long long>(kPaletteEntryBytes));
    if (r.entry->kind == CatalogueKind::picture && size < static_cast<int64_t>(kPcxHeaderBytes))
        r.refuse("a picture of %lld bytes has no room for its header", static_cast<long long>(size));
}

// As the set loader takes a set from its first frame: its flag, size and
// count, then every frame's size against them.
void check_sprite_set(EntryReader& r) {
    const uint64_t at = r.entry->offset;
    const int32_t opaque = r.word(at, "the sprite set's header"), width = r.word(at + 4, "the sprite set's header");
    const int32_t height = r.word(at + 8, "the sprite set's header"), count = r.word(at + 12, "the sprite set's header");
    if (opaque != 0 && opaque != 1) r.refuse("sprite set with opaque flag %d", opaque);
    if (width < 1 || width > kMaxSpriteWidth || height < 1 || height > kMaxSpriteHeight)
        r.refuse("sprite set of %d x %d pixels", width, height);
    if (count < 0 || count > kMaxElementFrames) r.refuse("sprite set of %d frames", count);
    // raw is the frame's pixel count; coded allows 1.5 bytes per pixel plus 2 per line, so a 10 x
    // 4 set accepts coded frames of 4 to 68 bytes.
    const int64_t raw = int64_t{width} * height, coded = (int64_t{width} * 3 / 2 + 2) * height;
    uint64_t frame_at = at + kSpriteHeaderBytes;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t size = r.word(frame_at, "a frame's size word");
        // An opaque set's frames must be exactly raw; a coded set's must lie between height and
        // coded bytes.
        if (opaque ? size != raw : size < height || size > coded)
            r.refuse("frame %d of %d bytes does not suit %d x %d %s pixels", i, size, width, height,
                     opaque ? "raw" : "coded");
        // Each frame is a 4-byte size word followed by size bytes, with the next size word right
        // after.
        frame_at += 4 + static_cast<uint64_t>(size);
        if (frame_at > r.file_size) r.refuse("frame %d runs past the file's end", i);
    }
}

} // namespace

void check_resource_entries(const char* file, std::span<const CatalogueEntry> entries) {
    // Closed however the check ends (a refusal may be caught: the fuzz targets').
    struct Opened {
        plat::OpenedFile file;
        ~Opened() { plat::close_unless_kept(file); }
    } opened{plat::open_file(file)};
    if (!opened.file) plat::fatal("%s is missing or cannot be read; the game cannot start without it", file);
    // The entry pointer is set for each entry before any check runs, since refuse names it.
    EntryReader r{file, nullptr, opened.file, plat::opened_file_size(opened.file), {}, 0, 0};
    for (const CatalogueEntry& e : entries) {
        r.entry = &e;
        if (e.kind == CatalogueKind::sprites) check_sprite_set(r);
        else check_sized(r);
    }
}
