// A bounded little-endian reader over bytes, for the kit's file readers.
// Every read checks the remaining length; a failed read sets `failed` and
// gives zero.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace k3d {

struct ByteSpan {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    bool failed = false;

    size_t remaining() const { return size - pos; }
    bool take(size_t n) {
        if (failed || n > remaining()) {
            failed = true;
            return false;
        }
        pos += n;
        return true;
    }
    uint8_t u8() { return take(1) ? data[pos - 1] : 0; }
    uint16_t u16() {
        if (!take(2)) return 0;
        return static_cast<uint16_t>(data[pos - 2] | data[pos - 1] << 8);
    }
    uint32_t u32() {
        if (!take(4)) return 0;
        const uint8_t* p = data + pos - 4;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    float f32() {
        const uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    // A 32-byte name field; false (and failed) when it holds no NUL.
    bool name(std::string& out) {
        if (!take(32)) return false;
        const char* p = reinterpret_cast<const char*>(data + pos - 32);
        const void* nul = std::memchr(p, 0, 32);
        if (!nul) {
            failed = true;
            return false;
        }
        out.assign(p, static_cast<const char*>(nul));
        return true;
    }
    // The magic, the version (kit_file_version) and the reserved word.
    bool header(const char magic[4], uint16_t version) {
        if (!take(8)) return false;
        const uint8_t* p = data + pos - 8;
        return std::memcmp(p, magic, 4) == 0 && (p[4] | p[5] << 8) == version;
    }
};

} // namespace k3d
