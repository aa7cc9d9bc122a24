// PCX pictures: the 128-byte header and run-length-coded lines. A byte of
// C0h or more is a run of (byte & 3Fh) copies of the next byte; any other
// byte is one pixel. Runs never cross a line end, and each line is padded to
// the even bytes-per-line the format asks for.
#pragma once
#include <string>

#include "tools/writers/bytes.h"

namespace writers {

// 8-bit picture of width x height palette indices, row after row. With a
// palette (768 bytes of 6-bit components) the standard trailing 256-colour
// palette (0Ch + 768 bytes of 8-bit components) is appended; the game never
// reads it, so resource pictures go without.
Bytes encode_pcx(const uint8_t* pixels, int width, int height, const uint8_t* palette6 = nullptr);

// 24-bit picture (three planes a line) of width x height RGB triples, as
// other painting programs write them.
Bytes encode_pcx_rgb(const uint8_t* rgb, int width, int height);

// Decodes an 8-bit single-plane PCX into width x height pixels, bounded by
// the data; false with a message for anything malformed.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    Bytes pixels;
};
bool decode_pcx(const uint8_t* data, size_t n, DecodedPicture& out, std::string* error = nullptr);

} // namespace writers
