// Files under the game folder, named as the game names them: DOS paths with
// backslashes and any case ("save\QX.CFG", "DATA97_E\TEAMS.DAT"). One helper
// maps them: each component is matched case-insensitively; components that
// do not exist yet are created in upper case.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

void set_root(const std::filesystem::path& dir);
const std::filesystem::path& root();

// Host path of a DOS path under the game folder. Absolute host paths pass
// through unchanged (the editors' picture import picks files anywhere).
std::filesystem::path path(std::string_view dos);

bool file_exists(std::string_view dos);
// Size in bytes, or -1 when missing.
int64_t file_size(std::string_view dos);

enum class ReadResult { Ok, Missing, Short };
// Reads exactly n bytes at offset; Short when the file ends before.
ReadResult read_at(std::string_view dos, uint64_t offset, void* buf, size_t n);
// Reads a whole file of at most max_bytes; false when missing or larger.
bool read_whole(std::string_view dos, std::vector<uint8_t>& out, size_t max_bytes);
// A file read again and again (the resource files) stays open between its
// loads while its name still leads to that very file: a file replaced
// (written through a rename, removed and written again) is opened again, one
// changed in place is read as it is now. Only a name found as it is written
// is kept open (one found in another case would hide a file written later
// under the exact name); the others are closed after their load.
struct OpenedFile {
    int descriptor = -1;
    bool kept = false;
    explicit operator bool() const { return descriptor >= 0; }
};
// The open file, or none when it is missing.
OpenedFile open_kept_file(std::string_view dos);
// A file opened for a few reads in a row (each record of a table): its name
// is looked up once; close it with close_unless_kept.
OpenedFile open_file(std::string_view dos);
// Closes a file that is not kept open.
void close_unless_kept(OpenedFile& file);
// Reads up to n bytes at the offset, fewer only at the file's end.
size_t read_opened_file(const OpenedFile& file, uint64_t offset, void* buf, size_t n);
// Reads n bytes at the offset, as read_at does, from a file opened before
// (Missing when it could not be opened).
ReadResult read_opened_at(const OpenedFile& file, uint64_t offset, void* buf, size_t n);
uint64_t opened_file_size(const OpenedFile& file);
// Closes the files kept open.
void reset_kept_files();
// Writes a file through a temporary file and a rename, so that a crash never
// leaves it half written. Creates missing folders.
bool write_atomic(std::string_view dos, const void* data, size_t n);
// Removes what write_atomic of dos leaves behind when the program is killed
// while writing; true when there was such a file.
bool remove_temporary(std::string_view dos);
bool remove_file(std::string_view dos);

// DOS wildcard match ('?' one character, '*' any run; "*.*" matches names
// without a dot too), without regard to case.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);
// Files in the pattern's folder whose names match its last component.
std::vector<std::filesystem::path> list_matching(std::string_view dos_pattern);
int remove_matching(std::string_view dos_pattern);

// Little-endian fields of on-disk records.
inline int32_t get_le32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
inline uint16_t get_le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline void put_le32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}
inline void put_le16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// A bounded cursor over bytes: every read checks the end and sets ok = false
// instead of reading past it.
struct ByteReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    bool ok = true;

    ByteReader(const uint8_t* d, size_t n) : data(d), size(n) {}
    size_t left() const { return pos <= size ? size - pos : 0; }
    bool need(size_t n) {
        if (!ok || n > left()) {
            ok = false;
            return false;
        }
        return true;
    }
    uint8_t u8() { return need(1) ? data[pos++] : 0; }
    uint16_t u16() {
        if (!need(2)) return 0;
        uint16_t v = get_le16(data + pos);
        pos += 2;
        return v;
    }
    int32_t i32() {
        if (!need(4)) return 0;
        int32_t v = get_le32(data + pos);
        pos += 4;
        return v;
    }
    bool bytes(void* out, size_t n) {
        if (!need(n)) return false;
        std::memcpy(out, data + pos, n);
        pos += n;
        return true;
    }
    bool skip(size_t n) {
        if (!need(n)) return false;
        pos += n;
        return true;
    }
};

} // namespace plat
