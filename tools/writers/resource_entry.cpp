/*
 * make_sized_entry puts a le32 byte count in front of the content, so 3 bytes of content become 03
 * 00 00 00 and then those bytes. write_bytes_at patches bytes in place at an absolute offset of a
 * resource file.
 */
#include "tools/writers/resource_entry.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace writers {

Bytes make_sized_entry(const Bytes& content) {
    Bytes out;
    out.reserve(content.size() + 4);
    append_le32(out, static_cast<uint32_t>(content.size()));
    append_bytes(out, content);
    return out;
}

bool write_bytes_at(const std::filesystem::path& file, uint64_t offset, const Bytes& bytes, std::string* error) {
    // Opening with "r+b" first keeps the existing contents. Only when that open fails does "w+b"
    // create the file.
    std::FILE* f = std::fopen(file.c_str(), "r+b");
    if (!f) f = std::fopen(file.c_str(), "w+b");
    bool ok = f && fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0 &&
              std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes buffered data, so a failing close counts as a failed write.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok && error) *error = file.string() + ": cannot write at " + std::to_string(offset) + ": " + std::strerror(errno);
    return ok;
}

} // namespace writers
