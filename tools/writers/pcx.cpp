/*
 * Writes and reads PCX pictures. make_header fills the 128-byte header and encode_line run-length
 * codes one padded line. encode_pcx writes one plane per line and encode_pcx_rgb writes three.
 * decode_pcx accepts only 8-bit single-plane pictures and bounds every read by n.
 */
#include "tools/writers/pcx.h"

#include <cstring>

namespace writers {
namespace pcx_local {

constexpr int kHeaderBytes = 128;

// The window is stored inclusive, so a 320 x 200 picture stores 319 and 199. The planes go in byte
// 65 and bytes per line at 66; all other header bytes stay 0.
Bytes make_header(int width, int height, int planes, int bytes_per_line) {
    Bytes h(kHeaderBytes, 0);
    h[0] = 0x0A;  // manufacturer
    h[1] = 5;     // version 3.0 with a 256-colour palette
    h[2] = 1;     // run-length coding
    h[3] = 8;     // bits per pixel and plane
    auto put16 = [&](int at, int v) {
        h[at] = static_cast<uint8_t>(v);
        h[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(4, 0);
    put16(6, 0);
    put16(8, width - 1);
    put16(10, height - 1);
    put16(12, 72);
    put16(14, 72);
    h[65] = static_cast<uint8_t>(planes);
    put16(66, bytes_per_line);
    put16(68, 1);  // colour palette
    return h;
}

// One line of n bytes, runs of at most 63.
void encode_line(Bytes& out, const uint8_t* line, int n) {
    int i = 0;
    while (i < n) {
        uint8_t v = line[i];
        int run = 1;
        while (i + run < n && run < 63 && line[i + run] == v) ++run;
        // A lone byte of C0h or above must be written as a run of one, or it would read as a
        // marker. For example, 0xC5 becomes C1 C5, and four 7s become C4 07.
        if (run > 1 || v >= 0xC0) {
            out.push_back(static_cast<uint8_t>(0xC0 | run));
        }
        out.push_back(v);
        i += run;
    }
}

// Rounds up to even: 319 gives 320, and 320 stays 320.
int even_line(int width) { return (width + 1) & ~1; }

} // namespace pcx_local

Bytes encode_pcx(const uint8_t* pixels, int width, int height, const uint8_t* palette6) {
    using namespace pcx_local;
    const int bpl = even_line(width);
    Bytes out = make_header(width, height, 1, bpl);
    out.reserve(out.size() + static_cast<size_t>(height) * 16);
    // The padding byte stays 0 because memcpy overwrites only the first width bytes of each line.
    Bytes line(static_cast<size_t>(bpl), 0);
    for (int y = 0; y < height; ++y) {
        std::memcpy(line.data(), pixels + static_cast<size_t>(y) * width, static_cast<size_t>(width));
        encode_line(out, line.data(), bpl);
    }
    if (palette6) {
        out.push_back(0x0C);
        for (int i = 0; i < 768; ++i) {
            // Widens 6 bits to 8 by repeating the top bits: 63 gives 255, 32 gives 130, and 0
            // stays 0.
            uint8_t v = palette6[i] & 63;
            out.push_back(static_cast<uint8_t>(v << 2 | v >> 4));
        }
    }
    return out;
}

Bytes encode_pcx_rgb(const uint8_t* rgb, int width, int height) {
    using namespace pcx_local;
    const int bpl = even_line(width);
    Bytes out = make_header(width, height, 3, bpl);
    Bytes plane(static_cast<size_t>(bpl), 0);
    for (int y = 0; y < height; ++y) {
        for (int c = 0; c < 3; ++c) {
            // Each line is written as its red, green and blue planes in turn, each padded to bpl.
            for (int x = 0; x < width; ++x) plane[x] = rgb[(static_cast<size_t>(y) * width + x) * 3 + c];
            encode_line(out, plane.data(), bpl);
        }
    }
    return out;
}

bool decode_pcx(const uint8_t* data, size_t n, DecodedPicture& out, std::string* error) {
    using namespace pcx_local;
    auto fail = [&](const std::string& why) {
        if (error) *error = "PCX: " + why;
        return false;
    };
    if (n < kHeaderBytes) return fail("shorter than its header");
    // Checks the manufacturer byte, run-length coding, 8 bits and one plane; the version byte is
    // not checked.
    if (data[0] != 0x0A || data[2] != 1 || data[3] != 8 || data[65] != 1) return fail("not an 8-bit run-length picture");
    const int xmin = read_le16(data + 4), ymin = read_le16(data + 6);
    const int xmax = read_le16(data + 8), ymax = read_le16(data + 10);
    const int bpl = read_le16(data + 66);
    if (xmax < xmin || ymax < ymin) return fail("empty picture");
    const int w = xmax - xmin + 1, h = ymax - ymin + 1;
    // These size limits bound the pixel allocation.
    if (w > 4096 || h > 4096) return fail("larger than 4096 x 4096");
    if (bpl < w) return fail("bytes per line below the width");
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * h, 0);
    size_t pos = kHeaderBytes;
    for (int y = 0; y < h; ++y) {
        int x = 0;
        // Decoding runs to bpl; pad columns past w are read and dropped.
        while (x < bpl) {
            if (pos >= n) return fail("data ends in line " + std::to_string(y));
            uint8_t b = data[pos++];
            int run = 1;
            if (b >= 0xC0) {
                // A marker of exactly C0h gives a run of 0, which consumes the next byte and
                // writes nothing.
                run = b & 0x3F;
                if (pos >= n) return fail("data ends in a run");
                b = data[pos++];
            }
            // Runs may not cross a line end, matching encode_line. Any trailing palette after the
            // last line is never read.
            if (x + run > bpl) return fail("run crosses the end of line " + std::to_string(y));
            for (int i = 0; i < run; ++i, ++x)
                if (x < w) out.pixels[static_cast<size_t>(y) * w + x] = b;
        }
    }
    return true;
}

} // namespace writers
