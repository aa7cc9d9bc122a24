/*
 * Decodes a run-length-coded 8-bit PCX picture into a caller's buffer, checking the header before
 * any pixel is written. The header's corners give width and height. The put step spreads each run
 * across lines of bytes-per-line and drops pad bytes, so dst comes out packed at the picture's
 * width.
 */
#include "engine/pcx.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

const char* decode_pcx_picture(const uint8_t* data, size_t n, uint8_t* dst, size_t capacity, int32_t& width,
                               int32_t& height) {
    width = height = 0;
    if (n < kPcxHeaderBytes) return "picture shorter than its header";
    // In the PCX header, byte 3 is bits per pixel and byte 65 the plane count.
    if (data[3] != 8 || data[65] != 1) return "not an 8-bit single-plane picture";
    int32_t x_min = plat::get_le16(data + 4), y_min = plat::get_le16(data + 6);
    int32_t x_max = plat::get_le16(data + 8), y_max = plat::get_le16(data + 10);
    int32_t line_bytes = plat::get_le16(data + 66);
    if (x_max < x_min || y_max < y_min) return "picture corners out of order";
    int32_t w = x_max - x_min + 1, h = y_max - y_min + 1;
    if (line_bytes == 0) line_bytes = w;
    if (line_bytes < w) return "bytes per line below the picture width";
    // Checked in 64 bits so w x h cannot wrap; row advances by w per line, so w x h bytes is all
    // the decode ever writes.
    if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > capacity) return "picture larger than its buffer";

    const uint64_t total = static_cast<uint64_t>(line_bytes) * static_cast<uint64_t>(h);
    uint64_t k = 0;   // pixels passed, pad bytes included
    // Where pixel k lands: its column on the line (pad bytes past the width
    // land nowhere) and the line's start in dst, kept as k advances.
    int32_t column = 0;
    uint8_t* row = dst;
    size_t pos = kPcxHeaderBytes;
    auto put = [&](uint8_t value, uint32_t count) {
        const uint64_t left = total - k;
        uint32_t n = count < left ? count : static_cast<uint32_t>(left);
        k += n;
        while (n > 0) {
            // Each pass covers at most the rest of the current line: at column 2 of a 4-byte line,
            // a run of 5 writes 2, wraps, then writes 3 on the next line.
            const int32_t run = static_cast<int32_t>(std::min<uint32_t>(n, static_cast<uint32_t>(line_bytes - column)));
            if (column < w) std::memset(row + column, value, static_cast<size_t>(std::min(run, w - column)));
            column += run;
            n -= static_cast<uint32_t>(run);
            if (column == line_bytes) {
                column = 0;
                row += w;
            }
        }
    };
    while (k < total) {
        if (pos >= n) return "picture data ends early";
        uint8_t b = data[pos++];
        if (b >= 0xC0) {
            if (pos >= n) return "picture data ends early";
            // A count byte of exactly C0h gives a run of zero, which advances nothing.
            put(data[pos++], b & 0x3Fu);
        } else {
            put(b, 1);
        }
    }
    width = w;
    height = h;
    return nullptr;
}
