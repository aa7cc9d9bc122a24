/*
 * Little-endian packing: the low byte goes first. For example, append_le32 turns 0x12345678 into
 * 78 56 34 12, and read_le32 rebuilds it from four bytes at p. The reads need 2 or 4 readable
 * bytes at p.
 */
#include "tools/writers/bytes.h"

namespace writers {

void append_le16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void append_le32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void append_bytes(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

void append_bytes(Bytes& out, const uint8_t* p, size_t n) { out.insert(out.end(), p, p + n); }

uint32_t read_le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t read_le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

} // namespace writers
