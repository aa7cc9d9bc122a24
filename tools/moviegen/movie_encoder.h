// Encoder of the film format: two 320x200 pictures, a palette and 160 ms of
// sound become one record the film player decodes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/movie_format.h"

// Packs block types with the film format's LZ code. Matches never overlap
// their source (the decoder copies forward from output - (offset + length)).
std::vector<uint8_t> pack_block_types(const uint8_t* types, size_t count);

struct MovieEncodeResult {
    int colour_bytes = 0;
    int packed_bytes = 0;
    int max_colours = 8;   // colours per block the encoding needed (below 8: lossy)
};

// Encodes one record. picture_a/picture_b: 320x200 palette indexes;
// palette: 768 bytes of 6-bit RGB for colours 0..255 (colours 1..255 are
// stored); sound: 3,528 unsigned 8-bit samples. Each block is coded exactly
// with the fewest colours; if a record's streams would not fit, blocks are
// coded with fewer colours (lossy) until they do.
MovieEncodeResult encode_movie_frame(const uint8_t* picture_a, const uint8_t* picture_b,
                                     const uint8_t* palette, const uint8_t* sound, MovieFrame& out);
