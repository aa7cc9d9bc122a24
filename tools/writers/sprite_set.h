// Sprite sets: a 16-byte header (u32 opaque flag, width, height, frame
// count n) and n frames, each a u32 byte count and its bytes.
//   raw frame (opaque flag 1): width x height palette indices, row by row;
//   coded frame (opaque flag 0): per row exactly width pixels; a byte other
//     than 0 is a pixel, 00 c skips c transparent pixels (1..255). Skips
//     never cross a row end, so colour 0 cannot be drawn from a coded frame.
#pragma once
#include <string>
#include <vector>

#include "tools/writers/bytes.h"

namespace writers {

Bytes encode_raw_frame(const uint8_t* pixels, int width, int height);
// Colour 0 in the pixels becomes transparent.
Bytes encode_coded_frame(const uint8_t* pixels, int width, int height);

// A set of already encoded frames.
Bytes encode_sprite_set(bool opaque, int width, int height, const std::vector<Bytes>& frames);
// A set from width x height pixel frames, each encoded raw (opaque) or coded.
Bytes encode_sprite_set_pixels(bool opaque, int width, int height, const std::vector<Bytes>& pixel_frames);

// Reads a set back, bounded by n. Frames come back unpacked: width x height
// bytes, 0 where a coded frame is transparent. size is the set's byte length.
struct DecodedSpriteSet {
    bool opaque = false;
    int width = 0;
    int height = 0;
    size_t size = 0;
    std::vector<Bytes> frames;
};
bool decode_sprite_set(const uint8_t* data, size_t n, DecodedSpriteSet& out, std::string* error = nullptr);

// Unpacks one coded frame into width x height bytes (0 = transparent).
bool decode_coded_frame(const uint8_t* data, size_t n, int width, int height, Bytes& out,
                        std::string* error = nullptr);

} // namespace writers
