// Decoding one film record: the LZ-packed block types, then the two pictures.
// Every length, offset and output position is checked, so a damaged record is
// rejected instead of reading or writing out of bounds.
#include <cstring>

#include "engine/movie_format.h"
#include "platform/files.h"

// Each command byte holds a kind in its top three bits and a count n in its low five. Kinds 0, 1,
// 6 and 7 copy literal input bytes, and kinds 2 to 5 repeat earlier output. Example: 0x25 is kind
// 1 with n 5, and a parameter byte of 2 gives 5 + 2 x 32 + 1 = 70 literal bytes. The returned
// count fits in int only while out_size does.
int unpack_block_types(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size) {
    size_t ip = 0;
    size_t op = 0;
    while (ip < in_size) {
        const uint8_t c = in[ip++];
        const size_t n = c & 0x1F;
        const int kind = c >> 5;
        size_t params = 0;
        switch (kind) {
            case 0: params = 0; break;
            case 1: case 6: case 7: params = 1; break;
            case 2: params = 1; break;
            case 3: case 4: params = 2; break;
            default: params = 3; break;   // 5
        }
        // The parameters are checked before any is read; ip never passes in_size, so the
        // subtraction cannot wrap.
        if (in_size - ip < params) return -1;
        const uint8_t* p = in + ip;
        ip += params;
        if (kind == 0 || kind == 1 || kind == 6 || kind == 7) {
            // Kind 0 copies 1 to 32 bytes, and the other literal kinds copy up to 31 + 255 x 32 +
            // 1 = 8,192.
            const size_t count = kind == 0 ? n + 1 : n + p[0] * 32u + 1;
            if (in_size - ip < count || out_size - op < count) return -1;
            std::memcpy(out + op, in + ip, count);
            ip += count;
            op += count;
            continue;
        }
        size_t length = 0;
        size_t offset = 0;
        switch (kind) {
            case 2: length = n + 4; offset = p[0]; break;
            case 3: length = n + p[0] * 32u + 4; offset = p[1]; break;
            case 4: length = n + 4; offset = p[0] + p[1] * 256u; break;
            default: length = n + p[0] * 32u + 4; offset = p[1] + p[2] * 256u; break;
        }
        // The source starts offset + length bytes back and ends offset bytes before op, so it
        // never overlaps the target. Example: kind 2 with n 3 and offset 2 at op 20 copies
        // out[11..17] to out[20..26].
        const size_t back = offset + length;
        if (back > op || out_size - op < length) return -1;
        // The source ends where the target starts, so a plain copy is right.
        std::memcpy(out + op, out + op - back, length);
        op += length;
    }
    return static_cast<int>(op);
}

bool decode_picture_pair(const uint8_t* types, const uint8_t* colours, size_t colour_size,
                         uint8_t* picture_a, uint8_t* picture_b) {
    size_t q = 0;
    for (int j = 0; j < kMovieBlocks; ++j) {
        const int t = types[j];
        if (t < 1 || t > kBlockPatternCount) return false;
        const BlockPattern& pattern = block_pattern(t);
        if (colour_size - q < pattern.count) return false;
        const uint8_t* c = colours + q;
        // Blocks run 160 to a row and each covers two picture rows: block 161 gives top 2 x 320 +
        // 2 = 642 and bottom 962.
        const size_t top = static_cast<size_t>(j / kMovieBlocksPerRow) * 2 * kMovieWidth +
                           static_cast<size_t>(j % kMovieBlocksPerRow) * 2;
        const size_t bottom = top + kMovieWidth;
        picture_a[top] = c[pattern.colour[0]];
        picture_a[top + 1] = c[pattern.colour[1]];
        picture_a[bottom] = c[pattern.colour[2]];
        picture_a[bottom + 1] = c[pattern.colour[3]];
        picture_b[top] = c[pattern.colour[4]];
        picture_b[top + 1] = c[pattern.colour[5]];
        picture_b[bottom] = c[pattern.colour[6]];
        picture_b[bottom + 1] = c[pattern.colour[7]];
        // Each block takes exactly its pattern's count of colour bytes; bytes left after the last
        // block are not looked at.
        q += pattern.count;
    }
    return true;
}

const char* decode_movie_frame(const MovieFrame& frame, uint8_t* types, uint8_t* picture_a,
                               uint8_t* picture_b) {
    const size_t colour_size = plat::get_le16(frame.colour_length);
    const size_t types_size = plat::get_le16(frame.types_length);
    // Each length is at most 65,535, so the sum cannot overflow; the packed types begin right
    // after the colour bytes.
    if (colour_size + types_size > kMovieStreamBytes) return "its streams are longer than the record";
    const int unpacked = unpack_block_types(frame.streams + colour_size, types_size, types, kMovieBlocks);
    if (unpacked < 0) return "its block types are damaged";
    // out_size is exactly 16,000, so a longer stream has already failed inside the unpacker with
    // -1.
    if (unpacked != kMovieBlocks) return "it has too few block types";
    if (!decode_picture_pair(types, frame.streams, colour_size, picture_a, picture_b))
        return "its colour stream does not match its block types";
    return nullptr;
}
