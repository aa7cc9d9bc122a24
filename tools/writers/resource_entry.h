// Resource entries. A resource file has no index: each entry lies at an
// absolute byte offset the code knows. Pictures, palettes, samples and raw
// blocks are stored as [u32 size][content]; sprite sets (glyph sets and
// coded fonts included) start right at their offset with their own header,
// without a size word, as the sprite loaders and the editors' picture store
// read and write them.
#pragma once
#include <filesystem>
#include <string>

#include "tools/writers/bytes.h"

namespace writers {

// [u32 size][content].
Bytes make_sized_entry(const Bytes& content);

// Writes bytes at an absolute offset of a file, creating the file when it
// does not exist and keeping what else it holds (gaps stay sparse). Returns
// false and fills error when the file cannot be written.
bool write_bytes_at(const std::filesystem::path& file, uint64_t offset, const Bytes& bytes,
                    std::string* error = nullptr);

} // namespace writers
