/*
 * Serves game files from a single archive whose index maps a directory and a name to an offset and
 * size within it. load_archive_index reads the header and then exactly the index it announces;
 * parse_archive_index checks it, and only a valid index fills the global entry and directory
 * lists. archive_open_read sends paths under 3D to the archive, each open entry getting a slot
 * with its own FILE* seeked to its data, and other paths to plain disk streams. The archive_*
 * functions then bound every slot read by the entry's size, and install_archive_filesystem puts
 * them in a function table. read_archive_file reads a whole file, and read_kept_archive_file
 * shares archive entries already read. The index must be loaded before any lookup finds anything.
 */
#include "view3d/archive_files.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"

std::vector<ArchiveEntry> g_archive_entries;
std::vector<std::string> g_archive_directories;
// Slot 0 is never handed out; slot handles use indices 1 to kArchiveSlotCount - 1.
ArchiveSlot g_archive_slots[kArchiveSlotCount];
ArchiveFilesystem g_archive_filesystem;
const char* g_data_root = ".\\";

namespace {

bool g_archive_index_read = false;

// read_kept_archive_file's entries by their data's offset and size (equal
// files share their data), and their bytes in all.
constexpr size_t kKeptBytesLimit = 32u << 20;
// Keyed by offset and size rather than by name, so two names pointing at the same data share one
// buffer.
std::map<std::pair<int32_t, int32_t>, std::shared_ptr<const std::vector<uint8_t>>> g_kept_entries;
size_t g_kept_bytes = 0;

void reset_kept_archive_entries() {
    g_kept_entries.clear();
    g_kept_bytes = 0;
}

// A case-insensitive comparison that folds only ASCII A-Z.
bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Splits a path into the archive's directory and file name; false when the
// path is not under the 3D tree (a plain file).
bool classify_path(std::string_view name, std::string& directory, std::string& file) {
    // Names starting SOFT or VESA, in any case, are looked up whole in 3D\BDD. For example,
    // "vesa.drv" becomes directory 3D\BDD and file vesa.drv.
    if (name.size() >= 4 && (same_text(name.substr(0, 4), "SOFT") || same_text(name.substr(0, 4), "VESA"))) {
        directory = "3D\\BDD";
        file = name;
        return true;
    }
    // A leading "." and any backslashes after it are dropped, so ".\3D\ANIM\Cam1.brm" is looked up
    // as "3D\ANIM\Cam1.brm".
    if (!name.empty() && name[0] == '.') {
        name.remove_prefix(1);
        while (!name.empty() && name[0] == '\\') name.remove_prefix(1);
    }
    // The split is at the last backslash before the first dot. For "3D\ANIM\Cam1.brm", the dot is
    // at 12 and the backslash at 7, giving directory "3D\ANIM" and file "Cam1.brm".
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return false;
    const size_t slash = name.rfind('\\', dot);
    if (slash == std::string_view::npos) return false;
    // The directory must be at least two characters long and start with "3D", in any case.
    if (slash < 2 || !same_text(name.substr(0, 2), "3D")) return false;
    directory = name.substr(0, slash);
    file = name.substr(slash + 1);
    return true;
}

std::FILE* open_plain(const char* name, const char* mode) {
    return std::fopen(plat::path(name).string().c_str(), mode);
}

// Returns a slot only for a slot handle whose index is in range and whose stream is open.
ArchiveSlot* slot_of(const ArchiveHandle& h) {
    if (h.kind != ArchiveHandle::Kind::Slot || h.slot < 1 || h.slot >= kArchiveSlotCount) return nullptr;
    ArchiveSlot& s = g_archive_slots[h.slot];
    return s.stream ? &s : nullptr;
}

// The bytes of the entry not yet read, never below zero.
int32_t slot_left(const ArchiveSlot& s) { return std::max(0, s.size - s.position); }

} // namespace

// out is emptied first, so any failure leaves it empty. The result is an error text, or an empty
// string on success.
std::string parse_archive_index(const uint8_t* data, size_t size, uint64_t file_size, ArchiveIndex& out) {
    out = {};
    if (size < kArchiveHeaderSize) return "too short for its index";
    const int32_t entries = plat::get_le32(data);
    const int32_t directories = plat::get_le32(data + 4);
    if (entries < 0 || directories < 0) return "negative entry or directory count";
    // The race scenes, the textures and the renderer's drivers all lie in
    // it: an archive of no entries is no archive.
    if (entries == 0) return "holds no entries";
    if (directories > kMaxArchiveDirectories) return "more than 100 directories";
    // The size is computed in 64 bits, so huge counts cannot overflow before they are compared.
    const uint64_t index_size = kArchiveHeaderSize + uint64_t(entries) * kArchiveEntrySize +
                                uint64_t(directories) * kArchiveDirectoryNameSize;
    // The announced index must lie both within the bytes supplied and within the file.
    if (index_size > size || index_size > file_size) return "shorter than its index";
    ArchiveIndex index;
    index.entries.resize(static_cast<size_t>(entries));
    // The entries are copied byte for byte, so ArchiveEntry must lay out exactly kArchiveEntrySize
    // bytes per entry.
    if (entries > 0) std::memcpy(index.entries.data(), data + kArchiveHeaderSize, size_t(entries) * kArchiveEntrySize);
    const uint8_t* names = data + kArchiveHeaderSize + size_t(entries) * kArchiveEntrySize;
    for (int32_t d = 0; d < directories; ++d) {
        const char* p = reinterpret_cast<const char*>(names + size_t(d) * kArchiveDirectoryNameSize);
        // Each name must end inside its fixed-size field.
        const void* nul = std::memchr(p, 0, kArchiveDirectoryNameSize);
        if (!nul) return "directory " + std::to_string(d) + " has no terminated name";
        index.directories.emplace_back(p, static_cast<const char*>(nul));
        // A lookup finds the first of equal names: entries under a second
        // copy could never be opened.
        for (int32_t e = 0; e < d; ++e)
            if (same_text(index.directories[size_t(e)], index.directories.back()))
                return "directory " + std::to_string(d) + " (" + index.directories.back() + ") repeats directory " +
                       std::to_string(e);
    }
    for (size_t i = 0; i < index.entries.size(); ++i) {
        ArchiveEntry& e = index.entries[i];
        const std::string which = "entry " + std::to_string(i);
        // A terminated name keeps the same_text lookups and the message concatenations within the
        // field.
        if (!std::memchr(e.name, 0, kArchiveFileNameSize)) return which + " has no terminated name";
        if (e.directory < 0 || e.directory >= directories) return which + " (" + e.name + ") names no directory";
        // The end of each entry's data is checked in 64 bits against the file's size.
        if (e.offset < 0 || e.size < 0 || uint64_t(e.offset) + uint64_t(e.size) > file_size)
            return which + " (" + e.name + ") lies outside the file";
    }
    out = std::move(index);
    return "";
}

std::string load_archive_index() {
    // The index is read once; later calls succeed at once until release_archive_index clears the
    // flag.
    if (g_archive_index_read) return "";
    const int64_t file_size = plat::file_size(kArchiveFileName);
    if (file_size < 0) return "missing";
    // The header first, then exactly the index it announces.
    uint8_t header[kArchiveHeaderSize];
    if (plat::read_at(kArchiveFileName, 0, header, sizeof header) != plat::ReadResult::Ok)
        return "too short for its index";
    // Exactly the index the header announces, when its counts are sane;
    // otherwise the header alone, which the checks refuse.
    const int32_t entries = plat::get_le32(header);
    const int32_t directories = plat::get_le32(header + 4);
    std::vector<uint8_t> bytes(header, header + sizeof header);
    // When the counts are negative, there are too many directories, or the index is bigger than
    // the file, only the header is passed on, and the parser's checks then refuse it.
    if (entries >= 0 && directories >= 0 && directories <= kMaxArchiveDirectories) {
        const uint64_t index_size = kArchiveHeaderSize + uint64_t(entries) * kArchiveEntrySize +
                                    uint64_t(directories) * kArchiveDirectoryNameSize;
        if (index_size <= uint64_t(file_size)) {
            bytes.resize(index_size);
            if (plat::read_at(kArchiveFileName, 0, bytes.data(), bytes.size()) != plat::ReadResult::Ok)
                return "shorter than its index";
        }
    }
    ArchiveIndex index;
    const std::string error = parse_archive_index(bytes.data(), bytes.size(), uint64_t(file_size), index);
    if (!error.empty()) return error;
    // The globals change only after the whole index has passed. Every slot is cleared, so no
    // handle from before stays valid.
    g_archive_entries = std::move(index.entries);
    g_archive_directories = std::move(index.directories);
    for (ArchiveSlot& s : g_archive_slots) s = {};
    g_archive_index_read = true;
    plat::trace("archive", "%s %zu entries %zu directories", kArchiveFileName, g_archive_entries.size(),
                g_archive_directories.size());
    return "";
}

void check_archive_at_startup() {
    const std::string error = load_archive_index();
    // Any index error stops the program with the archive's name and the reason.
    if (!error.empty()) plat::fatal("%s: %s", kArchiveFileName, error.c_str());
}

void check_scene_at_startup(const char* scene, const char* named_by) {
    check_archive_at_startup();
    if (scene[0] == '\0')
        plat::fatal("%s: the scene name of %s is empty; the game cannot start without it", kArchiveFileName, named_by);
    // The scene's model and actors, which its view is built from (the
    // cameras, zones and materials only add to it).
    const int32_t directory = find_archive_directory(std::string("3D\\") + scene);
    for (const char* kind : {".MOD", ".ACT"}) {
        const std::string file = std::string(scene) + kind;
        if (directory < 0 || find_archive_entry(directory, file, nullptr) < 0)
            plat::fatal("%s: the scene %s of %s has no file 3D\\%s\\%s; the game cannot start without it",
                        kArchiveFileName, scene, named_by, scene, file.c_str());
    }
}

void install_archive_filesystem() {
    check_archive_at_startup();
    // The index is loaded first, and a fatal error stops startup before the table is installed.
    g_archive_filesystem = {"HWKD_Filesystem", archive_attributes, archive_open_read, archive_open_write,
                            archive_close,     archive_eof,        archive_getchr,    archive_putchr,
                            archive_read,      archive_write,      archive_getline,   archive_putline,
                            archive_advance};
}

void release_archive_index() {
    // Closes every slot's stream. The cache of kept entries is dropped with the index, though
    // buffers already handed out stay alive through their shared pointers.
    for (int32_t i = 1; i < kArchiveSlotCount; ++i) {
        ArchiveHandle h{ArchiveHandle::Kind::Slot, i, nullptr};
        archive_close(h);
    }
    g_archive_entries.clear();
    g_archive_directories.clear();
    g_archive_index_read = false;
    reset_kept_archive_entries();
}

int32_t archive_attributes() { return 31; }

// Returns the first match, or -1 when there is none.
int32_t find_archive_directory(std::string_view directory) {
    for (size_t i = 0; i < g_archive_directories.size(); ++i)
        if (same_text(g_archive_directories[i], directory)) return static_cast<int32_t>(i);
    return -1;
}

// Returns the entry's data offset, not its position in the list, or -1; the size is written only
// when a match is found.
int32_t find_archive_entry(int32_t directory, std::string_view name, int32_t* size) {
    for (const ArchiveEntry& e : g_archive_entries) {
        if (e.directory == directory && same_text(e.name, name)) {
            if (size) *size = e.size;
            return e.offset;
        }
    }
    return -1;
}

ArchiveHandle archive_open_read(const char* name) {
    std::string directory, file;
    // Plain paths get a stream handle with slot 0.
    if (!classify_path(name, directory, file)) {
        std::FILE* f = open_plain(name, "rb");
        return f ? ArchiveHandle{ArchiveHandle::Kind::Stream, 0, f} : ArchiveHandle{};
    }
    // Never the disk for a path under 3D: the archive is the only source.
    const int32_t d = find_archive_directory(directory);
    int32_t size = 0;
    const int32_t offset = d < 0 ? -1 : find_archive_entry(d, file, &size);
    if (offset < 0) {
        plat::trace("archive", "%s not in %s", name, kArchiveFileName);
        return {};
    }
    // Each open entry gets its own FILE* on the archive, seeked to the entry's data, and its
    // position counts from 0 within the entry.
    for (int32_t i = 1; i < kArchiveSlotCount; ++i) {
        ArchiveSlot& s = g_archive_slots[i];
        if (s.stream) continue;
        std::FILE* f = open_plain(kArchiveFileName, "rb");
        if (!f || std::fseek(f, offset, SEEK_SET) != 0) {
            if (f) std::fclose(f);
            plat::trace("archive", "%s cannot be opened for %s", kArchiveFileName, name);
            return {};
        }
        s = {offset, size, 0, f};
        return {ArchiveHandle::Kind::Slot, i, nullptr};
    }
    // When every slot is busy, an empty handle is returned, just as for a missing file.
    plat::trace("archive", "%s: all %d slots in use", name, kArchiveSlotCount - 1);
    return {};
}

// Writes always go to plain files, even for paths under 3D.
ArchiveHandle archive_open_write(const char* name) {
    std::FILE* f = open_plain(name, "wb");
    return f ? ArchiveHandle{ArchiveHandle::Kind::Stream, 0, f} : ArchiveHandle{};
}

// The handle is reset in every case, so closing it twice does nothing more.
void archive_close(ArchiveHandle& handle) {
    if (ArchiveSlot* s = slot_of(handle)) {
        std::fclose(s->stream);
        *s = {};
    } else if (handle.kind == ArchiveHandle::Kind::Stream && handle.stream) {
        std::fclose(handle.stream);
    }
    handle = {};
}

int32_t archive_eof(const ArchiveHandle& handle) {
    if (const ArchiveSlot* s = slot_of(handle)) return s->position >= s->size ? 1 : 0;
    if (handle.kind == ArchiveHandle::Kind::Stream && handle.stream) return std::feof(handle.stream) ? 1 : 0;
    // An empty or unknown handle reads as at its end.
    return 1;
}

int32_t archive_getchr(ArchiveHandle& handle) {
    if (ArchiveSlot* s = slot_of(handle)) {
        if (slot_left(*s) == 0) return EOF;
        ++s->position;
        return std::fgetc(s->stream);
    }
    if (handle.kind == ArchiveHandle::Kind::Stream && handle.stream) return std::fgetc(handle.stream);
    return EOF;
}

int32_t archive_putchr(int32_t c, ArchiveHandle& handle) {
    if (handle.kind != ArchiveHandle::Kind::Stream || !handle.stream) return EOF;
    return std::fputc(c, handle.stream);
}

size_t archive_read(void* buffer, size_t size, size_t count, ArchiveHandle& handle) {
    if (size == 0 || count == 0) return 0;
    if (ArchiveSlot* s = slot_of(handle)) {
        // Whole items only, and never past the entry's end.
        const size_t items = std::min(count, size_t(slot_left(*s)) / size);
        const size_t got = std::fread(buffer, 1, items * size, s->stream);
        s->position += static_cast<int32_t>(got);
        return got / size;
    }
    if (handle.kind == ArchiveHandle::Kind::Stream && handle.stream) return std::fread(buffer, size, count, handle.stream);
    return 0;
}

size_t archive_write(const void* buffer, size_t size, size_t count, ArchiveHandle& handle) {
    if (handle.kind != ArchiveHandle::Kind::Stream || !handle.stream) return 0;
    return std::fwrite(buffer, size, count, handle.stream);
}

// Reads at most length - 1 characters, keeping a newline if one is reached, and always terminates
// the buffer. The result is 1 when any character was read.
int32_t archive_getline(char* buffer, size_t length, ArchiveHandle& handle) {
    if (!buffer || length < 2) return 0;
    if (ArchiveSlot* s = slot_of(handle)) {
        size_t n = 0;
        while (n + 1 < length && slot_left(*s) > 0) {
            const int c = std::fgetc(s->stream);
            if (c == EOF) break;
            ++s->position;
            buffer[n++] = static_cast<char>(c);
            if (c == '\n') break;
        }
        buffer[n] = 0;
        return n > 0 ? 1 : 0;
    }
    if (handle.kind == ArchiveHandle::Kind::Stream && handle.stream)
        return std::fgets(buffer, static_cast<int>(std::min<size_t>(length, 1 << 30)), handle.stream) ? 1 : 0;
    return 0;
}

int32_t archive_putline(const char* text, ArchiveHandle& handle) {
    if (handle.kind != ArchiveHandle::Kind::Stream || !handle.stream) return EOF;
    return std::fputs(text, handle.stream);
}

int32_t archive_advance(size_t count, ArchiveHandle& handle) {
    if (ArchiveSlot* s = slot_of(handle)) {
        // Stops at the entry's end, and returns fseek's result.
        const int32_t step = static_cast<int32_t>(std::min(count, size_t(slot_left(*s))));
        s->position += step;
        return std::fseek(s->stream, step, SEEK_CUR);
    }
    if (handle.kind == ArchiveHandle::Kind::Stream && handle.stream)
        return std::fseek(handle.stream, static_cast<long>(count), SEEK_CUR);
    return -1;
}

bool read_archive_file(const char* name, std::vector<uint8_t>& out, size_t max_bytes) {
    out.clear();
    ArchiveHandle h = archive_open_read(name);
    if (!h) return false;
    if (const ArchiveSlot* s = slot_of(h)) {
        // An entry's size is known: one buffer of that size and one read,
        // not a buffer grown (and copied) chunk by chunk.
        const size_t size = size_t(slot_left(*s));
        // An entry larger than max_bytes fails with out left empty.
        const bool fits = size <= max_bytes;
        if (fits) {
            out.resize(size);
            out.resize(archive_read(out.data(), 1, size, h));
        }
        archive_close(h);
        return fits;
    }
    // Plain streams are read in 4096-byte chunks; going past max_bytes fails and empties out.
    uint8_t chunk[4096];
    bool ok = true;
    for (;;) {
        const size_t got = archive_read(chunk, 1, sizeof chunk, h);
        if (got == 0) break;
        if (out.size() + got > max_bytes) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    archive_close(h);
    if (!ok) out.clear();
    return ok;
}

std::shared_ptr<const std::vector<uint8_t>> read_kept_archive_file(const char* name, size_t max_bytes) {
    std::string directory, file;
    int32_t offset = -1, size = 0;
    // Only archive entries can be shared, and only once the index is loaded.
    if (g_archive_index_read && classify_path(name, directory, file)) {
        const int32_t d = find_archive_directory(directory);
        offset = d < 0 ? -1 : find_archive_entry(d, file, &size);
    }
    const std::pair<int32_t, int32_t> key{offset, size};
    // An entry larger than max_bytes skips the cache, so read_archive_file refuses it as it would
    // uncached.
    if (offset >= 0 && size_t(size) <= max_bytes) {
        const auto kept = g_kept_entries.find(key);
        if (kept != g_kept_entries.end()) return kept->second;
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!read_archive_file(name, *bytes, max_bytes)) return nullptr;
    // Plain files and short reads are returned without being kept.
    if (offset < 0 || bytes->size() != size_t(size)) return bytes;
    // Reaching the limit drops the whole cache before this entry is added. For example, 30 MiB
    // kept plus 4 MiB new leaves only the 4 MiB entry. Buffers already returned stay valid through
    // their shared pointers.
    if (g_kept_bytes + bytes->size() > kKeptBytesLimit) reset_kept_archive_entries();
    g_kept_bytes += bytes->size();
    g_kept_entries.emplace(key, bytes);
    return bytes;
}
