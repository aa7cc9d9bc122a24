// Byte buffers of the writers: little-endian fields appended to a vector.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace writers {

using Bytes = std::vector<uint8_t>;

void append_le16(Bytes& out, uint16_t v);
void append_le32(Bytes& out, uint32_t v);
void append_bytes(Bytes& out, const Bytes& more);
void append_bytes(Bytes& out, const uint8_t* p, size_t n);

uint32_t read_le32(const uint8_t* p);
uint16_t read_le16(const uint8_t* p);

} // namespace writers
